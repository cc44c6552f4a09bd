#include "platform/input/fakesyntheticinput.h"

FakeSyntheticInput::FakeSyntheticInput(std::shared_ptr<QVector<Key>> log)
    : m_log(std::move(log))
{}

bool FakeSyntheticInput::sendKeys(const QVector<Key> &keys)
{
    *m_log += keys;
    return true;
}
