#pragma once

#include <memory>

// The unscaled forward transform of 4096 real values. The output holds the real parts of X[0] ... X[2048]
// at indexes 0 ... 2048, then the imaginary parts of X[1] ... X[2047] at indexes 2049 ... 4095.
class FFTRealWrapper
{
public:
    static constexpr int Points = 4096;

    FFTRealWrapper();
    ~FFTRealWrapper();
    FFTRealWrapper(const FFTRealWrapper &) = delete;
    FFTRealWrapper &operator=(const FFTRealWrapper &) = delete;

    void calculateFFT(float output[], const float input[]);

private:
    void planOnce();

    struct Plan;
    std::unique_ptr<Plan> m_plan;
};
