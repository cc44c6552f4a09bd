#pragma once

#include <QMetaType>
#include <QSharedDataPointer>
#include <QVector>

struct spectrumElement
{
    double frequency = 0.0; // centre of the FFT bin, Hz
    double amplitude = 0.0; // level 0.0 ... 1.0
    double phase = 0.0;     // not computed
    bool clipped = false;   // the level exceeded 1.0 before it was limited
};

// The levels of one analysed block, one element per FFT bin. Copies share their elements until one of
// them is written.
class FrequencySpectrum
{
public:
    using const_iterator = QVector<spectrumElement>::const_iterator;

    explicit FrequencySpectrum(int numPoints = 0);

    int count() const { return m_elements.size(); }
    void reset();
    spectrumElement &operator[](int index) { return m_elements[index]; }
    const spectrumElement &operator[](int index) const { return m_elements[index]; }
    spectrumElement *data() { return m_elements.data(); }
    const_iterator begin() const { return m_elements.cbegin(); }
    const_iterator end() const { return m_elements.cend(); }

private:
    QVector<spectrumElement> m_elements;
};

// 0 no window, 1 Hann; other values weigh every sample 0.
using WindowFunction = int;
constexpr WindowFunction NoWindow = 0;
constexpr WindowFunction HannWindow = 1;

Q_DECLARE_METATYPE(FrequencySpectrum)
