#pragma once

#include <QByteArray>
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
    // What the store holds now of what the write stores, in a form that compares (whether the profile is
    // there among it).
    using Read = std::function<QByteArray()>;

    Kind kind = TriggerValues;
    // The store file and profile it goes to: a later value of the same kind there replaces it.
    QString store;
    int profile = 0;
    Write write;
    // A refused value is tried again only over what the store held when it refused it: what holds otherwise
    // by then was changed since (by the user, a reset, a profile switch, the profile deleted or its file
    // replaced) and is newer than the keyboard's word. None: tried again over anything (the trigger values
    // guard each key by their own clock).
    Read read;
    QByteArray heldAtRefusal;
};
