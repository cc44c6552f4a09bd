/*
 * Checks a typed distance on each text change and reports it once it is complete, within range and
 * on a travel step. setRange derives the limits, the permitted characters and the full length, and
 * slotClearEdit judges the text against them. Texts are brought to a decimal point before being
 * compared or read as numbers, so normalised must run before valueOf.
 */
#include "ui/mainwidget/devicePage/triggerSetting/mylineedit.h"

#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QtMath>

namespace {
bool isZeroText(const QString &text)
{
    return text == QLatin1String("0") || text == QLatin1String("0.") || text == QLatin1String("0.0") ||
           text == QLatin1String("0.00");
}
} // namespace

MyLineEdit::MyLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // textChanged also fires for text set by code, so such text takes the same path as typing.
    connect(this, &QLineEdit::textChanged, this, &MyLineEdit::slotClearEdit);
}

QString MyLineEdit::normalised(const QString &text)
{
    QString plain = text.trimmed();
    plain.replace(QLocale().decimalPoint(), QLatin1Char('.'));
    return plain;
}

QString MyLineEdit::display(double millimetres, int decimals)
{
    QString text = QString::number(millimetres, 'f', decimals);
    text.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return text;
}

double MyLineEdit::valueOf(const QString &text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    return ok ? value : 0.0;
}

void MyLineEdit::setRange(int maxNum, int sensitivityEveryNum, int decimals, int dealNum)
{
    m_sensitivityEveryNum = sensitivityEveryNum;
    m_dealNum = dealNum;
    // With sensitivityEveryNum 10 and dealNum 100 a step is 0.1 mm, and a maxNum of 40 gives a
    // range of 0.1 to 4.0. A dealNum of 0 gives a step of 0 instead of a division by zero.
    m_stepMm = dealNum != 0 ? double(sensitivityEveryNum) / double(dealNum) : 0.0;
    m_minimum = m_stepMm;
    m_maximum = maxNum * m_stepMm;
    // Digits, then a point or the user's own separator and at most `decimals` digits: the user types
    // the separator the rest of the desktop shows.
    const QString separators = QRegularExpression::escape(QStringLiteral(".") + QLocale().decimalPoint());
    const QRegularExpression pattern(
        QStringLiteral("[0-9]*([%1][0-9]{0,%2})?").arg(separators).arg(qMax(0, decimals)));
    // Deleted after its replacement is in place, so repeated calls do not pile up validators.
    QValidator *previous = const_cast<QValidator *>(validator());
    setValidator(new QRegularExpressionValidator(pattern, this));
    delete previous;
    setPlaceholderText(display(m_minimum, decimals) + QStringLiteral("~") + display(m_maximum, decimals));
    // The length also marks completeness in slotClearEdit: "0.5" fills three characters, "0.05"
    // four.
    if (decimals == 1)
        setMaxLength(3);
    else if (decimals == 2)
        setMaxLength(4);
}

void MyLineEdit::setAllowZero(bool allow)
{
    m_allowZero = allow;
}

void MyLineEdit::slotClearEdit(QString text)
{
    const QString plain = normalised(text);
    if (!isZeroText(plain) && plain.length() == maxLength()) {
        const double value = valueOf(plain);
        // The tolerance keeps a typed limit from failing through binary rounding.
        if (value < m_minimum - 1e-9 || value > m_maximum + 1e-9) {
            // clear() re-enters this slot with an empty text, which matches no condition and emits
            // nothing.
            clear();
            return;
        }
        const int step = qRound(m_dealNum * m_stepMm);
        // With a step of 10 and dealNum 100, "0.50" gives 50 and is reported; "0.55" gives 55, is
        // not reported and stays in the field.
        if (step > 0 && qRound(value * m_dealNum) % step == 0)
            emit sigBackLineditData(plain, m_dealNum, m_sensitivityEveryNum);
        return;
    }
    // Zero counts once the entry is complete: a two-decimal field that took "0.0" as zero could never
    // be given 0.05.
    if (m_allowZero && plain.length() == maxLength() && (plain == QLatin1String("0.0") || plain == QLatin1String("0.00")))
        emit sigBackLineditData(QStringLiteral("0.00"), m_dealNum, m_sensitivityEveryNum);
}
