/*
 * Appends accepted keys to a log shared with the test; refused keys leave it untouched.
 */
#include "platform/input/fakesyntheticinput.h"

FakeSyntheticInput::FakeSyntheticInput(std::shared_ptr<QVector<Key>> log, bool accepts)
    : m_log(std::move(log))
    , m_accepts(accepts)
{}

bool FakeSyntheticInput::sendKeys(const QVector<Key> &keys)
{
    if (!m_accepts)
        return false;
    *m_log += keys;
    return true;
}
