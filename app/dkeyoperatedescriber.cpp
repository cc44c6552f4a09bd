/*
 * Turns the raw texts of one stored key assignment into a translated name and detail for display.
 * describe() parses the type number and passes the fields to the text method for that type, which
 * picks a table row, asks the name source or shows the value as it is. Table numbers without a row
 * give "Unknow" rather than an error. The name source is the only state held; key names and store
 * paths arrive with each call in a Context.
 */
#include "app/dkeyoperatedescriber.h"

#include "app/dkeyoperatenamesource.h"

#include <QCoreApplication>
#include <QStringList>
#include <climits>
#include <cstdlib>
#include <initializer_list>

namespace {

// Has to equal the context written in each QT_TRANSLATE_NOOP here. The macro only marks a literal
// for extraction and the lookup happens later, so with a mismatch the lookup would miss and the
// English source text would be shown.
constexpr const char *trContext = "QObject";

// Not called tr: the catalogue tool would read calls of it as translations and miss the marks inside them.
QString translated(const char *text)
{
    // The lookup runs on each call, so texts follow the translators installed at that moment; a
    // text without an entry comes back unchanged.
    return QCoreApplication::translate(trContext, text);
}

// The leading decimal number of a text as the store writes it; an empty or non-numeric text reads as 0.
int leadingNumber(const QByteArray &text)
{
    // strtol stops at the first character that does not belong to the number, so "4,7" gives 4,
    // where QByteArray::toInt() would reject the whole text and give 0.
    const long n = std::strtol(text.constData(), nullptr, 10);
    // Where long is wider than int, an oversized number is held at the int limits instead of
    // wrapping round to a small number that looks like a valid index.
    return static_cast<int>(qBound<long>(INT_MIN, n, INT_MAX));
}

struct NumberPair
{
    int first = 0;
    int second = 0;
    // Tells "5" from "5,0", which both leave second at 0; keyCombinationText() adds a key only
    // when there was a comma.
    bool hasSecond = false;
};

// "a,b" split at the first comma; each half converted on its own, 0 when not numeric.
NumberPair numberPair(const QByteArray &text)
{
    NumberPair p;
    const int comma = text.indexOf(',');
    // The comma has to be cut off first, because toInt() fails on trailing text. "3,4" gives 3 and
    // 4, "3" gives 3 and 0, and "3,4,5" gives 3 and 0, since "4,5" is not a number.
    p.first = (comma < 0 ? text : text.left(comma)).toInt();
    if (comma >= 0) {
        p.hasSecond = true;
        p.second = text.mid(comma + 1).toInt();
    }
    return p;
}

// A translated entry of a table indexed from 0, or "Unknow" outside it or on an empty entry.
QString tableText(std::initializer_list<const char *> table, int index)
{
    // The index usually comes straight from stored text, so negative and too large values must be
    // stopped before the unchecked pointer access below.
    if (index < 0 || index >= static_cast<int>(table.size()))
        return DKeyOperateDescriber::unknownText();
    const char *text = table.begin()[index];
    // A null entry holds the place of a number without a text, so that the rows after it keep
    // their positions.
    return text ? translated(text) : DKeyOperateDescriber::unknownText();
}

} // namespace

// The source is shared and may be null; the methods that use it test for that on each call.
DKeyOperateDescriber::DKeyOperateDescriber(std::shared_ptr<DKeyOperateNameSource> names)
    : m_names(std::move(names))
{}

DKeyOperateDescriber::~DKeyOperateDescriber() = default;

// Takes effect from the next lookup, as no name is cached. Passing null drops the source: macros
// and senior keys then read "Unknow" and profile details are empty.
void DKeyOperateDescriber::setNameSource(std::shared_ptr<DKeyOperateNameSource> names)
{
    m_names = std::move(names);
}

QString DKeyOperateDescriber::unknownText()
{
    // The literal is also the catalogue key, so a changed spelling here would no longer find
    // existing translations of it.
    return translated(QT_TRANSLATE_NOOP("QObject", "Unknow"));
}

