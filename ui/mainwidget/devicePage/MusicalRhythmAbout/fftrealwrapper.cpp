#include "ui/mainwidget/devicePage/MusicalRhythmAbout/fftrealwrapper.h"

#include <fftw3.h>

#include <cstring>
#include <mutex>

namespace {
// FFTW's planner is not thread-safe; only execution is.
std::mutex &plannerLock()
{
    static std::mutex lock;
    return lock;
}
} // namespace

struct FFTRealWrapper::Plan
{
    float *input = nullptr;
    fftwf_complex *output = nullptr;
    fftwf_plan plan = nullptr;
};

FFTRealWrapper::FFTRealWrapper()
    : m_plan(std::make_unique<Plan>())
{
    std::lock_guard<std::mutex> lock(plannerLock());
    m_plan->input = fftwf_alloc_real(Points);
    m_plan->output = fftwf_alloc_complex(Points / 2 + 1);
}

void FFTRealWrapper::planOnce()
{
    if (m_plan->plan)
        return;
    std::lock_guard<std::mutex> lock(plannerLock());
    // Planned on the first block, not when the program starts: most sessions never play music. The
    // estimating planner takes a few milliseconds; measuring took a quarter of a second on the GUI thread
    // and gave no faster transform at this size.
    m_plan->plan = fftwf_plan_dft_r2c_1d(Points, m_plan->input, m_plan->output, FFTW_ESTIMATE);
}

FFTRealWrapper::~FFTRealWrapper()
{
    std::lock_guard<std::mutex> lock(plannerLock());
    if (m_plan->plan)
        fftwf_destroy_plan(m_plan->plan);
    fftwf_free(m_plan->output);
    fftwf_free(m_plan->input);
}

void FFTRealWrapper::calculateFFT(float output[], const float input[])
{
    planOnce();
    std::memcpy(m_plan->input, input, sizeof(float) * Points);
    fftwf_execute(m_plan->plan);
    const int half = Points / 2;
    for (int k = 0; k <= half; ++k)
        output[k] = m_plan->output[k][0];
    for (int k = 1; k < half; ++k)
        output[half + k] = m_plan->output[k][1];
}
