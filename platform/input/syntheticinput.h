#pragma once

#include <QVector>
#include <functional>
#include <memory>

// Presses and releases keys as if the user typed them, for whatever window has the focus.
class SyntheticInput
{
public:
    struct Key
    {
        int virtualKey = 0;
        bool pressed = false;
    };

    using Factory = std::function<std::unique_ptr<SyntheticInput>()>;

    virtual ~SyntheticInput();

    // The synthetic input of this system: XTest unless a test installed another factory.
    static std::unique_ptr<SyntheticInput> create();
    static void setFactory(Factory factory);

    // Sends the keys in order without pauses; false when nothing could be sent (no display, or a key
    // the keyboard map lacks, in which case nothing is sent at all).
    virtual bool sendKeys(const QVector<Key> &keys) = 0;
};
