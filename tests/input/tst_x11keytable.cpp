/*
 * Checks how X11 keycodes, keysyms and button numbers turn into the Windows-style key and mouse
 * values the program works with. The tests call the table lookups directly and open no display
 * themselves. Each slot ending in _data fills a table of rows, and Qt Test runs the slot of the
 * same name once per row. The keycode coverage test first folds each looked-up key into a host key
 * code, so that keys sharing a virtual key are still counted apart.
 */
#include "platform/input/x11buttontable.h"
#include "platform/input/x11keytable.h"
#include "testmain.h"

#include <QSet>
#include <X11/X.h>
#include <X11/keysym.h>

namespace {

// The host key code the rest of the program looks up for a reported key: the hook reports Windows
// virtual keys, and the key pages tell the two Enters apart by the extended flag and the Japanese keys
// by their scan codes.
int hostCodeOf(const X11KeyTable::HostKey &key)
{
    if (key.virtualKey == 13)
        return key.extended ? 998 : 999;
    // Several keys share virtual key 255. A scan code not named here stays 255, which is not in
    // kOnScreenHostCodes, so the coverage test does not look at it.
    if (key.virtualKey == 255) {
        switch (key.scanCode) {
        case 0x7D:
            return 981;
        case 0x79:
            return 987;
        case 0x70:
            return 988;
        default:
            return 255;
        }
    }
    if (key.virtualKey == 193)
        return 984;
    if (key.virtualKey == 235)
        return 986;
    // Other keys pass unchanged, so list entries such as 2350 and 2360 have to come out of the
    // table as the virtualKey itself.
    return key.virtualKey;
}

// Every host key code of the on-screen keyboard, Fn (which no host key makes) left out.
const QList<int> kOnScreenHostCodes = {
    27,  112, 113, 114,  115, 116,  117, 118, 119, 120, 121, 122, 123, 44,  145, 19,  192, 49,  50,
    51,  52,  53,  54,   55,  56,   57,  48,  189, 187, 981, 8,   45,  36,  33,  144, 111, 106, 109,
    9,   81,  87,  69,   82,  84,   89,  85,  73,  79,  80,  219, 221, 220, 46,  35,  34,  103, 104,
    105, 107, 20,  65,   83,  68,   70,  71,  72,  74,  75,  76,  186, 222, 999, 100, 101, 102, 160,
    226, 90,  88,  67,   86,  66,   78,  77,  188, 190, 191, 984, 161, 38,  97,  98,  99,  998, 162,
    91,  164, 986, 2350, 32,  2360, 987, 988, 165, 93,  163, 37,  40,  39,  96,  110,
};

} // namespace

class TestX11KeyTable : public QObject
{
    Q_OBJECT

private slots:
    void everyOnScreenKeyHasExactlyOneKeycode()
    {
        // The loop below checks only what is listed, so the size is pinned to catch an entry lost
        // from or added to the list.
        QCOMPARE(kOnScreenHostCodes.size(), 111);
        QHash<int, int> keycodesPerHostCode;
        // X11 keycodes run from 8 to 255; those without a table entry give an empty result and are
        // not counted.
        for (int keycode = 8; keycode < 256; ++keycode) {
            if (const auto key = X11KeyTable::fromKeycode(keycode))
                ++keycodesPerHostCode[hostCodeOf(*key)];
        }
        // value() gives 0 for a code never seen, so a missing key fails just as one mapped twice
        // does. Host codes outside the list are tolerated.
        for (int hostCode : kOnScreenHostCodes)
            QVERIFY2(keycodesPerHostCode.value(hostCode) == 1, qPrintable(QString::number(hostCode)));
    }

    void keysymsFallBackToTheSameKeys_data()
    {
        // The column types must match the QFETCH types exactly, hence the casts to quint64 in the
        // rows.
        QTest::addColumn<quint64>("keysym");
        QTest::addColumn<int>("virtualKey");
        QTest::addColumn<bool>("extended");

        // Both cases of a letter name one physical key, so both give 65.
        QTest::newRow("lower a") << quint64(XK_a) << int('A') << false;
        QTest::newRow("upper A") << quint64(XK_A) << int('A') << false;
        // The extended flag and virtual key keep the two Home keys apart: 103 without the flag on
        // the keypad, 36 with it on the main block.
        QTest::newRow("keypad home is keypad 7") << quint64(XK_KP_Home) << 103 << false;
        QTest::newRow("home") << quint64(XK_Home) << 36 << true;
        QTest::newRow("keypad enter") << quint64(XK_KP_Enter) << 13 << true;
        QTest::newRow("return") << quint64(XK_Return) << 13 << false;
        QTest::newRow("right control") << quint64(XK_Control_R) << 163 << true;
        // X11 reports Shift+Tab under a keysym of its own, which must still end up as Tab, 9.
        QTest::newRow("shift tab") << quint64(XK_ISO_Left_Tab) << 9 << false;
    }

