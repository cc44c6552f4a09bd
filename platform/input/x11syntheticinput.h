#pragma once

#include "platform/input/syntheticinput.h"
#include "platform/input/x11connection.h"

// Synthetic keys through the XTest extension on a private X connection, opened on first use.
class X11SyntheticInput : public SyntheticInput
{
public:
    bool sendKeys(const QVector<Key> &keys) override;

private:
    bool ensureConnection();
    int keycodeFor(int virtualKey) const;

    X11Connection m_connection;
};
