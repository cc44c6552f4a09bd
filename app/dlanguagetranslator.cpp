#include "app/dlanguagetranslator.h"

#include <QGuiApplication>
#include <QStringList>
#include <QTextDocument>
#include <algorithm>

namespace {
constexpr QChar kRightToLeftMark(0x200F);
constexpr QChar kLeftToRightIsolate(0x2066);
constexpr QChar kPopDirectionalIsolate(0x2069);

// Qt lays every widget out right to left when the installed translation turns this text into "RTL"; it has
// to sit in our catalogue, with Qt's own context and comment, for the translators to give it.
const char *const kLayoutDirection[] =
    QT_TRANSLATE_NOOP3("QGuiApplication", "QT_LAYOUT_DIRECTION",
                       "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
                       "right-to-left languages "
                       "(such as Hebrew and Arabic) to get proper widget layout.");

bool isRightToLeft(QChar c)
{
    return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
}

bool holdsRightToLeft(const QString &text)
{
    return std::any_of(text.begin(), text.end(), isRightToLeft);
}

// Whether the paragraph's first strong direction, with a place holder counted as a name put in later, is left
// to right.
bool startsLeftToRight(const QString &paragraph)
{
    for (int i = 0; i < paragraph.size(); ++i) {
        const QChar c = paragraph.at(i);
        if (c == QLatin1Char('%') && i + 1 < paragraph.size() && paragraph.at(i + 1).isDigit())
            return true;
        if (isRightToLeft(c))
            return false;
        if (c.direction() == QChar::DirL)
            return true;
    }
    return false;
}
} // namespace

bool DLanguageTranslator::loadCatalogue(const QString &path)
{
    if (!load(path))
        return false;
    // The catalogue tells Qt its language's direction through this text, as it tells the program.
    m_rightToLeft = QTranslator::translate("QGuiApplication", kLayoutDirection[0], kLayoutDirection[1]) ==
                    QLatin1String("RTL");
    return true;
}

QString DLanguageTranslator::translate(const char *context, const char *sourceText,
                                       const char *disambiguation, int n) const
{
    const QString translated = QTranslator::translate(context, sourceText, disambiguation, n);
    return m_rightToLeft ? keepRightToLeft(translated) : translated;
}

QString DLanguageTranslator::keepRightToLeft(const QString &text)
{
    // A mark in front of rich text would make it read as plain text, tags and all; a rich text sets its
    // direction with its own markup.
    if (!holdsRightToLeft(text) || Qt::mightBeRichText(text))
        return text;
    QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (QString &paragraph : paragraphs) {
        if (startsLeftToRight(paragraph))
            paragraph.prepend(kRightToLeftMark);
    }
    return paragraphs.join(QLatin1Char('\n'));
}

QString DLanguageTranslator::isolatePath(const QString &path)
{
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft || path.isEmpty())
        return path;
    return kLeftToRightIsolate + path + kPopDirectionalIsolate;
}
