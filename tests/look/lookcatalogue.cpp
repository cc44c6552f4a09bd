/*
 * Finds texts that stand in English although a translation catalogue renders them, and lookups
 * made in the wrong context. load fills two sets from the catalogue's XML, one of bare source
 * texts and one of sources joined with their context. The widget walk gathers shown texts and
 * compares them with the first set; translate consults both and records its misses. load has to
 * run before either use, because empty sets yield no findings.
 */
#include "lookcatalogue.h"

#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/widgets/custombutton.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMutexLocker>
#include <QTextDocument>
#include <QXmlStreamReader>

namespace looktest {

namespace {

// Texts a catalogue translates somewhere that stand as they are where the program shows them: the names
// the user meets on the keyboard and the names of things, which no language renders.
const struct
{
    const char *text;
    const char *reason;
} kShownAsTheyStand[] = {
    {"Magnetic Switch", "a switch tile's name is translated for the Chinese languages only, as its maker names it"},
};

// Gives the caption as the user sees it. The escaped pair is parked as a control character first,
// or the removal would take it too: "Q&&A &Run" becomes "Q&A Run".
QString withoutMnemonic(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

QString plainText(const QString &text)
{
    // Plain text is returned untouched, since setHtml would collapse its line breaks and repeated
    // spaces.
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

QString inContext(const QString &context, const QString &source)
{
    // The separator keeps pairs apart that would otherwise join to the same string, such as "ab"
    // with "c" and "a" with "bc".
    return context + QChar(0x1f) + source;
}

bool inTable(const QString &text)
{
    for (const auto &entry : kShownAsTheyStand) {
        if (text == QLatin1String(entry.text))
            return true;
    }
    return false;
}

// The texts a widget shows, with what each is.
QList<QPair<QString, QString>> shownTexts(QWidget *widget)
{
    QList<QPair<QString, QString>> texts;
    if (!widget->toolTip().isEmpty())
        texts.append({plainText(widget->toolTip()), QStringLiteral("tool tip")});
    // Leaves before the chain below, so a key of the keyboard picture contributes its tool tip
    // alone.
    if (qobject_cast<keyboardButCustom *>(widget))
        return texts;
    // The first matching type wins, so CustomButton has to stay ahead of QAbstractButton for its
    // caption() to be the text that is read.
    if (auto *label = qobject_cast<QLabel *>(widget))
        texts.append({plainText(label->text()), QStringLiteral("label")});
    else if (auto *tab = qobject_cast<CustomButton *>(widget))
        texts.append({tab->caption(), QStringLiteral("caption")});
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        texts.append({withoutMnemonic(button->text()), QStringLiteral("caption")});
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        texts.append({edit->placeholderText(), QStringLiteral("place holder")});
    else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        for (int row = 0; row < combo->count(); ++row)
            texts.append({combo->itemText(row), QStringLiteral("list entry")});
    }
    return texts;
}

} // namespace

bool LookCatalogue::load(const QString &tsPath)
{
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = tsPath + QStringLiteral(": ") + file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        // A parse error also makes atEnd() true, so the loop ends on broken XML and the error is
        // picked up after it.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            // The context and source are remembered because a translation element carries neither;
            // they apply to the translations that follow until replaced.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const QString translation = xml.readElementText();
            // A translation equal to its source is left out: on screen it could not be told from a
            // missed lookup, so a correct "OK" would be reported.
            if (!unfinished && !translation.isEmpty() && translation != source) {
                m_translated.insert(source);
                m_translatedInContext.insert(inContext(context, source));
            }
        }
    }
    if (xml.hasError()) {
        m_error = tsPath + QStringLiteral(": ") + xml.errorString();
        return false;
    }
    return true;
}

QString LookCatalogue::translate(const char *context, const char *sourceText, const char *, int) const
{
    const QString source = QString::fromUtf8(sourceText);
    const QString where = QString::fromUtf8(context);
    // Qt's own classes ask in their own contexts for texts that come with Qt's translations.
    const bool ours = !where.startsWith(QLatin1Char('Q')) || where == QLatin1String("QObject");
    // A text held under context A but asked for in B is recorded; one the catalogue does not
    // translate, or holds under B as well, is not.
    if (ours && m_translated.contains(source) && !m_translatedInContext.contains(inContext(where, source))) {
        // Lookups may come from several threads, and this lock covers the recorded misses alone.
        // The catalogue sets are read without it, so load must be finished before the translator
        // is installed.
        QMutexLocker lock(&m_heardLock);
        m_wrongContexts.insert(QStringLiteral("\"%1\" looked up in %2").arg(source, where));
    }
    // A null string tells Qt that nothing was found here, so it goes on to the other installed
    // translators.
    return {};
}

QStringList LookCatalogue::wrongContexts() const
{
    QMutexLocker lock(&m_heardLock);
    QStringList heard(m_wrongContexts.begin(), m_wrongContexts.end());
    // The set has no stable order; sorting makes the lists of two runs comparable.
    heard.sort();
    return heard;
}

void LookCatalogue::keepAsTheyStand(const QStringList &names)
{
    // Names add up over repeated calls, and duplicates merge.
    m_namesAsTheyStand.unite(QSet<QString>(names.begin(), names.end()));
}

bool LookCatalogue::translates(const QString &shown) const
{
    // Surrounding spaces are ignored, and the exemptions are tested before the catalogue. For
    // "Delay :" the colon is chopped and the rest trimmed again, so "Delay" is what gets looked
    // up.
    const QString text = shown.trimmed();
    if (text.isEmpty() || inTable(text) || m_namesAsTheyStand.contains(text))
        return false;
    // A label's own colon after a translated text ("Delay:") is the same miss.
    return m_translated.contains(text) ||
           (text.endsWith(QLatin1Char(':')) && m_translated.contains(text.chopped(1).trimmed()));
}

void LookCatalogue::check(const QString &text, const QString &where, const QString &what,
                          QList<Finding> &findings) const
{
    if (translates(text))
        findings.append(Finding{QStringLiteral("untranslated"), where,
                                QStringLiteral("%1 \"%2\"").arg(what, text.trimmed().left(60))});
}

QList<Finding> LookCatalogue::untranslatedTexts(QWidget *window) const
{
    QList<Finding> findings;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    // findChildren does not return the window itself, whose own tool tip or text counts as well.
    widgets.prepend(window);
    for (QWidget *widget : qAsConst(widgets)) {
        // Child windows such as pop-ups are passed over. Visibility is judged relative to the
        // window, so the check also works while the window itself is not shown.
        if (widget != window && (widget->isWindow() || !widget->isVisibleTo(window)))
            continue;
        for (const auto &text : shownTexts(widget))
            check(text.first, widgetPath(widget, window), text.second, findings);
    }
    return findings;
}

QList<Finding> LookCatalogue::untranslatedText(const QString &text, const QString &where) const
{
    // Holds one finding at most; an empty list means the text passed.
    QList<Finding> findings;
    check(text, where, QStringLiteral("text"), findings);
    return findings;
}

} // namespace looktest
