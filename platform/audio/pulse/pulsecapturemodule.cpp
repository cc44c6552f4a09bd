/*
 * Creates the PulseAudio capture source on the heap and returns it.
 */
#include "platform/audio/audiocapturemodule.h"
#include "platform/audio/pulse/pulseaudiocapturesource.h"

AudioCaptureSource *tovrelCreateAudioCaptureSource()
{
    return new PulseAudioCaptureSource;
}
