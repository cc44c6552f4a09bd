/*
 * Collects key picks into one combination. Each add() either takes a modifier into a bit mask and
 * a name list or ends the pick with another key, and the returned Step tells the caller which.
 * After completion both texts stay readable until the next add() or reset() clears them.
 */
#include "ui/mainwidget/seniorKeys/seniorkeycombination.h"

#include "ui/mainwidget/seniorKeys/seniorkeyrecord.h"

namespace {
constexpr int kMaxModifiers = 2;

// Position of a single set bit: 8 is shifted three times and gives 3.
int bitIndex(int bit)
{
    int index = 0;
    while (bit > 1) {
        bit >>= 1;
        ++index;
    }
    return index;
}
} // namespace

void seniorKeyCombination::reset()
{
    m_active = false;
    m_names.clear();
    m_mask = 0;
    m_text.clear();
    m_fieldText.clear();
}

seniorKeyCombination::Step seniorKeyCombination::add(int keyCode, const QMap<int, QString> &keyNames)
{
    if (!m_active) {
        reset();
        m_active = true;
    }
    const int bit = seniorKeyRecord::modifierBit(keyCode);
    if (bit == 0) {
        // A combination starts with a modifier.
        if (m_names.isEmpty())
            return Step::Ignored;
        m_active = false;
        if (!keyNames.contains(keyCode))
            return Step::Abandoned;
        appendName(keyNames.value(keyCode));
        // L_SHIFT is code 225, mask 2; followed by key code 4 the field reads "2,4".
        m_fieldText = seniorKeyRecord::combinationField(m_mask, keyCode);
        m_names.clear();
        m_mask = 0;
        return Step::Completed;
    }
    if (m_names.size() >= kMaxModifiers)
        return Step::Ignored;
    m_mask |= bit;
    appendName(seniorKeyRecord::modifierName(bitIndex(bit)));
    return Step::Grown;
}

void seniorKeyCombination::appendName(const QString &name)
{
    if (!m_names.contains(name))
        m_names.append(name);
    m_text = m_names.join(QLatin1Char('+'));
}
