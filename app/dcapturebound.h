#pragma once

#include <QString>

// How long a capture of keys (the remap and combination pop-ups, the macro editor's key fields, a macro
// recording) holds the keyboard after the user's last key or click in it. Then it lets the keyboard go:
// the user has left, and another program that needs the keyboard, a screen locker above all, must get it.
// A setting of the user configuration, in whole seconds; the user may shorten the bound, never lengthen it.
class DCaptureBound
{
public:
    static constexpr int kLongestSeconds = 30;
    static constexpr int kShortestSeconds = 1;

    // "KeyCapture/LetGoAfterSeconds"
    static QString settingKey();
    // The bound the user configuration sets, in milliseconds: the longest when it sets none; a value that
    // is no whole number or lies outside the range is logged and taken as the nearest the range allows.
    static int milliseconds(const QString &userConfigFile);
};
