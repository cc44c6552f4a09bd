/*
 * Translates between the attributes of store nodes and the plain structs that callers pass in and
 * get back. A write function fills a node that its caller has found or appended, and the matching
 * read function has to use the same attribute names, or the value silently comes back as 0 or
 * empty. Text fields pass through StoreText, numbers through StoreNodes, and the number arrays of
 * senior keys become one comma-separated attribute each. Numbers are stored as given, without a
 * range check.
 */
#include "storerecords.h"

#include "storenodes.h"
#include "storetext.h"

#include <cstdlib>
#include <cstring>

namespace tovrel::store {

using N = StoreNodes;
using T = StoreText;

// All six attributes are set even when a field is empty, so rewriting a node leaves nothing behind
// from the record it held before.
void StoreRecords::writeKey(pugi::xml_node node, const KeyRecord &record)
{
    N::set(node, "code", record.code);
    N::set(node, "name", record.name);
    N::set(node, "type", record.type);
    N::set(node, "param1", record.param1);
    N::set(node, "param2", record.param2);
    N::set(node, "value", record.value);
}

KeyRecord StoreRecords::readKey(pugi::xml_node node)
{
    // The values are matched to the members of KeyRecord by position. All six are texts, so a
    // changed order would still compile and swap fields unnoticed.
    return {N::text(node, "code"),   N::text(node, "name"),   N::text(node, "type"),
            N::text(node, "param1"), N::text(node, "param2"), N::text(node, "value")};
}

void StoreRecords::fill(const KeyRecord &record, keyOperateInfo &info)
{
    // The record's code goes into the field called keyIndex; the other fields keep their names.
    T::fill(info.keyIndex, record.code);
    T::fill(info.keyName, record.name);
    T::fill(info.type, record.type);
    T::fill(info.param1, record.param1);
    T::fill(info.param2, record.param2);
    T::fill(info.value, record.value);
}

void StoreRecords::writeEvent(pugi::xml_node node, const keyOrMouseEventItem &event)
{
    N::set(node, "mark", T::read(event.mark));
    N::set(node, "delay", T::read(event.delay));
    N::set(node, "type", T::read(event.type));
    N::set(node, "keyCode", T::read(event.keyCode));
    N::set(node, "codeName", T::read(event.codeName));
    // operateExplain is stored as "action", the attribute in which findEvent of the macro store
    // looks for "down" and "up". Renaming it on one side would leave events to be found by
    // position only.
    N::set(node, "action", T::read(event.operateExplain));
}

keyOrMouseEventItem StoreRecords::readEvent(pugi::xml_node node)
{
    keyOrMouseEventItem event;
    T::fill(event.mark, node.attribute("mark").value());
    T::fill(event.delay, node.attribute("delay").value());
    T::fill(event.type, node.attribute("type").value());
    T::fill(event.keyCode, node.attribute("keyCode").value());
    T::fill(event.codeName, node.attribute("codeName").value());
    T::fill(event.operateExplain, node.attribute("action").value());
    return event;
}

// Each event gets a new node behind the existing ones, so the order of the list becomes the order
// in the file, which is also the order readEvents returns.
void StoreRecords::appendEvents(pugi::xml_node parent, const std::list<keyOrMouseEventItem> &events)
{
    for (const keyOrMouseEventItem &event : events)
        writeEvent(parent.append_child(N::event), event);
}

void StoreRecords::readEvents(pugi::xml_node parent, std::list<keyOrMouseEventItem> &events)
{
    // Events are added to the list without clearing it, and a null parent adds none.
    for (pugi::xml_node node = parent.child(N::event); node; node = node.next_sibling(N::event))
        events.push_back(readEvent(node));
}

// Leaves the target and effect attributes alone; storeLight sets those, and they, not hidType and
// ledType, decide which record a lookup finds.
void StoreRecords::writeLight(pugi::xml_node node, const colorInfoData &light)
{
    N::set(node, "hidType", light.hidType);
    N::set(node, "ledType", light.ledType);
    N::set(node, "brightness", light.brightness);
    N::set(node, "speed", light.speed);
    N::set(node, "red1", light.colorR1);
    N::set(node, "green1", light.colorG1);
    N::set(node, "blue1", light.colorB1);
    N::set(node, "red2", light.colorR2);
    N::set(node, "green2", light.colorG2);
    N::set(node, "blue2", light.colorB2);
    N::set(node, "direction", light.direction);
    N::set(node, "fullColor", light.fullColor);
    N::set(node, "reserved1", light.reserved1);
    N::set(node, "reserved2", light.reserved2);
}

colorInfoData StoreRecords::readLight(pugi::xml_node node)
{
    // Fourteen numbers are matched to colorInfoData by position, so this list has to follow the
    // order of its members. An attribute missing from the node reads as 0.
    return {N::number(node, "hidType"),   N::number(node, "ledType"),   N::number(node, "brightness"),
            N::number(node, "speed"),     N::number(node, "red1"),      N::number(node, "green1"),
            N::number(node, "blue1"),     N::number(node, "red2"),      N::number(node, "green2"),
            N::number(node, "blue2"),     N::number(node, "direction"), N::number(node, "fullColor"),
            N::number(node, "reserved1"), N::number(node, "reserved2")};
}

// Both tables name the same eight values in the same order, and only the spelling of the last six
// differs. writeSchemeKey uses this one alone, while readSchemeKey takes either from its caller.
const StoreRecords::SchemeKeyNames StoreRecords::storeSchemeKeyNames = {
    "keyCode", "codeName", "row", "column", "red", "green", "blue", "transparency"};
const StoreRecords::SchemeKeyNames StoreRecords::defaultFileSchemeKeyNames = {
    "keyCode", "codeName", "indexX", "indexY", "colorR", "colorG", "colorB", "transparentNum"};

void StoreRecords::writeSchemeKey(pugi::xml_node node, const customLightItemData &item)
{
    const SchemeKeyNames &n = storeSchemeKeyNames;
    N::set(node, n.keyCode, T::read(item.keyCode));
    N::set(node, n.codeName, T::read(item.codeName));
    // indexX is the row and indexY the column, not the other way round as the letters might
    // suggest; readSchemeKey maps them back the same way.
    N::set(node, n.row, item.indexX);
    N::set(node, n.column, item.indexY);
    N::set(node, n.red, item.colorR);
    N::set(node, n.green, item.colorG);
    N::set(node, n.blue, item.colorB);
    N::set(node, n.transparency, item.transparentNum);
}

// The names have to be those the node was written with. With the wrong table the key code and name
// still arrive, since both tables spell them alike, but position, colour and transparency all read
// as 0.
customLightItemData StoreRecords::readSchemeKey(pugi::xml_node node, const SchemeKeyNames &names)
{
    customLightItemData item;
    T::fill(item.keyCode, node.attribute(names.keyCode).value());
    T::fill(item.codeName, node.attribute(names.codeName).value());
    item.indexX = N::number(node, names.row);
    item.indexY = N::number(node, names.column);
    item.colorR = N::number(node, names.red);
    item.colorG = N::number(node, names.green);
    item.colorB = N::number(node, names.blue);
    item.transparentNum = N::number(node, names.transparency);
    return item;
}

void StoreRecords::writeTrigger(pugi::xml_node node, const axisTriggerKeyData &trigger)
{
    N::set(node, "keyCode", trigger.keyCode);
    N::set(node, "row", trigger.row);
    N::set(node, "column", trigger.column);
    N::set(node, "mode", trigger.selMode);
    // strengthNum_L and strengthNum_R are stored as press and release, and the QuickTrigger pair
    // as rapidPress and rapidRelease; readTrigger relies on this pairing.
    N::set(node, "press", trigger.strengthNum_L);
    N::set(node, "release", trigger.strengthNum_R);
    N::set(node, "rapidPress", trigger.strengthNum_QuickTrigger_L);
    N::set(node, "rapidRelease", trigger.strengthNum_QuickTrigger_R);
}

axisTriggerKeyData StoreRecords::readTrigger(pugi::xml_node node)
{
    // Matched to axisTriggerKeyData by position, in the same order in which writeTrigger sets the
    // attributes.
    return {N::number(node, "keyCode"),    N::number(node, "row"),         N::number(node, "column"),
            N::number(node, "mode"),       N::number(node, "press"),       N::number(node, "release"),
            N::number(node, "rapidPress"), N::number(node, "rapidRelease")};
}

void StoreRecords::writeSeniorKey(pugi::xml_node node, const seniorKeyInfoItem &item)
{
    N::set(node, "id", item.id);
    N::set(node, "name", T::read(item.name));
    N::set(node, "type", item.type);
    N::set(node, "key1", T::read(item.key1));
    N::set(node, "key2", T::read(item.key2));
    N::set(node, "key3", T::read(item.key3));
    N::set(node, "key4", T::read(item.key4));
    // The counts 16 and 4 have to agree with the lengths of the arrays and with the counts in
    // readSeniorKey, because joinNumbers and splitNumbers trust the count they are given.
    N::set(node, "actions", joinNumbers(item.dksAction, 16));
    N::set(node, "strokes", joinNumbers(item.stroke, 4));
    N::set(node, "holdDuration", item.holdDuration);
    N::set(node, "toggleKeySet", item.tglKeySet);
}

seniorKeyInfoItem StoreRecords::readSeniorKey(pugi::xml_node node)
{
    seniorKeyInfoItem item;
    item.id = N::number(node, "id");
    T::fill(item.name, node.attribute("name").value());
    item.type = N::number(node, "type");
    T::fill(item.key1, node.attribute("key1").value());
    T::fill(item.key2, node.attribute("key2").value());
    T::fill(item.key3, node.attribute("key3").value());
    T::fill(item.key4, node.attribute("key4").value());
    // All 16 and 4 elements are assigned even when the attribute is missing or short, so none is
    // left uninitialised.
    splitNumbers(node.attribute("actions").value(), item.dksAction, 16);
    splitNumbers(node.attribute("strokes").value(), item.stroke, 4);
    item.holdDuration = N::number(node, "holdDuration");
    item.tglKeySet = N::number(node, "toggleKeySet");
    return item;
}

// Each key of the pair is kept as a numeric code and a display text; the two are stored
// independently and not checked against each other.
void StoreRecords::writeSnapTap(pugi::xml_node node, const snapTapNodeInfo &pair)
{
    N::set(node, "id", pair.id);
    N::set(node, "name", T::read(pair.name));
    N::set(node, "flag", pair.flag);
    N::set(node, "mode", pair.mode);
    N::set(node, "key1Code", pair.key1Code);
    N::set(node, "key1Name", T::read(pair.key1Name));
    N::set(node, "key2Code", pair.key2Code);
    N::set(node, "key2Name", T::read(pair.key2Name));
}

snapTapNodeInfo StoreRecords::readSnapTap(pugi::xml_node node)
{
    snapTapNodeInfo pair;
    pair.id = N::number(node, "id");
    T::fill(pair.name, node.attribute("name").value());
    pair.flag = N::number(node, "flag");
    pair.mode = N::number(node, "mode");
    pair.key1Code = N::number(node, "key1Code");
    T::fill(pair.key1Name, node.attribute("key1Name").value());
    pair.key2Code = N::number(node, "key2Code");
    T::fill(pair.key2Name, node.attribute("key2Name").value());
    return pair;
}

std::string StoreRecords::joinNumbers(const int32_t *values, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        // The comma goes before every value but the first, so 1, 0, 3 becomes "1,0,3" with nothing
        // trailing, and a count of 0 gives an empty text.
        if (i)
            text += ',';
        text += std::to_string(values[i]);
    }
    return text;
}

// Fills exactly count values, with 0 for those the text does not supply, and ignores surplus
// numbers. "5,,7" with a count of 4 gives 5, 0, 7, 0: the empty place converts nothing, and after
// the 7 the text is used up.
void StoreRecords::splitNumbers(const char *text, int32_t *values, int count)
{
    for (int i = 0; i < count; ++i) {
        char *end = nullptr;
        const long value = std::strtol(text, &end, 10);
        // strtol leaves end at the start when it found no number.
        values[i] = end == text ? 0 : static_cast<int32_t>(value);
        // Steps over a comma only. At the terminating zero the pointer stays put, so further
        // rounds read 0 and do not run past the end. Any other character stops progress too:
        // "5x,7" gives 5 and then zeros.
        text = *end == ',' ? end + 1 : end;
    }
}

} // namespace tovrel::store