// The name is fixed here by type, the detail comes from that type's text method. The type "-1",
// the default of DKeyOperateFields, reaches the last return, while an empty type reads as 0 and is
// described as a remapped key.
DKeyOperateDescriber::Description DKeyOperateDescriber::describe(const DKeyOperateFields &info,
                                                                 const Context &context) const
{
    const int type = leadingNumber(info.type);
    switch (type) {
    case 0:
        return {translated(QT_TRANSLATE_NOOP("QObject", "Remap Key")), changeKeyText(info, context)};
    case 1:
        return {translated(QT_TRANSLATE_NOOP("QObject", "Macro")), macroCmdText(info, context)};
    case 2:
        return {translated(QT_TRANSLATE_NOOP("QObject", "Key Combination")), keyCombinationText(info, context)};
    case 3:
        return {translated(QT_TRANSLATE_NOOP("QObject", "Multimedia")), multimediaText(info)};
    case 4:
        return {translated(QT_TRANSLATE_NOOP("QObject", "Mouse")), mouseKeyText(info)};
    case 5:
        return {translated(QT_TRANSLATE_NOOP("QObject", "Disable")), keyDisableText(info)};
    case 6:
        return {translated(QT_TRANSLATE_NOOP("QObject", "Text")), keyWithTextText(info)};
    case 7:
        return {translated(QT_TRANSLATE_NOOP("QObject", "Switch Profile")), changeProfileText(info, context)};
    case 8:
        return {translated(QT_TRANSLATE_NOOP("QObject", "Launch Application")), keyWithAppText(info)};
    case 9:
        return {translated(QT_TRANSLATE_NOOP("QObject", "Shortcuts")), hotKeyText(info)};
    // Here the name is "Unknow" as well, unlike the unlisted types, which are named "Default" at
    // the end.
    case 10:
        return {unknownText(), unknownText()};
    case 19:
        return {translated(QT_TRANSLATE_NOOP("QObject", "Key Config")), keyConfigText(info)};
    case 40:
        return {translated(QT_TRANSLATE_NOOP("QObject", "Senior Keys")), seniorKeyText(info, context)};
    // Both types share a name; gamePadText() reads the type again to choose between two tables
    // with different numbering.
    case 45:
    case 46:
        return {translated(QT_TRANSLATE_NOOP("QObject", "GamePad")), gamePadText(info)};
    default:
        break;
    }
    // The range has to match the cases in keyboardLightText(): a type added only there would end
    // up as "Default", as 28 and 29 do now.
    if (type >= 20 && type <= 27)
        return {translated(QT_TRANSLATE_NOOP("QObject", "Keyboard Light")), keyboardLightText(info)};
    if (type >= 30 && type <= 34)
        return {translated(QT_TRANSLATE_NOOP("QObject", "Atmosphere Light")), atmosphereLightText(info)};
    return {translated(QT_TRANSLATE_NOOP("QObject", "Default")), unknownText()};
}

QString DKeyOperateDescriber::changeKeyText(const DKeyOperateFields &info, const Context &context) const
{
    // A number that is not in the map gives an empty text, not "Unknow", because QMap::value()
    // falls back to a default QString.
    return context.keyNames.value(leadingNumber(info.value));
}

QString DKeyOperateDescriber::macroCmdText(const DKeyOperateFields &info, const Context &context) const
{
    QString name;
    // The null test has to come first, as it keeps the call from running without a source. The
    // name is used only on success, so whatever a failed lookup leaves in it is not shown.
    if (m_names && m_names->macroName(context.macroStorePath, leadingNumber(info.value), &name))
        return name;
    return unknownText();
}

// The value is a pair of modifier mask and key number. For "3,4", bits 0 and 1 give
// "L_CTRL+L_SHIFT", and the context's name for key 4 is added after another "+". With no modifier
// bit set and no known key the text is empty.
QString DKeyOperateDescriber::keyCombinationText(const DKeyOperateFields &info, const Context &context)
{
    // The position is the bit number, so moving an entry would rename the modifiers of stored
    // combinations. Mask bits above 7 are ignored.
    static const char *const modifierNames[8] = {"L_CTRL", "L_SHIFT", "L_ALT", "L_WIN",
                                                 "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN"};
    const NumberPair p = numberPair(info.value);
    QStringList parts;
    for (int bit = 0; bit < 8; ++bit) {
        if (p.first & (1 << bit))
            parts << QString::fromLatin1(modifierNames[bit]);
    }
    // contains() is asked first, because value() would give an empty part for an absent key and
    // leave a trailing "+".
    if (p.hasSecond && context.keyNames.contains(p.second))
        parts << context.keyNames.value(p.second);
    return parts.join(QLatin1Char('+'));
}

