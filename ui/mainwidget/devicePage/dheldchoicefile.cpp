/*
 * Turns the waiting key changes into a JSON document and back. write() lists the tables by key and
 * the trigger changes and not-own keys by profile; read() rebuilds the same structure and checks
 * every key entry against the key codes of the picture. A bad entry costs only itself and is
 * logged, while a document that is unreadable as a whole is set aside. The field tables below
 * serve both directions, so the names written and the names read cannot drift apart.
 */
#include "ui/mainwidget/devicePage/dheldchoicefile.h"

#include "tovreldatafile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtDebug>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace p = tovrel::protocol;
using tovrel::sdk::DataFile;

namespace {
// The first format had no profiles; its trigger changes are the profile in use's.
constexpr int kFirstFormat = 1;
// write() stores this number. read() takes it and the first format, and sets a file with any other
// number aside.
constexpr int kFormat = 2;

// The trigger fields by their names in the file: travels and sensitivities are numbers, the mode switches
// true or false.
struct IntField
{
    // The name is the key in files already stored: after a renaming, the old field would be
    // ignored as unknown and the user's value lost without a message.
    const char *name;
    std::optional<int> DHeldKeyChanges::TriggerChoice::*field;
};
// A field added to TriggerChoice needs a row here or in kBoolFields, otherwise it is neither
// written nor read and is gone after a restart.
constexpr IntField kIntFields[] = {{"press", &DHeldKeyChanges::TriggerChoice::press},
                                   {"release", &DHeldKeyChanges::TriggerChoice::release},
                                   {"quickPress", &DHeldKeyChanges::TriggerChoice::quickPress},
                                   {"quickRelease", &DHeldKeyChanges::TriggerChoice::quickRelease}};
struct BoolField
{
    const char *name;
    std::optional<bool> DHeldKeyChanges::TriggerChoice::*field;
};
constexpr BoolField kBoolFields[] = {{"quick", &DHeldKeyChanges::TriggerChoice::quick},
                                     {"separate", &DHeldKeyChanges::TriggerChoice::separate}};

// Fields the user did not set are left out rather than written with a default, because absence
// means "keep what the keyboard tells". A choice of press 120 alone becomes {"press": 120}.
QJsonObject toJson(const DHeldKeyChanges::TriggerChoice &choice)
{
    QJsonObject object;
    for (const BoolField &f : kBoolFields) {
        if (choice.*f.field)
            object.insert(QLatin1String(f.name), *(choice.*f.field));
    }
    for (const IntField &f : kIntFields) {
        if (choice.*f.field)
            object.insert(QLatin1String(f.name), *(choice.*f.field));
    }
    return object;
}

QJsonObject toJson(int cell, int keyCode, const DHeldKeyChanges::KeyChoices &choices)
{
    // The cell number counts row by row: with C columns, cell 2C + 3 is stored as row 2, column 3.
    // cellOf() in read() does the reverse.
    QJsonObject key{{QStringLiteral("row"), cell / p::kColumns},
                    {QStringLiteral("column"), cell % p::kColumns},
                    {QStringLiteral("keyCode"), keyCode}};
    // An array, because the order matters: the choices are later applied one after the other, the
    // newest last.
    if (!choices.trigger.isEmpty()) {
        QJsonArray trigger;
        for (const DHeldKeyChanges::TriggerChoice &choice : choices.trigger)
            trigger.append(toJson(choice));
        key.insert(QStringLiteral("trigger"), trigger);
    }
    if (choices.switchType)
        key.insert(QStringLiteral("switchType"), *choices.switchType);
    // A side of -1 was not set and is left out, while 0 is a value like any other: (0, -1) writes
    // only "deadZoneTop": 0. choicesOf() turns the missing side back into -1.
    if (choices.deadZones) {
        if (choices.deadZones->first >= 0)
            key.insert(QStringLiteral("deadZoneTop"), choices.deadZones->first);
        if (choices.deadZones->second >= 0)
            key.insert(QStringLiteral("deadZoneBottom"), choices.deadZones->second);
    }
    return key;
}

// A whole number of `value` within `least` and `most`.
std::optional<int> numberIn(const QJsonValue &value, int least, int most)
{
    // A missing field is no number either, so it gives none here; callers for which a field is
    // optional test for it before calling.
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The first test refuses fractions: 2.5 is cut to 2, which differs from 2.5.
    if (number != double(qint64(number)) || number < least || number > most)
        return std::nullopt;
    return int(number);
}

// The entry's choices, or none when a field it names holds something no user could have set.
std::optional<DHeldKeyChanges::KeyChoices> choicesOf(const QJsonObject &key)
{
    // One bad field rejects the entire entry, so a key never gets half of a change. A missing
    // "trigger" list reads as an empty one.
    DHeldKeyChanges::KeyChoices choices;
    for (const QJsonValue &value : key.value(QStringLiteral("trigger")).toArray()) {
        const QJsonObject object = value.toObject();
        DHeldKeyChanges::TriggerChoice choice;
        for (const BoolField &f : kBoolFields) {
            const QJsonValue field = object.value(QLatin1String(f.name));
            if (field.isUndefined())
                continue;
            if (!field.isBool())
                return std::nullopt;
            choice.*f.field = field.toBool();
        }
        for (const IntField &f : kIntFields) {
            const QJsonValue field = object.value(QLatin1String(f.name));
            if (field.isUndefined())
                continue;
            // The range is what the two bytes of a value in the trigger report can carry. The
            // keyboard's own travel limits are applied later, in DHeldKeyChanges::onTop().
            choice.*f.field = numberIn(field, 0, 0xFFFF);
            if (!(choice.*f.field))
                return std::nullopt;
        }
        choices.trigger.append(choice);
    }
    if (key.contains(QStringLiteral("switchType"))) {
        // Only the one-byte range is checked here. Whether this keyboard offers the type is
        // decided in takeSwitchType().
        choices.switchType = numberIn(key.value(QStringLiteral("switchType")), 0, 0xFF);
        if (!choices.switchType)
            return std::nullopt;
    }
    const QJsonValue top = key.value(QStringLiteral("deadZoneTop"));
    const QJsonValue bottom = key.value(QStringLiteral("deadZoneBottom"));
    if (!top.isUndefined() || !bottom.isUndefined()) {
        // Two outcomes must stay apart: -1 says that the file does not name this side, an empty
        // optional that it names it with a value out of range, which rejects the entry.
        const std::optional<int> topZone = top.isUndefined() ? -1 : numberIn(top, 0, p::trigger::MaxDeadZone);
        const std::optional<int> bottomZone =
            bottom.isUndefined() ? -1 : numberIn(bottom, 0, p::trigger::MaxDeadZone);
        if (!topZone || !bottomZone)
            return std::nullopt;
        choices.deadZones = QPair<int, int>(*topZone, *bottomZone);
    }
    return choices;
}

std::string native(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

void logLeft(const QString &path, const QStringList &left)
{
    if (left.isEmpty())
        return;
    // The path and the list go in through one arg() call, so a percent sign inside the path is not
    // taken for the next placeholder.
    qWarning().noquote() << QStringLiteral(
                                "Held key changes: %1 entries of %2 name no key of the keyboard or "
                                "values out of range; dropped: %3")
                                .arg(left.size())
                                .arg(path, left.mid(0, 4).join(QStringLiteral("; ")));
}

// Moves the file out of the way before the next write, which would otherwise replace or remove it
// together with whatever could still be recovered from it.
void keepAside(const QString &path, const QString &why)
{
    const QString aside = QFile::decodeName(DataFile::keepAside(native(path)).c_str());
    if (!aside.isEmpty())
        qWarning().noquote()
            << QStringLiteral("Held key changes: %1 (%2); kept as %3, no change waits").arg(path, why, aside);
    else
        qWarning().noquote()
            << QStringLiteral("Held key changes: %1 (%2) and could not be set aside").arg(path, why);
}
} // namespace

bool DHeldChoiceFile::write(const QString &path, const DHeldKeyChanges::Kept &kept,
                            const DHeldKeyChanges::KeyCodes &keyCodes)
{
    // With nothing waiting the file has to go: left in place, it would bring changes already dealt
    // with back at the next start.
    if (kept.isEmpty())
        return DataFile::remove(native(path));
    const auto codeOf = [&keyCodes](int cell) { return keyCodes[static_cast<std::size_t>(cell)]; };
    QJsonArray keys;
    // DHeldKeyChanges::kept() has moved the trigger choices out of the tables, so these entries
    // carry switch types and dead zones.
    for (int cell = 0; cell < p::kCells; ++cell) {
        const DHeldKeyChanges::KeyChoices &held = kept.tables[static_cast<std::size_t>(cell)];
        if (!held.isEmpty())
            keys.append(toJson(cell, codeOf(cell), held));
    }
    // A profile may have trigger changes, not-own keys or both, so the joined list can name it
    // twice. Changes for 1 and 3 and not-own keys for 1 and 2 give 1, 1, 2, 3 after sorting and 1,
    // 2, 3 after unique(), which removes only neighbours.
    QList<int> numbers = kept.triggers.keys() + kept.notOwn.keys();
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    QJsonArray profiles;
    for (const int profile : numbers) {
        QJsonArray triggerKeys;
        const DHeldKeyChanges::TriggerChanges changes = kept.triggers.value(profile);
        for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
            DHeldKeyChanges::KeyChoices held;
            held.trigger = it.value();
            if (!held.isEmpty())
                triggerKeys.append(toJson(it.key(), codeOf(it.key()), held));
        }
        QList<int> cells = kept.notOwn.value(profile).values();
        // A QSet has no fixed order; sorting makes equal content give an equal file.
        std::sort(cells.begin(), cells.end());
        QJsonArray notOwn;
        for (const int cell : cells)
            notOwn.append(toJson(cell, codeOf(cell), DHeldKeyChanges::KeyChoices()));
        // A profile whose lists are both empty gets no entry, in line with Kept::isEmpty(), which
        // does not count it either.
        if (triggerKeys.isEmpty() && notOwn.isEmpty())
            continue;
        QJsonObject entry{{QStringLiteral("profile"), profile}, {QStringLiteral("keys"), triggerKeys}};
        if (!notOwn.isEmpty())
            entry.insert(QStringLiteral("notOwn"), notOwn);
        profiles.append(entry);
    }
    // Only a regular file of the keyboard's folder is replaced; anything else there is the user's, refused
    // and told, and the changes stay held in memory. The file takes the old one's place only whole.
    const QByteArray bytes = QJsonDocument(QJsonObject{{QStringLiteral("format"), kFormat},
                                                       {QStringLiteral("keys"), keys},
                                                       {QStringLiteral("profiles"), profiles}})
                                 .toJson();
    return DataFile::replace(native(path), bytes.toStdString());
}

