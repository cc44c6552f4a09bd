/*
 * Pins the two texts shown for a key's stored function: a general name and a detail. Fixed key
 * names and a stub name source go into the shared hub first, then a table of type, parameter and
 * value strings is run through it, each row asking for the name before the detail. Further tests
 * pass a raw fixed-size record instead of separate strings, and call the describer directly with
 * an empty context. Type, parameter and value travel as text, so empty and non-numeric input is
 * covered as well.
 */
#include "app/ddatamanager.h"
#include "app/dkeyoperatedescriber.h"
#include "app/dkeyoperatenamesource.h"
#include "testmain.h"

#include <cstring>

namespace {

// Stores with one macro (index 2 "Combo"), one profile ("1" "Work") and one advanced key (id 5 "Burst").
class FixedNames : public DKeyOperateNameSource
{
public:
    // Reports a miss through the return value and leaves *name untouched, so the caller must not
    // use it after false. The hub then shows "Unknow", as the row for macro 9 expects.
    bool macroName(const QString &, int macroIndex, QString *name) override
    {
        if (macroIndex != 2)
            return false;
        *name = QStringLiteral("Combo");
        return true;
    }
    // Has no separate failure flag: an unknown profile is an empty string. That is why switching
    // to profile 3 is expected to give an empty detail, whereas a missing macro gives "Unknow".
    QString profileName(const QString &, const QString &profileIndex) override
    {
        return profileIndex == QLatin1String("1") ? QStringLiteral("Work") : QString();
    }
    bool seniorKeyName(const QString &, int seniorKeyId, QString *name) override
    {
        if (seniorKeyId != 5)
            return false;
        *name = QStringLiteral("Burst");
        return true;
    }
};

// Takes the value before param2, the reverse of the table's column order, so that param2 can be
// left out by callers that don't need it.
DKeyOperateFields fields(const char *type, const char *value, const char *param2 = "")
{
    DKeyOperateFields f;
    f.type = type;
    f.value = value;
    f.param2 = param2;
    return f;
}

// The profile store's record: key index, key name, type, param1, param2, value.
struct StoreRecord
{
    // A field filled to its last byte has no terminator, so a reader has to stop at the array size
    // and not rely on finding a NUL.
    char keyIndex[16];
    char keyName[64];
    char type[8];
    char param1[8];
    char param2[8];
    char value[5120];
};

} // namespace

