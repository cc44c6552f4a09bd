#pragma once

#include "platform/input/syntheticinput.h"

#include <memory>

// Synthetic input for tests: the keys are written to a log the test keeps.
class FakeSyntheticInput : public SyntheticInput
{
public:
    explicit FakeSyntheticInput(std::shared_ptr<QVector<Key>> log);

    bool sendKeys(const QVector<Key> &keys) override;

private:
    std::shared_ptr<QVector<Key>> m_log;
};