QString DKeyOperateDescriber::multimediaText(const DKeyOperateFields &info)
{
    // The row order is the stored numbering, so an entry put in the middle would shift the meaning
    // of saved values. The null at 7 keeps "Player" at 8, and 7 itself shows "Unknow". An empty
    // value reads as 0 and shows "Volume +".
    return tableText({QT_TRANSLATE_NOOP("QObject", "Volume +"), QT_TRANSLATE_NOOP("QObject", "Volume -"),
                      QT_TRANSLATE_NOOP("QObject", "Mute"), QT_TRANSLATE_NOOP("QObject", "Play/Pause"),
                      QT_TRANSLATE_NOOP("QObject", "Next track"), QT_TRANSLATE_NOOP("QObject", "Prev track"),
                      QT_TRANSLATE_NOOP("QObject", "Stop"), nullptr, QT_TRANSLATE_NOOP("QObject", "Player"),
                      QT_TRANSLATE_NOOP("QObject", "Calculator"), QT_TRANSLATE_NOOP("QObject", "Computer"),
                      QT_TRANSLATE_NOOP("QObject", "Browser"), QT_TRANSLATE_NOOP("QObject", "Email"),
                      QT_TRANSLATE_NOOP("QObject", "Screen brightness+"),
                      QT_TRANSLATE_NOOP("QObject", "Screen brightness-"),
                      QT_TRANSLATE_NOOP("QObject", "Search")},
                     leadingNumber(info.value));
}

QString DKeyOperateDescriber::mouseKeyText(const DKeyOperateFields &info)
{
    // The center button sits at 1, between left and right, so "2" is "Mouse Right". The last row
    // is 7; "8" gives "Unknow".
    return tableText({QT_TRANSLATE_NOOP("QObject", "Mouse Left"),
                      QT_TRANSLATE_NOOP("QObject", "Mouse Center"),
                      QT_TRANSLATE_NOOP("QObject", "Mouse Right"), QT_TRANSLATE_NOOP("QObject", "Scroll Up"),
                      QT_TRANSLATE_NOOP("QObject", "Scroll Down"), QT_TRANSLATE_NOOP("QObject", "Forward"),
                      QT_TRANSLATE_NOOP("QObject", "Backward"), QT_TRANSLATE_NOOP("QObject", "Sniper Key")},
                     leadingNumber(info.value));
}

// No field is read: the type alone decides, and the detail repeats the name given by describe().
QString DKeyOperateDescriber::keyDisableText(const DKeyOperateFields &)
{
    return translated(QT_TRANSLATE_NOOP("QObject", "Disable"));
}

QString DKeyOperateDescriber::keyWithTextText(const DKeyOperateFields &info)
{
    // Shown as stored, without parsing or translation, so digits stay text and an empty value
    // gives an empty detail.
    return QString::fromUtf8(info.value);
}

QString DKeyOperateDescriber::changeProfileText(const DKeyOperateFields &info, const Context &context) const
{
    // Without a source the result is empty, which is also what the source reports for a missing
    // profile, so a caller cannot tell the two apart.
    if (!m_names)
        return QString();
    // The index is handed over as text, without leadingNumber(), because profileName() takes a
    // string.
    return m_names->profileName(context.profileFilePath, QString::fromUtf8(info.value));
}

QString DKeyOperateDescriber::keyWithAppText(const DKeyOperateFields &info)
{
    return QString::fromUtf8(info.value);
}

