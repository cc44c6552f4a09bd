#pragma once

class AudioCaptureSource;

// The entry point of a sound module: a shared library loaded when the music mode first records, so the
// sound server's client library (and the codecs it pulls in) costs nothing at start. Returns a new
// source owned by the caller.
extern "C" AudioCaptureSource *tovrelCreateAudioCaptureSource();

namespace audiocapturemodule {
constexpr char EntryName[] = "tovrelCreateAudioCaptureSource";
using Entry = AudioCaptureSource *(*)();
} // namespace audiocapturemodule
