/*
 * Stamps each change with the next tick of one counter, so that a question's tick tells which
 * changes came after it.
 */
#include "ui/mainwidget/devicePage/dkeychangeclock.h"

#include "device/keybitmap.h"

namespace {
int cellOf(int row, int column)
{
    return row * tovrel::protocol::kColumns + column;
}
} // namespace

void DKeyChangeClock::changed(Setting setting, int row, int column)
{
    if (!KeyBitmap::isInMatrix(row, column))
        return;
    // Counting up first puts a change after a question asked at 5 at 6, which the strict
    // comparison finds later.
    m_changed[setting][static_cast<std::size_t>(cellOf(row, column))] = ++m_now;
}

void DKeyChangeClock::changedAll(Setting setting)
{
    m_changedAll[setting] = ++m_now;
}

bool DKeyChangeClock::changedSince(Setting setting, int row, int column, quint64 askedAt) const
{
    if (m_changedAll[setting] > askedAt)
        return true;
    return KeyBitmap::isInMatrix(row, column) &&
           m_changed[setting][static_cast<std::size_t>(cellOf(row, column))] > askedAt;
}
