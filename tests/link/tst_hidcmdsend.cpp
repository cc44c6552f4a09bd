/*
 * Checks the command builders by catching the reports that leave an I/O object opened on a fake
 * transport. A data row supplies a model, a callable and the expected hex text; the test binds a
 * builder to the link, runs the callable, then drives the I/O turns that write the queued report
 * and compares the bytes. The link must be set on the builder before the call, and nothing can be
 * compared until the turns have run. Further tests cover a generated serial number and the results
 * returned when the link is closed or was never set.
 */
#include "device/ddevicehidcmdsend.h"
#include "linkfixture.h"
#include "reportbytes.h"
#include "testmain.h"

#include <QRegularExpression>
#include <functional>

using builderCall = std::function<void(DDeviceHidCmdSend &)>;
// Lets Qt Test keep the callable in a QVariant, which the data column and QFETCH both rely on.
Q_DECLARE_METATYPE(builderCall)

// Every command builder, byte for byte, as the keyboard receives it through the I/O loop.
class TestHidCmdSend : public QObject
{
    Q_OBJECT
private slots:
    void buildsTheExactReport_data()
    {
        // A model that has what the command sets: the I/O object sends a model no command it lacks.
        QTest::addColumn<QString>("model");
        QTest::addColumn<builderCall>("call");
        QTest::addColumn<QString>("expected");

        // Captured by value below, because the callable runs in the test function after this one
        // has returned and its local array is gone.
        const unsigned char keys[8] = {0x02, 0, 0x04, 0x05, 0, 0, 0, 0x29};
        QTest::newRow("relay key report") << QStringLiteral("TK75HE")
            << builderCall([keys](DDeviceHidCmdSend &c) { c.relayKeyReport(keys); })
            << "01 03 00 00 00 09 02 00 04 05 00 00 00 29";
        QTest::newRow("relay full key report") << QStringLiteral("TK75HE") << builderCall([](DDeviceHidCmdSend &c) {
            // From byte 6 on, each input byte holds its own index, so the output shows which
            // positions were copied. Bytes 6 to 18 (06 to 12 in hex) arrive in place, and the rest
            // of the input is not passed on.
            QByteArray input = reportFromHex("01 05 00 00 00 0d");
            for (int i = 6; i < 64; ++i)
                input[i] = char(i);
            c.relayFullKeyReport(reinterpret_cast<const unsigned char *>(input.constData()));
        }) << "01 04 00 00 00 15 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11 12";
        QTest::newRow("side light modes") << QStringLiteral("TK75HE") << builderCall(&DDeviceHidCmdSend::querySideLightMode) << "01 01";
        QTest::newRow("key light config") << QStringLiteral("TK75HE")
            << builderCall(&DDeviceHidCmdSend::queryKeyboardLightConfig) << "01 06 01";
        QTest::newRow("side light config") << QStringLiteral("TK75HE")
            << builderCall(&DDeviceHidCmdSend::querySideLightConfig) << "01 07 01";
        QTest::newRow("light modes") << QStringLiteral("TK75HE") << builderCall(&DDeviceHidCmdSend::queryLightMode) << "01 09";
        QTest::newRow("layout") << QStringLiteral("TK75HE") << builderCall(&DDeviceHidCmdSend::checkLayoutSupportCustom) << "01 0d";
        QTest::newRow("reset") << QStringLiteral("TK75HE") << builderCall(&DDeviceHidCmdSend::resetKeyboard) << "01 13 00 00 00 01 01";
        // The first and fourth arguments come out at bytes 13 and 15. The next row shows the third
        // at byte 16, behind the fourth, so the byte order differs from the argument order.
        QTest::newRow("locks win and alt+f4") << QStringLiteral("TK75HE")
            << builderCall([](DDeviceHidCmdSend &c) { c.setLockWin(1, 0, 0, 1); })
            << "01 13 00 00 00 01 00 00 00 00 00 00 00 01 00 01 00";
        QTest::newRow("lock third feature goes last") << QStringLiteral("TK75HE")
            << builderCall([](DDeviceHidCmdSend &c) { c.setLockWin(0, 0, 1, 0); })
            << "01 13 00 00 00 01 00 00 00 00 00 00 00 00 00 00 01";
        // Times travel as 16-bit values, high byte first: 600 is 0x0258 at bytes 9 and 10, 1800 is
        // 0x0708 at bytes 11 and 12. The third argument follows at byte 13.
        QTest::newRow("sleep 600/1800") << QStringLiteral("TK75HE")
            << builderCall([](DDeviceHidCmdSend &c) { c.setSleepTime(600, 1800, 0); })
            << "01 13 01 00 00 01 00 00 00 02 58 07 08 00";
        // 200 fits in one byte, so its high byte must be sent as 00, while 300 becomes 01 2c.
        QTest::newRow("sleep below 256 s, no sleep") << QStringLiteral("TK75HE")
            << builderCall([](DDeviceHidCmdSend &c) { c.setSleepTime(200, 300, 1); })
            << "01 13 01 00 00 01 00 00 00 00 c8 01 2c 01";
        QTest::newRow("check sleep") << QStringLiteral("TK75HE") << builderCall(&DDeviceHidCmdSend::checkSleepTime)
                                     << "01 13 02 00 00 01";
        QTest::newRow("game pad") << QStringLiteral("TK61GP") << builderCall([](DDeviceHidCmdSend &c) { c.setGamePadMode(2); })
                                  << "01 13 03 00 00 01 02";
        QTest::newRow("travel") << QStringLiteral("TK75HE") << builderCall(&DDeviceHidCmdSend::queryMagneticAxisTravel)
                                << "01 29 00 00 00 18 04";
        QTest::newRow("report rate") << QStringLiteral("TK75HE") << builderCall(&DDeviceHidCmdSend::queryRateOfReturn)
                                     << "01 29 00 00 00 18 09 00";
        QTest::newRow("anti-shake") << QStringLiteral("TK75HE") << builderCall(&DDeviceHidCmdSend::queryKeyAntiShake)
                                    << "01 29 00 00 00 18 0a 00";
        QTest::newRow("switch type list") << QStringLiteral("TK75HE")
            << builderCall([](DDeviceHidCmdSend &c) { c.queryMixKeys(0); }) << "01 91 00 00 00 01";
        QTest::newRow("switch types per key") << QStringLiteral("TK75HE")
            << builderCall([](DDeviceHidCmdSend &c) { c.queryMixKeys(2); }) << "01 91 02 00 00 01";
        QTest::newRow("dead zones") << QStringLiteral("TK75HE") << builderCall([](DDeviceHidCmdSend &c) { c.queryDeadZone(0); })
                                    << "01 92 00 00 00 01";
        // Byte 5 is the text length, 0x20 for 32 characters, and the ASCII text fills bytes 6 to
        // 37.
        QTest::newRow("serial") << QStringLiteral("TK75HE") << builderCall([](DDeviceHidCmdSend &c) {
            c.writeSerialNumber(QStringLiteral("0123456789abcdefABCDEF0123456789"));
        })
                                << "01 15 00 00 00 20 30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66 41 42 "
                                   "43 44 45 46 30 31 32 33 "
                                   "34 35 36 37 38 39";
    }

