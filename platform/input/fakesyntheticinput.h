#pragma once

#include "platform/input/syntheticinput.h"

#include <memory>

// Synthetic input for tests: the keys are written to a log the test keeps, or refused as a desktop
// without a display would.
class FakeSyntheticInput : public SyntheticInput
{
public:
    explicit FakeSyntheticInput(std::shared_ptr<QVector<Key>> log, bool accepts = true);

    bool sendKeys(const QVector<Key> &keys) override;

private:
    std::shared_ptr<QVector<Key>> m_log;
    bool m_accepts;
};
