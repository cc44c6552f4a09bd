/*
 * Gives the status values names for test controls and JSON: one table pairs each name with its
 * member, and both set() and toJson() walk it, so a new value needs a row there to be settable and
 * shown.
 */
#include "sim/statusvalues.h"

namespace {
struct Field
{
    const char *name;
    uint8_t StatusValues::*member;
};

constexpr Field kFields[] = {
    {"relayMode", &StatusValues::relayMode},
    {"charging", &StatusValues::charging},
    {"battery", &StatusValues::battery},
    {"connection", &StatusValues::connection},
    {"receiverOutOfReach", &StatusValues::receiverOutOfReach},
    {"downloadStatus", &StatusValues::downloadStatus},
    {"workingMode", &StatusValues::workingMode},
    {"snapTap", &StatusValues::snapTap},
    {"features", &StatusValues::features},
};
} // namespace

bool StatusValues::set(const QString &name, int value)
{
    // Checked before the cast, which would turn 256 into 0.
    if (value < 0 || value > 255)
        return false;
    for (const Field &field : kFields) {
        if (name == QLatin1String(field.name)) {
            this->*field.member = static_cast<uint8_t>(value);
            return true;
        }
    }
    return false;
}

QJsonObject StatusValues::toJson() const
{
    QJsonObject json;
    for (const Field &field : kFields)
        json.insert(QLatin1String(field.name), this->*field.member);
    return json;
}