DHeldKeyChanges::Kept DHeldChoiceFile::read(const QString &path, const DHeldKeyChanges::KeyCodes &keyCodes,
                                            int profileInUse)
{
    DHeldKeyChanges::Kept kept;
    // Never waited on: a pipe, a link or a folder in the file's place is refused, told and left as it is.
    std::string bytes;
    if (!DataFile::readAll(native(path), bytes)) {
        // No file is the normal case when nothing waits, and a refusal has been told already; only
        // other errors are logged here. In each case the caller gets an empty result.
        if (errno != ENOENT && !DataFile::isRefusal(errno))
            qWarning() << "Held key changes:" << path << "cannot be read:" << std::strerror(errno);
        return kept;
    }
    QJsonParseError error{};
    // fromRawData() does not copy, so `bytes` has to stay alive and unchanged while the parser
    // reads it.
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(bytes.data(), int(bytes.size())), &error);
    // A document that is no object gives an empty object here, and a missing format gives 0, which
    // neither accepted format has.
    const int format = document.object().value(QStringLiteral("format")).toInt();
    if (!document.isObject() || (format != kFirstFormat && format != kFormat)) {
        keepAside(path, document.isObject() ? QStringLiteral("another format") : error.errorString());
        return kept;
    }
    QStringList left;
    const auto leave = [&left](const QJsonValue &entry) {
        // A JSON document takes only an object or an array at its top, so a bare value is wrapped
        // in an array to be printable. The text is cut to 120 characters for the log.
        const QJsonDocument shown = entry.isObject() ? QJsonDocument(entry.toObject()) : QJsonDocument(QJsonArray{entry});
        left << QString::fromUtf8(shown.toJson(QJsonDocument::Compact)).left(120);
    };
    // The cell of a key entry whose place holds a key of that code, -1 otherwise.
    const auto cellOf = [&keyCodes](const QJsonObject &key) {
        const std::optional<int> row = numberIn(key.value(QStringLiteral("row")), 0, p::kRows - 1);
        const std::optional<int> column = numberIn(key.value(QStringLiteral("column")), 0, p::kColumns - 1);
        const int cell = row && column ? *row * p::kColumns + *column : -1;
        // Code 0 marks a place without a key. Without that test an entry lacking "keyCode", which
        // reads as 0, would match such a place.
        const bool matches = cell >= 0 && keyCodes[static_cast<std::size_t>(cell)] != 0 &&
                             key.value(QStringLiteral("keyCode")).toInt() == keyCodes[static_cast<std::size_t>(cell)];
        return matches ? cell : -1;
    };
    // The keyboard's list: its tables, and in the first format the trigger changes of the profile in use.
    for (const QJsonValue &value : document.object().value(QStringLiteral("keys")).toArray()) {
        const QJsonObject key = value.toObject();
        const int cell = cellOf(key);
        const std::optional<DHeldKeyChanges::KeyChoices> held = choicesOf(key);
        if (cell < 0 || !held) {
            leave(value);
            continue;
        }
        // If two entries name the same cell, the later one's tables replace the earlier one's,
        // whereas trigger changes add up in the order of the file.
        DHeldKeyChanges::KeyChoices &tables = kept.tables[static_cast<std::size_t>(cell)];
        tables = *held;
        if (!tables.trigger.isEmpty())
            kept.triggers[profileInUse][cell] += tables.trigger;
        // The trigger choices now live in kept.triggers only; left here as well, they would be
        // held twice.
        tables.trigger.clear();
    }
    // The first format has no profiles.
    const QJsonArray profiles =
        format == kFirstFormat ? QJsonArray() : document.object().value(QStringLiteral("profiles")).toArray();
    for (const QJsonValue &value : profiles) {
        const QJsonObject entry = value.toObject();
        // An entry without a usable profile number is dropped with all its keys, since nothing
        // says whose they are.
        const std::optional<int> profile =
            numberIn(entry.value(QStringLiteral("profile")), FirstProfile, LastProfile);
        if (!profile) {
            leave(value);
            continue;
        }
        for (const QJsonValue &keyValue : entry.value(QStringLiteral("keys")).toArray()) {
            const QJsonObject key = keyValue.toObject();
            const int cell = cellOf(key);
            const std::optional<DHeldKeyChanges::KeyChoices> held = choicesOf(key);
            // A profile's entries hold trigger changes alone: the tables are the keyboard's.
            if (cell < 0 || !held || held->switchType || held->deadZones) {
                leave(keyValue);
                continue;
            }
            if (!held->trigger.isEmpty())
                kept.triggers[*profile][cell] += held->trigger;
        }
        // Only place and code count here; any further fields of such an entry are not looked at.
        for (const QJsonValue &keyValue : entry.value(QStringLiteral("notOwn")).toArray()) {
            const int cell = cellOf(keyValue.toObject());
            if (cell < 0) {
                leave(keyValue);
                continue;
            }
            kept.notOwn[*profile].insert(cell);
        }
    }
    // read() leaves the file itself unchanged, so the dropped entries stay in it until the next
    // write.
    logLeft(path, left);
    return kept;
}
