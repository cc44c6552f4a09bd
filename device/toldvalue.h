#pragma once

#include <QString>
#include <functional>

// A value a keyboard told of itself that its profile keeps (its trigger values, its sleep times, its lights):
// what it is, where it goes, and the write that stores it. A write returns 0 when the store took the value,
// else the system's error number (-1 when unknown); it holds the value itself, so that it can be tried again
// after the keyboard is gone.
struct ToldValue
{
    enum Kind { TriggerValues, SleepTimes, KeyLights, SideLights, CustomLightInUse };
    using Write = std::function<int()>;

    Kind kind = TriggerValues;
    // The store file and profile it goes to: a later value of the same kind there replaces it.
    QString store;
    int profile = 0;
    Write write;
};
