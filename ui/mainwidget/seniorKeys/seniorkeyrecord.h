#pragma once

#include "tovrelstorelimits.h"
#include "tovrelxml.h"

#include <QByteArray>
#include <QMap>
#include <QString>

// What an advanced key's record holds and how its fields read: the defaults of a new record, its name,
// its key fields (empty, a key code, or a modifier mask, a comma and a key code) and their display texts.
class seniorKeyRecord
{
public:
    enum Type { Dks = 1, ModTap = 2, Toggle = 3 };
    static constexpr int kMaxRecords = 40;
    static_assert(kMaxRecords <= tovrel::storelimits::advancedKeys,
                  "the store's read bound counts fewer advanced keys");
    static constexpr int kKeyFields = 4;
    static constexpr int kHoldStepMs = 10;

    // A record of the type with every default; its name is the type's tag followed by the id (DKS7).
    static seniorKeyInfoItem make(int id, int type);
    static QByteArray nameFor(int type, int id);
    // Gives every record whose name an earlier record (by id) already has a name of its own: its type's
    // tag and id, with more of the id appended while that is taken too. Returns the ids renamed.
    static QList<int> makeNamesUnique(QMap<int, seniorKeyInfoItem> *records);

    // Key field 0..3 (key1..key4); an index outside that range reads empty and writes nothing.
    static QByteArray keyField(const seniorKeyInfoItem &record, int index);
    static void setKeyField(seniorKeyInfoItem *record, int index, const QByteArray &text);
    static QByteArray combinationField(int mask, int keyCode);

    // The display text of a key field: the modifier names in bit order, then the key's name, joined
    // by "+"; codes without a name contribute nothing.
    static QString displayText(const QByteArray &field, const QMap<int, QString> &keyNames);
    // Modifier bit of a key code (usage 224 + i gives bit i), 0 for any other code.
    static int modifierBit(int keyCode);
    // "L_CTRL" .. "R_WIN" for bit 0..7.
    static QString modifierName(int bit);
    // A stroke point in tenths of a millimetre as millimetres with one decimal: 15 gives "1.5mm".
    static QString strokeText(int stroke);
};
