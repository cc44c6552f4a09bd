#pragma once

// The shape of interleaved PCM sound with signed little-endian integer samples: what the capture
// delivers and what the spectrum analysis reads.
struct PcmFormat
{
    int sampleRate = 0;
    int channelCount = 0;
    int sampleBits = 0;

    int bytesPerFrame() const { return sampleBits * channelCount / 8; }
};