QString DKeyOperateDescriber::hotKeyText(const DKeyOperateFields &info)
{
    // The rows run from 0 to 11: "5" is "Copy", and "12" gives "Unknow".
    return tableText(
        {QT_TRANSLATE_NOOP("QObject", "Close window"), QT_TRANSLATE_NOOP("QObject", "Switch windows"),
         QT_TRANSLATE_NOOP("QObject", "Show desktop"), QT_TRANSLATE_NOOP("QObject", "My computer"),
         QT_TRANSLATE_NOOP("QObject", "Lock computer"), QT_TRANSLATE_NOOP("QObject", "Copy"),
         QT_TRANSLATE_NOOP("QObject", "Cut"), QT_TRANSLATE_NOOP("QObject", "Paste"),
         QT_TRANSLATE_NOOP("QObject", "Find"), QT_TRANSLATE_NOOP("QObject", "New"),
         QT_TRANSLATE_NOOP("QObject", "Print"), QT_TRANSLATE_NOOP("QObject", "Save")},
        leadingNumber(info.value));
}

// Works on two levels: param2 selects the function, and value then selects the row within it where
// the function has several. An empty param2 counts as 0 and so gives "Lock keyboard".
QString DKeyOperateDescriber::keyConfigText(const DKeyOperateFields &info)
{
    const int function = leadingNumber(info.param2);
    switch (function) {
    case 0:
        return translated(QT_TRANSLATE_NOOP("QObject", "Lock keyboard"));
    case 2:
        return tableText({QT_TRANSLATE_NOOP("QObject", "Lock/Unlock Win"),
                          QT_TRANSLATE_NOOP("QObject", "Lock win"),
                          QT_TRANSLATE_NOOP("QObject", "Unlock win")},
                         leadingNumber(info.value));
    case 8:
        return tableText({QT_TRANSLATE_NOOP("QObject", "Default layer"),
                          QT_TRANSLATE_NOOP("QObject", "FN layer"),
                          QT_TRANSLATE_NOOP("QObject", "FN1 layer")},
                         leadingNumber(info.value));
    case 10:
        return translated(QT_TRANSLATE_NOOP("QObject", "Power query"));
    case 11: {
        // The second number counts only when the first is 0: "0,1" gives "Bluetooth 2", while "1"
        // gives "2.4G switching" and "2" gives "USB switching". A bare "0" gives "Bluetooth 1",
        // since the absent half stays 0.
        const NumberPair p = numberPair(info.value);
        if (p.first == 0)
            return tableText({QT_TRANSLATE_NOOP("QObject", "Bluetooth 1"),
                              QT_TRANSLATE_NOOP("QObject", "Bluetooth 2"),
                              QT_TRANSLATE_NOOP("QObject", "Bluetooth 3")},
                             p.second);
        // The null fills row 0, which the branch above has already handled, so that p.first can be
        // used as the index unchanged.
        return tableText({nullptr, QT_TRANSLATE_NOOP("QObject", "2.4G switching"),
                          QT_TRANSLATE_NOOP("QObject", "USB switching")},
                         p.first);
    }
    default:
        return unknownText();
    }
}

namespace {

// Rows that the key lights and the side lights share.
const std::initializer_list<const char *> lightModes = {QT_TRANSLATE_NOOP("QObject", "Overall light"),
                                                        QT_TRANSLATE_NOOP("QObject", "Interaction light"),
                                                        QT_TRANSLATE_NOOP("QObject", "All light")};
// Read by types 21 and 31, so a change shows in both groups. Passing such a list by value copies
// only a reference to its array, which at namespace scope lives as long as the list itself.
const std::initializer_list<const char *> brightnessSteps = {QT_TRANSLATE_NOOP("QObject", "Brightness +"),
                                                             QT_TRANSLATE_NOOP("QObject", "Brightness -")};
const std::initializer_list<const char *> speedSteps = {QT_TRANSLATE_NOOP("QObject", "Speed +"),
                                                        QT_TRANSLATE_NOOP("QObject", "Speed -")};
// Used by type 24 for the key lights but type 33 for the side lights. Type 23 is the direction,
// which side lights lack, so the two groups do not line up by adding ten throughout.
const std::initializer_list<const char *> colorChanges = {
    QT_TRANSLATE_NOOP("QObject", "Into full color"), QT_TRANSLATE_NOOP("QObject", "Top color changed"),
    QT_TRANSLATE_NOOP("QObject", "Bottom color changed")};

} // namespace