class TestKeyOperateDescriber : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other tests. The key names and the name source stay in the
    // shared hub for every later row.
    void initTestCase()
    {
        DDataManager *hub = DDataManager::instance();
        // Only these codes have names. Codes 77 and 9999 in the table are left out, which makes
        // them the unnamed-key cases.
        hub->setDecKeyNameMap(
            {{4, QStringLiteral("A")}, {40, QStringLiteral("Enter")}, {-10, QStringLiteral("Fn")}});
        hub->setKeyOperateNameSource(std::make_shared<FixedNames>());
    }

    void describesEveryFunction_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("param2");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("detail");

        // The values must be streamed in the order of the addColumn calls above, because QTest
        // matches them by position and checks their types. Names and details are decoded as UTF-8
        // so that the accented text row survives.
        auto row = [](const char *tag, const char *type, const char *param2, const char *value,
                      const char *name, const char *detail) {
            QTest::newRow(tag) << QByteArray(type) << QByteArray(param2) << QByteArray(value)
                               << QString::fromUtf8(name) << QString::fromUtf8(detail);
        };
        row("no function", "-1", "", "", "Default", "Unknow");
        row("unused type", "11", "", "0", "Default", "Unknow");
        // An empty type is expected to act like type 0, and the empty value names no key, so the
        // detail stays empty.
        row("empty type reads as remap of nothing", "", "", "", "Remap Key", "");
        row("remap", "0", "", "4", "Remap Key", "A");
        row("remap to unnamed key", "0", "", "77", "Remap Key", "");
        row("macro found", "1", "", "2", "Macro", "Combo");
        row("macro gone", "1", "", "9", "Macro", "Unknow");
        // The value is a modifier mask, a comma and a key code. Mask 3 is 1 + 2, giving L_CTRL and
        // L_SHIFT, and code 4 is mapped to "A"; the parts are joined with "+".
        row("combination", "2", "", "3,4", "Key Combination", "L_CTRL+L_SHIFT+A");
        row("combination unknown key", "2", "", "3,9999", "Key Combination", "L_CTRL+L_SHIFT");
        row("combination key alone", "2", "", "0,4", "Key Combination", "A");
        // 240 is 16 + 32 + 64 + 128, the upper four bits of the mask, which stand for the
        // right-hand modifiers in the same order as the left-hand ones.
        row("combination right modifiers", "2", "", "240,40", "Key Combination",
            "R_CTRL+R_SHIFT+R_ALT+R_WIN+Enter");
        // 256 is bit 8, outside the eight modifier bits, so only the key name remains.
        row("combination bits above 7 ignored", "2", "", "256,4", "Key Combination", "A");
        row("combination without key part", "2", "", "4", "Key Combination", "L_ALT");
        row("combination not numeric", "2", "", "x,y", "Key Combination", "");
        row("multimedia first", "3", "", "0", "Multimedia", "Volume +");
        // Index 7 lies inside the range 0 to 15 yet has no name, so a range check alone is not
        // enough.
        row("multimedia hole", "3", "", "7", "Multimedia", "Unknow");
        row("multimedia last", "3", "", "15", "Multimedia", "Search");
        row("multimedia past end", "3", "", "16", "Multimedia", "Unknow");
        row("multimedia negative", "3", "", "-1", "Multimedia", "Unknow");
        row("mouse", "4", "", "7", "Mouse", "Sniper Key");
        row("mouse past end", "4", "", "8", "Mouse", "Unknow");
        row("disable", "5", "", "", "Disable", "Disable");
        row("text", "6", "", "h\xc3\xa9llo", "Text", "h\xc3\xa9llo");
        row("switch profile", "7", "", "1", "Switch Profile", "Work");
        row("switch to missing profile", "7", "", "3", "Switch Profile", "");
        row("launch", "8", "", "/usr/bin/true", "Launch Application", "/usr/bin/true");
        row("shortcut", "9", "", "11", "Shortcuts", "Save");
        row("shortcut past end", "9", "", "12", "Shortcuts", "Unknow");
        // Type 10 is unknown in both texts, while types 11 and 28 keep the name "Default" and lose
        // only the detail.
        row("unknown type 10", "10", "", "0", "Unknow", "Unknow");
        // For type 19, param2 picks the group and the value picks the entry inside it: value 1
        // under param2 "2" is "Lock win", while value 3 there has no name.
        row("lock keyboard", "19", "0", "5", "Key Config", "Lock keyboard");
        row("lock win", "19", "2", "1", "Key Config", "Lock win");
        row("win function 3", "19", "2", "3", "Key Config", "Unknow");
        row("fn1 layer", "19", "8", "2", "Key Config", "FN1 layer");
        row("power", "19", "10", "9", "Key Config", "Power query");
        // Under param2 "11" the first number selects the link and the second, counted from zero,
        // the Bluetooth slot. So "0,1" is Bluetooth 2, and "0,3" is already past the last one.
        row("bluetooth 2", "19", "11", "0,1", "Key Config", "Bluetooth 2");
        row("bluetooth 4", "19", "11", "0,3", "Key Config", "Unknow");
        row("usb", "19", "11", "2,0", "Key Config", "USB switching");
        row("2.4G", "19", "11", "1,5", "Key Config", "2.4G switching");
        row("config function 1", "19", "1", "0", "Key Config", "Unknow");
        row("static light", "20", "", "3", "Keyboard Light", "Static");
        row("static past end", "20", "", "4", "Keyboard Light", "Unknow");
        row("brightness -", "21", "", "1", "Keyboard Light", "Brightness -");
        row("speed past end", "22", "", "2", "Keyboard Light", "Unknow");
        row("direction loop", "23", "", "2", "Keyboard Light", "Direction Loop");
        row("top colour", "24", "", "1", "Keyboard Light", "Top color changed");
        row("custom 2", "25", "", "1", "Keyboard Light", "Custom 2");
        row("close back light", "26", "0", "1", "Keyboard Light", "Close back light");
        // Here param2 decides between closing and stopping, so the out-of-pattern value 9 still
        // gives a valid detail.
        row("stop back light", "26", "1", "9", "Keyboard Light", "Stop back light");
        row("back light param 2", "26", "2", "0", "Keyboard Light", "Unknow");
        row("light recording", "27", "", "42", "Keyboard Light", "Light recording");
        row("side overall", "30", "", "0", "Atmosphere Light", "Overall light");
        row("side all light", "30", "", "2", "Atmosphere Light", "All light");
        // Value 3 means "Static" for type 20 but has no name for type 30, so the two light tables
        // can't be merged.
        row("side no static", "30", "", "3", "Atmosphere Light", "Unknow");
        row("side brightness past end", "31", "", "2", "Atmosphere Light", "Unknow");
        row("side speed -", "32", "", "1", "Atmosphere Light", "Speed -");
        row("side bottom colour", "33", "", "2", "Atmosphere Light", "Bottom color changed");
        row("side param2 2", "34", "2", "0", "Atmosphere Light", "Unknow");
        row("side stop", "34", "1", "7", "Atmosphere Light", "Stop side light");
        row("side close", "34", "0", "7", "Atmosphere Light", "Close side light");
        row("senior key found", "40", "", "5", "Senior Keys", "Burst");
        row("senior key gone", "40", "", "6", "Senior Keys", "Unknow");
        row("pad x left", "45", "", "0", "GamePad", "X Axis Left");
        row("pad arrow right", "45", "", "32", "GamePad", "Arrow Right");
        row("pad 33", "45", "", "33", "GamePad", "Unknow");
        row("xbox bumper", "46", "", "24", "GamePad", "Right Bumper");
        row("xbox 25", "46", "", "25", "GamePad", "Unknow");
        row("type 28", "28", "", "0", "Default", "Unknow");
    }

    void describesEveryFunction()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, param2);
        QFETCH(QByteArray, value);
        QFETCH(QString, name);
        QFETCH(QString, detail);
        DDataManager *hub = DDataManager::instance();
        QCOMPARE(hub->getKeyOperateText(fields(type, value, param2)), name);
        // The detail getter takes no key and answers for the preceding getKeyOperateText call.
        // Swapping these two checks would compare against the previous row's detail.
        QCOMPARE(hub->getKeyOperateDetailText(), detail);
    }

    void readsTheStoreRecordWithinItsFields()
    {
        StoreRecord record;
        std::memset(&record, 'x', sizeof record); // no NUL anywhere: every field is read to its end only
        // Copying two bytes brings the digit and its NUL, so the field ends there although the
        // bytes behind it are still filled.
        std::memcpy(record.type, "3", 2);
        std::memcpy(record.value, "2", 2);
        DDataManager *hub = DDataManager::instance();
        QCOMPARE(hub->getKeyOperateText(record), QStringLiteral("Multimedia"));
        QCOMPARE(hub->getKeyOperateDetailText(), QStringLiteral("Mute"));

        std::memset(record.value, 'y', sizeof record.value);
        std::memcpy(record.type, "6", 2);
        // The returned name isn't needed, but the call is what refreshes the detail read next.
        // With no NUL in the value, the text must be exactly 5120 characters long.
        hub->getKeyOperateText(record);
        QCOMPARE(hub->getKeyOperateDetailText().size(), int(sizeof record.value));
    }

    // Uses its own describer, so the names installed in the hub play no part. Indexes that resolve
    // with the stub source now fall back: macro and advanced key to "Unknow", the profile to an
    // empty text.
    void withoutStoresNamesAreUnknown()
    {
        DKeyOperateDescriber describer;
        const DKeyOperateDescriber::Context context;
        QCOMPARE(describer.describe(fields("1", "2"), context).detail, QStringLiteral("Unknow"));
        QCOMPARE(describer.describe(fields("40", "5"), context).detail, QStringLiteral("Unknow"));
        QCOMPARE(describer.describe(fields("7", "1"), context).detail, QString());
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included here, after
// the class.
TOVREL_TEST_MAIN(TestKeyOperateDescriber)
#include "tst_keyoperatedescriber.moc"
