/*
 * Creates, names and reads advanced-key records, whose texts live in fixed-size char arrays. The
 * functions share no state and work on the record or map passed in. Writes cut a text to fit and
 * zero the rest of the array, and reads stop at the array's end even without a terminator. Key
 * fields are written as plain codes or "mask,key", and displayText() turns both forms back into
 * names.
 */
#include "ui/mainwidget/seniorKeys/seniorkeyrecord.h"

#include <QSet>
#include <QStringList>
#include <cstring>

namespace {
// The order is the bit order: entry i belongs to key code 224 + i and mask bit i.
const char *const kModifierNames[] = {"L_CTRL", "L_SHIFT", "L_ALT", "L_WIN", "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN"};
constexpr int kFirstModifier = 224;

char *fieldOf(seniorKeyInfoItem *record, int index)
{
    char *const fields[] = {record->key1, record->key2, record->key3, record->key4};
    return index >= 0 && index < seniorKeyRecord::kKeyFields ? fields[index] : nullptr;
}

// Clearing first removes the tail of a longer old text; copying at most N - 1 bytes keeps the
// final zero.
template <std::size_t N>
void copyText(char (&field)[N], const QByteArray &text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.constData(), static_cast<std::size_t>(qMin<int>(text.size(), static_cast<int>(N) - 1)));
}
} // namespace

seniorKeyInfoItem seniorKeyRecord::make(int id, int type)
{
    seniorKeyInfoItem record;
    std::memset(&record, 0, sizeof record);
    record.id = id;
    record.type = type;
    copyText(record.name, nameFor(type, id));
    // Tenths of a millimetre: 1.5, 3.0, 3.0 and 1.5 mm.
    const int strokes[] = {15, 30, 30, 15};
    std::memcpy(record.stroke, strokes, sizeof strokes);
    record.holdDuration = 150;
    return record;
}

QByteArray seniorKeyRecord::nameFor(int type, int id)
{
    const char *tag = type == Dks ? "DKS" : type == ModTap ? "MT" : type == Toggle ? "TGL" : "";
    return QByteArray(tag) + QByteArray::number(id);
}

QList<int> seniorKeyRecord::makeNamesUnique(QMap<int, seniorKeyInfoItem> *records)
{
    QList<int> renamed;
    // Holds the names of later records too, so a new name cannot take one that is still to come.
    // If ids 1 and 2 are both "A" and id 3 is "DKS2", the DKS record 2 becomes "DKS2_2" and record
    // 3 keeps its name.
    QSet<QByteArray> names;
    for (const seniorKeyInfoItem &record : qAsConst(*records))
        names.insert(QByteArray(record.name, static_cast<int>(strnlen(record.name, sizeof record.name))));
    QSet<QByteArray> seen;
    for (auto it = records->begin(); it != records->end(); ++it) {
        QByteArray name(it->name, static_cast<int>(strnlen(it->name, sizeof it->name)));
        if (!seen.contains(name)) {
            seen.insert(name);
            continue;
        }
        name = nameFor(it->type, it->id);
        while (names.contains(name))
            name += '_' + QByteArray::number(it->id);
        copyText(it->name, name);
        names.insert(name);
        seen.insert(name);
        renamed.append(it.key());
    }
    return renamed;
}

QByteArray seniorKeyRecord::keyField(const seniorKeyInfoItem &record, int index)
{
    // The cast only lets fieldOf() serve reading as well; nothing is written through it.
    const char *field = fieldOf(const_cast<seniorKeyInfoItem *>(&record), index);
    return field ? QByteArray(field, static_cast<int>(strnlen(field, sizeof record.key1))) : QByteArray();
}

void seniorKeyRecord::setKeyField(seniorKeyInfoItem *record, int index, const QByteArray &text)
{
    char *field = fieldOf(record, index);
    if (!field)
        return;
    // The size of key1 stands for all four fields, so they must stay equally long.
    std::memset(field, 0, sizeof record->key1);
    std::memcpy(field, text.constData(), static_cast<std::size_t>(qMin<int>(text.size(), sizeof record->key1 - 1)));
}

QByteArray seniorKeyRecord::combinationField(int mask, int keyCode)
{
    return QByteArray::number(mask) + ',' + QByteArray::number(keyCode);
}

// A field without a comma is one key code, and text that is no number reads empty. "3,4" gives
// L_CTRL+L_SHIFT and then the name of key 4, if it has one.
QString seniorKeyRecord::displayText(const QByteArray &field, const QMap<int, QString> &keyNames)
{
    if (!field.contains(',')) {
        bool ok = false;
        const int code = field.toInt(&ok);
        return ok ? keyNames.value(code) : QString();
    }
    const QList<QByteArray> parts = field.split(',');
    QList<QByteArray> numbers;
    for (const QByteArray &part : parts) {
        if (!part.isEmpty())
            numbers.append(part);
    }
    QStringList names;
    const int mask = numbers.value(0).toInt();
    for (int bit = 0; bit < 8; ++bit) {
        if (mask > 0 && (mask & (1 << bit)))
            names.append(modifierName(bit));
    }
    if (numbers.size() > 1) {
        const int code = numbers.at(1).toInt();
        if (keyNames.contains(code))
            names.append(keyNames.value(code));
    }
    return names.join(QLatin1Char('+'));
}

int seniorKeyRecord::modifierBit(int keyCode)
{
    // Code 225 gives 1 << 1, which is 2; codes below 224 or above 231 give 0.
    return keyCode >= kFirstModifier && keyCode < kFirstModifier + 8 ? 1 << (keyCode - kFirstModifier) : 0;
}

QString seniorKeyRecord::modifierName(int bit)
{
    return bit >= 0 && bit < 8 ? QLatin1String(kModifierNames[bit]) : QString();
}

QString seniorKeyRecord::strokeText(int stroke)
{
    return QString::number(stroke / 10.0, 'f', 1) + QStringLiteral("mm");
}