// Reads the type again instead of taking it from describe(), so it also works when called
// directly; a type outside 20 to 27 gives "Unknow".
QString DKeyOperateDescriber::keyboardLightText(const DKeyOperateFields &info)
{
    const int value = leadingNumber(info.value);
    switch (leadingNumber(info.type)) {
    case 20:
        // Value 3 is handled ahead of the shared table because only the key lights have it; a
        // fourth row in lightModes would make side light type 30 accept 3 as well.
        return value == 3 ? translated(QT_TRANSLATE_NOOP("QObject", "Static")) : tableText(lightModes, value);
    case 21:
        return tableText(brightnessSteps, value);
    case 22:
        return tableText(speedSteps, value);
    case 23:
        return tableText({QT_TRANSLATE_NOOP("QObject", "Direction +1"),
                          QT_TRANSLATE_NOOP("QObject", "Direction -1"),
                          QT_TRANSLATE_NOOP("QObject", "Direction Loop")},
                         value);
    case 24:
        return tableText(colorChanges, value);
    case 25:
        return tableText({QT_TRANSLATE_NOOP("QObject", "Custom 1"), QT_TRANSLATE_NOOP("QObject", "Custom 2")},
                         value);
    case 26: {
        // param2 decides before value does. The value "1" means "Close back light" when param2 is
        // 0, but with param2 at 1 the text is "Stop back light" whatever the value.
        const int param2 = leadingNumber(info.param2);
        if (param2 == 0)
            return tableText(
                {QT_TRANSLATE_NOOP("QObject", "Close all"), QT_TRANSLATE_NOOP("QObject", "Close back light")},
                value);
        return param2 == 1 ? translated(QT_TRANSLATE_NOOP("QObject", "Stop back light")) : unknownText();
    }
    case 27:
        return translated(QT_TRANSLATE_NOOP("QObject", "Light recording"));
    default:
        return unknownText();
    }
}

QString DKeyOperateDescriber::atmosphereLightText(const DKeyOperateFields &info)
{
    const int value = leadingNumber(info.value);
    switch (leadingNumber(info.type)) {
    case 30:
        return tableText(lightModes, value);
    case 31:
        return tableText(brightnessSteps, value);
    case 32:
        return tableText(speedSteps, value);
    case 33:
        return tableText(colorChanges, value);
    case 34:
        // The row comes from param2 here, not from value as in the other cases: param2 "1" gives
        // "Stop side light".
        return tableText({QT_TRANSLATE_NOOP("QObject", "Close side light"),
                          QT_TRANSLATE_NOOP("QObject", "Stop side light")},
                         leadingNumber(info.param2));
    default:
        return unknownText();
    }
}

QString DKeyOperateDescriber::seniorKeyText(const DKeyOperateFields &info, const Context &context) const
{
    QString name;
    // Follows macroCmdText(), with an id in the senior key store instead of a macro index: no
    // source or a failed lookup ends in "Unknow".
    if (m_names && m_names->seniorKeyName(context.seniorKeyStorePath, leadingNumber(info.value), &name))
        return name;
    return unknownText();
}

