/*
 * Builds the calibration step lists at call time. Each list hands its source lines to joined(),
 * which looks every line up in the current translation and puts them under one another, so a list
 * fetched after a language change comes out in the new language.
 */
#include "ui/mainwidget/devicePage/triggerSetting/triggertexts.h"

#include <QObject>
#include <QStringList>

namespace triggertexts {
QString joined(std::initializer_list<const char *> lines)
{
    QStringList texts;
    for (const char *line : lines)
        texts << QObject::tr(line);
    return texts.join(QLatin1Char('\n'));
}

QString oneKeyCalibrationSteps()
{
    // QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for lupdate, which could not
    // collect it from the tr() on a variable in joined().
    return joined({QT_TRANSLATE_NOOP("QObject", "1.Into key calibration mode first;"),
                   QT_TRANSLATE_NOOP("QObject", "2.Select one key;"),
                   QT_TRANSLATE_NOOP("QObject", "3.Clicked \"Start calibration\";"),
                   QT_TRANSLATE_NOOP("QObject", "4.Press the selected key;"),
                   QT_TRANSLATE_NOOP("QObject", "5.Return key calibration results;")});
}

QString runCalibrationSteps()
{
    return joined(
        {QT_TRANSLATE_NOOP("QObject", "1.Click the \"Start calibration\" button;"),
         QT_TRANSLATE_NOOP("QObject", "2.Press the keys that needs to be calibrated (Touch the bottom);"),
         QT_TRANSLATE_NOOP("QObject",
                           "3.Wait for the corresponding key to become selecked, and the key calibration is complete;"),
         QT_TRANSLATE_NOOP("QObject", "4.Click the \"Stop calibration\" button.")});
}
} // namespace triggertexts
