/*
 * Registers the spectrum and window types with Qt under their names during static initialisation,
 * as queued signal arguments require, and creates or clears spectra.
 */
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/frequencyspectrum.h"

namespace {
const int kSpectrumMetaType = qRegisterMetaType<FrequencySpectrum>("FrequencySpectrum");
const int kWindowMetaType = qRegisterMetaType<WindowFunction>("WindowFunction");
} // namespace

FrequencySpectrum::FrequencySpectrum(int numPoints)
    : m_elements(numPoints)
{
}

void FrequencySpectrum::reset()
{
    for (spectrumElement &element : m_elements)
        element = spectrumElement();
}