    void keysymsFallBackToTheSameKeys()
    {
        QFETCH(quint64, keysym);
        QFETCH(int, virtualKey);
        QFETCH(bool, extended);
        const auto key = X11KeyTable::fromKeysym(keysym);
        // A failed QVERIFY leaves the function, so the optional is read below only when it holds a
        // key.
        QVERIFY(key.has_value());
        QCOMPARE(key->virtualKey, virtualKey);
        QCOMPARE(key->extended, extended);
    }

    void unknownKeysAreNotReported()
    {
        QVERIFY(!X11KeyTable::fromKeysym(NoSymbol));
        QVERIFY(!X11KeyTable::fromKeysym(XK_dead_acute));
        QVERIFY(!X11KeyTable::fromKeycode(0));
        // 248 is within the valid keycode range but has no key, whereas 0 lies below the smallest
        // keycode.
        QVERIFY(!X11KeyTable::fromKeycode(8 + 240));
    }

    void syntheticKeysFindTheirKeys()
    {
        QCOMPARE(quint64(X11KeyTable::keysymForVirtualKey(0x11)), quint64(XK_Control_L));
        QCOMPARE(quint64(X11KeyTable::keysymForVirtualKey(0x56)), quint64(XK_v));
        // An X11 keycode here is the Linux input code plus 8, so left Control is 29 + 8 = 37. The
        // virtual keys 0x11 and 0x10 name no side, and the left key is chosen.
        QCOMPARE(X11KeyTable::keycodeForVirtualKey(0x11), 29 + 8);
        QCOMPARE(X11KeyTable::keycodeForVirtualKey(0x10), 42 + 8);
        QCOMPARE(X11KeyTable::keycodeForVirtualKey(0x56), 47 + 8);
        QCOMPARE(quint64(X11KeyTable::keysymForVirtualKey(0x7FFF)), quint64(NoSymbol));
    }

    void buttonsBecomeMouseMessages_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("mouseData");

        QTest::newRow("left down") << 1 << true << 513 << 0;
        QTest::newRow("left up") << 1 << false << 514 << 0;
        QTest::newRow("right down") << 3 << true << 516 << 0;
        QTest::newRow("right up") << 3 << false << 517 << 0;
        QTest::newRow("middle down") << 2 << true << 519 << 0;
        QTest::newRow("middle up") << 2 << false << 520 << 0;
        // X11 reports wheel steps as buttons 4 to 7. One step is 120, positive for up and right,
        // negative for down and left.
        QTest::newRow("wheel up") << 4 << true << 522 << 120;
        QTest::newRow("wheel down") << 5 << true << 522 << -120;
        QTest::newRow("wheel left") << 6 << true << 526 << -120;
        QTest::newRow("wheel right") << 7 << true << 526 << 120;
        // The side button's number sits in the upper 16 bits: back gives 1 << 16 = 65536, forward
        // 131072.
        QTest::newRow("back down") << 8 << true << 523 << (1 << 16);
        QTest::newRow("forward up") << 9 << false << 524 << (2 << 16);
    }

    void buttonsBecomeMouseMessages()
    {
        QFETCH(int, button);
        QFETCH(bool, pressed);
        QFETCH(int, message);
        QFETCH(int, mouseData);
        const auto event = X11ButtonTable::fromButton(button, pressed);
        QVERIFY(event.has_value());
        QCOMPARE(event->message, message);
        QCOMPARE(event->mouseData, mouseData);
    }

    void wheelReleasesAndUnknownButtonsAreDropped()
    {
        // X11 sends a press and a release for each wheel step; only the press counts, or each step
        // would scroll twice.
        QVERIFY(!X11ButtonTable::fromButton(4, false));
        QVERIFY(!X11ButtonTable::fromButton(7, false));
        QVERIFY(!X11ButtonTable::fromButton(0, true));
        QVERIFY(!X11ButtonTable::fromButton(12, true));
    }
};

TOVREL_TEST_MAIN(TestX11KeyTable)
#include "tst_x11keytable.moc"