    void buildsTheExactReport()
    {
        QFETCH(QString, model);
        QFETCH(builderCall, call);
        QFETCH(QString, expected);
        // The fixture has already removed the reports written at opening, so what the drain
        // returns comes from the builder alone.
        fakeLinkFixture link(model);
        DDeviceHidCmdSend builder;
        builder.setHidInterFace(link.io.get());
        call(builder);
        const auto written = link.drain();
        QCOMPARE(int(written.size()), 1);
        // The length needs its own check, since the hex comparison below drops trailing zeros and
        // would not notice a short report.
        QCOMPARE(written.front().size(), 64);
        // The expected text is padded and trimmed the same way as the report, so a row may end in
        // 00 or leave such bytes out.
        QCOMPARE(reportToHex(written.front()), reportToHex(reportFromHex(expected)));
    }

    void newSerialIsThirtyTwoLowercaseHexDigits()
    {
        fakeLinkFixture link;
        DDeviceHidCmdSend builder;
        builder.setHidInterFace(link.io.get());
        const QString serial = builder.writeSerialNumber(QString());
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(serial).hasMatch());
        const auto written = link.drain();
        QCOMPARE(int(written.size()), 1);
        // The returned text must be the one sent, since the caller learns the generated serial
        // only from the return value. It takes bytes 6 to 37, which leaves 26 zero bytes up to 64.
        QCOMPARE(written.front().mid(6, 32), serial.toLatin1());
        QCOMPARE(written.front().mid(38), QByteArray(26, '\0'));
        // A second call must produce another serial, so a fixed value that merely fits the pattern
        // would not pass.
        QVERIFY(builder.writeSerialNumber(QString()) != serial);
    }

    void closedKeyboardQueuesNothingAndSaysSo()
    {
        fakeLinkFixture link;
        link.io->closeHid();
        DDeviceHidCmdSend builder;
        builder.setHidInterFace(link.io.get());
        // Besides keeping the log quiet, ignoreMessage makes the test fail if the announced
        // message never comes, so the exact text is checked too.
        QTest::ignoreMessage(QtDebugMsg, "---------- *** [Set GamePad Mode] Failed *** ----------");
        QCOMPARE(builder.setGamePadMode(1), -1);
        QTest::ignoreMessage(QtDebugMsg, "---------- *** [Lock Win] Failed *** ----------");
        QCOMPARE(builder.setLockWin(1, 1, 1, 1), -1);
        QTest::ignoreMessage(QtDebugMsg, "USB serial port [Write SN] Failed ...");
        // Unlike the builders that return -1, this one still returns a one-character text after a
        // failed write, so callers cannot take a non-empty result as success.
        QCOMPARE(builder.writeSerialNumber(QStringLiteral("x")).size(), 1);
        QVERIFY(link.drain().empty());
    }

    void builderWithoutKeyboardFailsQuietly()
    {
        // No interface is set here, so the builder has to cope with having none at all, and
        // reports the same message and -1 as for a closed link.
        DDeviceHidCmdSend builder;
        QTest::ignoreMessage(QtDebugMsg, "---------- *** [Set GamePad Mode] Failed *** ----------");
        QCOMPARE(builder.setGamePadMode(1), -1);
    }
};

TOVREL_TEST_MAIN(TestHidCmdSend)
#include "tst_hidcmdsend.moc"
