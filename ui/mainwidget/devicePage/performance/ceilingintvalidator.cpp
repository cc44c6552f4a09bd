/*
 * Narrows the verdict of the base class: only an Intermediate text that already reads as a number
 * above the top is turned into Invalid.
 */
#include "ui/mainwidget/devicePage/performance/ceilingintvalidator.h"

#include <QLocale>

ceilingIntValidator::ceilingIntValidator(int bottom, int top, QObject *parent)
    : QIntValidator(bottom, top, parent)
{
    // A group separator would make the number unreadable for the page.
    QLocale digits = QLocale::c();
    digits.setNumberOptions(QLocale::RejectGroupSeparator);
    setLocale(digits);
}

QValidator::State ceilingIntValidator::validate(QString &input, int &position) const
{
    const State state = QIntValidator::validate(input, position);
    if (state != Intermediate)
        return state;
    bool number = false;
    // An empty text does not convert and so stays Intermediate, which lets the user clear the
    // field.
    const qlonglong value = input.toLongLong(&number);
    return number && value > top() ? Invalid : Intermediate;
}
