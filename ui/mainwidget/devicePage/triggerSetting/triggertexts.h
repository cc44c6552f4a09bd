#pragma once

#include <QString>

// Numbered step lists that the trigger page and its explanation panel both show, translated line by line.
#include <initializer_list>

namespace triggertexts {
// Each line translated under "QObject", joined by line feeds.
QString joined(std::initializer_list<const char *> lines);
QString oneKeyCalibrationSteps();
QString runCalibrationSteps();
} // namespace triggertexts