QString DKeyOperateDescriber::gamePadText(const DKeyOperateFields &info)
{
    const int value = leadingNumber(info.value);
    switch (leadingNumber(info.type)) {
    case 45:
        // Rows run from 0 to 32. "Button 1" is row 17, so a numbered button is stored as its
        // number plus 16: "20" shows "Button 4".
        return tableText({QT_TRANSLATE_NOOP("QObject", "X Axis Left"),
                          QT_TRANSLATE_NOOP("QObject", "X Axis Right"),
                          QT_TRANSLATE_NOOP("QObject", "Y Axis Up"),
                          QT_TRANSLATE_NOOP("QObject", "Y Axis Down"),
                          QT_TRANSLATE_NOOP("QObject", "Z Axis Forward"),
                          QT_TRANSLATE_NOOP("QObject", "Z Axis Backward"),
                          QT_TRANSLATE_NOOP("QObject", "Z Rotation Forward"),
                          QT_TRANSLATE_NOOP("QObject", "Z Rotation Backward"),
                          QT_TRANSLATE_NOOP("QObject", "X Rotation Left"),
                          QT_TRANSLATE_NOOP("QObject", "X Rotation Right"),
                          QT_TRANSLATE_NOOP("QObject", "Y Rotation Up"),
                          QT_TRANSLATE_NOOP("QObject", "Y Rotation Down"),
                          QT_TRANSLATE_NOOP("QObject", "Throttle"),
                          QT_TRANSLATE_NOOP("QObject", "Elevator"),
                          QT_TRANSLATE_NOOP("QObject", "Accelerator"),
                          QT_TRANSLATE_NOOP("QObject", "Rudder"),
                          QT_TRANSLATE_NOOP("QObject", "Trigger Button"),
                          QT_TRANSLATE_NOOP("QObject", "Button 1"),
                          QT_TRANSLATE_NOOP("QObject", "Button 2"),
                          QT_TRANSLATE_NOOP("QObject", "Button 3"),
                          QT_TRANSLATE_NOOP("QObject", "Button 4"),
                          QT_TRANSLATE_NOOP("QObject", "Button 5"),
                          QT_TRANSLATE_NOOP("QObject", "Button 6"),
                          QT_TRANSLATE_NOOP("QObject", "Button 7"),
                          QT_TRANSLATE_NOOP("QObject", "Button 8"),
                          QT_TRANSLATE_NOOP("QObject", "Button 9"),
                          QT_TRANSLATE_NOOP("QObject", "Button 10"),
                          QT_TRANSLATE_NOOP("QObject", "Button 11"),
                          QT_TRANSLATE_NOOP("QObject", "Button 12"),
                          QT_TRANSLATE_NOOP("QObject", "Arrow Up"),
                          QT_TRANSLATE_NOOP("QObject", "Arrow Down"),
                          QT_TRANSLATE_NOOP("QObject", "Arrow Left"),
                          QT_TRANSLATE_NOOP("QObject", "Arrow Right")},
                         value);
    case 46:
        // Numbered independently of type 45: "Arrow Up" is 17 here and 29 there, so the two tables
        // cannot share rows. The last row is 24.
        return tableText({QT_TRANSLATE_NOOP("QObject", "Left joystick Up"),
                          QT_TRANSLATE_NOOP("QObject", "Left joystick Down"),
                          QT_TRANSLATE_NOOP("QObject", "Left joystick Left"),
                          QT_TRANSLATE_NOOP("QObject", "Left joystick Right"),
                          QT_TRANSLATE_NOOP("QObject", "Right joystick Up"),
                          QT_TRANSLATE_NOOP("QObject", "Right joystick Down"),
                          QT_TRANSLATE_NOOP("QObject", "Right joystick Left"),
                          QT_TRANSLATE_NOOP("QObject", "Right joystick Right"),
                          QT_TRANSLATE_NOOP("QObject", "Left Trigger"),
                          QT_TRANSLATE_NOOP("QObject", "Right Trigger"),
                          QT_TRANSLATE_NOOP("QObject", "Button A"),
                          QT_TRANSLATE_NOOP("QObject", "Button B"),
                          QT_TRANSLATE_NOOP("QObject", "Button X"),
                          QT_TRANSLATE_NOOP("QObject", "Button Y"),
                          QT_TRANSLATE_NOOP("QObject", "Start"),
                          QT_TRANSLATE_NOOP("QObject", "Select"),
                          QT_TRANSLATE_NOOP("QObject", "Menu Button"),
                          QT_TRANSLATE_NOOP("QObject", "Arrow Up"),
                          QT_TRANSLATE_NOOP("QObject", "Arrow Down"),
                          QT_TRANSLATE_NOOP("QObject", "Arrow Left"),
                          QT_TRANSLATE_NOOP("QObject", "Arrow Right"),
                          QT_TRANSLATE_NOOP("QObject", "Left joystick Press"),
                          QT_TRANSLATE_NOOP("QObject", "Right joystick Press"),
                          QT_TRANSLATE_NOOP("QObject", "Left Bumper"),
                          QT_TRANSLATE_NOOP("QObject", "Right Bumper")},
                         value);
    default:
        return unknownText();
    }
}
