/*
 * Exercises the library's C calls for keyboards against simulated ones, from listing and
 * identification through report traffic to rejected arguments. A test starts the keyboards it
 * needs in a scratch folder that init() has already named in the environment, then asks the
 * library for the attached paths or opens a path to get an integer handle. Handles carry the
 * traffic until they are closed, while the keyboards stay owned by the test object until cleanup()
 * has checked their error counts and dropped them. A few tests need no keyboard and check only the
 * support tables, the udev rule, argument handling and the pacing timer.
 */
#include "hidtestclient.h"
#include "testmain.h"
#include "tovrelprotocol.h"
#include "tovrelsdk.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstring>
#include <list>
#include <map>
#include <memory>
#include <string>

namespace p = tovrel::protocol;
using tovrel::test::VirtualKeyboardProcess;

namespace {
// Starts from an empty list on each call, so a count compared by a test belongs to that one scan.
std::list<std::string> attachedPaths()
{
    std::list<std::string> paths;
    CTovrelHid_GetHidInfoList(&paths);
    return paths;
}

bool contains(const std::list<std::string> &paths, const QString &path)
{
    return std::find(paths.begin(), paths.end(), path.toStdString()) != paths.end();
}

// QByteArray::at() returns char, which may be signed, so a byte of 0xFF could compare as -1
// without the cast. The index must lie inside the report; check the size first, as the status
// checks below do.
uint8_t byteAt(const QByteArray &report, std::size_t i)
{
    return static_cast<uint8_t>(report.at(static_cast<int>(i)));
}

// mid() cuts off at the end of the data, so an empty answer gives an empty serial instead of an
// error. Removing the NUL characters lets a serial shorter than its field compare equal to its
// plain text.
QString serialOf(const QByteArray &answer)
{
    return QString::fromLatin1(answer.mid(p::serial::Start, p::serial::Length)).remove(QChar(0));
}
} // namespace

// The device half of the library against virtual keyboards: lists, identity, transport and bad input.
class TestSdkDevices : public QObject
{
    Q_OBJECT
private:
    QString m_folder;
    // Owns the simulated keyboards. The vector may move its pointers when it grows but not the
    // objects behind them, so a raw pointer handed out for the first keyboard stays valid after a
    // second one is started. All of them end with cleanup().
    std::vector<std::unique_ptr<VirtualKeyboardProcess>> m_keyboards;

    // Returns a borrowed pointer, or null after logging the reason when the process did not start.
    // A keyboard that failed to start is destroyed here and never reaches m_keyboards, so callers
    // must verify the pointer before using it.
    VirtualKeyboardProcess *startKeyboard(const QString &model, const QString &serial,
                                          const QString &stateFile = {})
    {
        auto keyboard = std::make_unique<VirtualKeyboardProcess>();
        if (!keyboard->start(model, serial, m_folder, stateFile)) {
            qWarning() << keyboard->errorString();
            return nullptr;
        }
        // The local pointer is empty after the move, so the return value has to come from the
        // vector.
        m_keyboards.push_back(std::move(keyboard));
        return m_keyboards.back().get();
    }

    // Opens a keyboard and exchanges the handshake and the serial number the way the program does;
    // returns the handle, or 0.
    int openAndGreet(VirtualKeyboardProcess *keyboard, QString *serial)
    {
        // The temporary byte array lives until the end of the full expression, which keeps the
        // character pointer valid for the whole call but no longer.
        const int handle = CTovrelHid_OpenPath(keyboard->devicePath().toLatin1().constData());
        if (handle == 0)
            return 0;
        // Set before the first read, so that no later read on this handle blocks the test. When
        // opening fails, the function has already returned and the caller's serial is left
        // untouched.
        CTovrelHid_SetNonblocking(handle, 1);
        HidTestClient::write(
            handle, HidTestClient::report(p::kOpeningReportId, p::out::Handshake, 0, p::len::Handshake));
        // Sent after the handshake and under the same opening report id. The answer is picked by
        // its kind, so the test does not depend on it being the very next report.
        HidTestClient::write(handle, HidTestClient::report(p::kOpeningReportId, p::out::SerialQuery));
        *serial = serialOf(HidTestClient::readKind(handle, p::in::Serial));
        return handle;
    }

private slots:
    // Runs once before all tests. If either half of the library fails to initialise, Qt Test skips
    // the test functions instead of letting each one fail on its own.
    void initTestCase()
    {
        QCOMPARE(CTovrelHid_Init(), 0);
        QCOMPARE(CTovrelLight_Init(), 0);
    }

    // Runs before each test function and again for each data row. The variable has to be set
    // before a test lists devices, and it holds the folder in the file system's own encoding
    // because environment values are bytes.
    void init()
    {
        m_folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR", QFile::encodeName(m_folder));
    }

    // Runs after each test, also after a failed one. The error counts have to be read before
    // clear() destroys the processes, and only a running process is asked for its count.
    void cleanup()
    {
        for (auto &keyboard : m_keyboards) {
            if (keyboard->isRunning())
                QCOMPARE(keyboard->protocolErrors(), 0);
        }
        m_keyboards.clear();
    }

    void versionTextFitsItsBuffer()
    {
        char buffer[TOVREL_SDK_VERSION_BUFFER_SIZE];
        // A non-zero filler means that a terminator found inside the buffer was written by the
        // call and not left over from cleared memory.
        std::memset(buffer, 'x', sizeof buffer);
        QCOMPARE(CTovrelSDK_VersionStr(buffer), 0);
        QVERIFY(std::strlen(buffer) > 0 && std::strlen(buffer) < sizeof buffer);
    }

    void supportListsCoverEveryModelAndReceiver()
    {
        std::map<std::string, hidSupportInfoStu> models;
        CTovrelHid_GetHidInfoStuMapList(&models);
        QCOMPARE(models.size(), std::size_t(6));
        const hidSupportInfoStu &he = models.at("TK75HE");
        // Wrapping both sides in QByteArray compares the text itself, not the addresses of two
        // character arrays.
        QCOMPARE(QByteArray(he.modelId), QByteArray("TK75HE"));
        QCOMPARE(QByteArray(he.deviceKind), QByteArray("keyboard"));
        QCOMPARE(he.pictureInfo[1], 620);
        QCOMPARE(he.pictureInfo[2], 260);
        QCOMPARE(he.layoutNumber, 75);

        // Five models contribute one wired pair each, TK61GP contributes three and the receiver
        // adds one, which gives 5 + 3 + 1 = 9. A new model therefore changes both this count and
        // the model count above.
        std::list<supportDeviceInfoStu> pairs;
        CTovrelHid_GetSupportInfoList(&pairs);
        // Six models, one of them also through its receiver, one under a product id per game-pad mode.
        QCOMPARE(pairs.size(), std::size_t(9));
        QStringList gamePad;
        for (const supportDeviceInfoStu &entry : pairs) {
            if (QByteArray(entry.modelId) == "TK61GP")
                gamePad << QString::fromLatin1(entry.productId);
        }
        // The comparison includes the order, so the library has to report the three product ids in
        // ascending order.
        QCOMPARE(gamePad, (QStringList{"0007", "0008", "0009"}));
        const auto receiver = std::find_if(pairs.begin(), pairs.end(),
                                           [](const supportDeviceInfoStu &e) { return e.is24G != 0; });
        QVERIFY(receiver != pairs.end());
        QCOMPARE(QByteArray(receiver->vendorId), QByteArray("1209"));
        QCOMPARE(QByteArray(receiver->productId), QByteArray("0003"));
        QCOMPARE(QByteArray(receiver->modelId), QByteArray("TK75HE"));
    }

    // The udev rule is kept by hand; every wired, receiver and bootloader pair of the model table must
    // have its line, or that keyboard is unreachable without root.
    void udevRuleCoversEveryPairOfTheModelTable()
    {
        QFile rules(tovrel::test::sourceDir() + QStringLiteral("/data/60-tovrel-keyboard.rules"));
        QFile table(tovrel::test::sourceDir() + QStringLiteral("/resources/models/models.json"));
        QVERIFY(rules.open(QIODevice::ReadOnly) && table.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(rules.readAll());
        const QJsonObject root = QJsonDocument::fromJson(table.readAll()).object();
        QStringList pairs;
        for (const QJsonValue &model : root.value(QStringLiteral("models")).toArray()) {
            const QJsonObject row = model.toObject();
            // Starts with the game-pad ids and adds the wired and receiver ids. A model without
            // one of these fields adds a value that is not a string, which the isString() test
            // below leaves out.
            QJsonArray products = row.value(QStringLiteral("gamePadPids")).toArray();
            for (const char *product : {"pid", "receiverPid"})
                products.append(row.value(QLatin1String(product)));
            for (const QJsonValue &product : products) {
                const QString pair = row.value(QStringLiteral("vid")).toString() + QLatin1Char(':') + product.toString();
                // A product id that appears both as the wired id and among the game-pad ids is
                // counted once.
                if (product.isString() && !pairs.contains(pair))
                    pairs << pair;
            }
        }
        for (const QJsonValue &bootloader : root.value(QStringLiteral("bootloaders")).toArray())
            pairs << bootloader.toObject().value(QStringLiteral("vid")).toString() + QLatin1Char(':') +
                         bootloader.toObject().value(QStringLiteral("pid")).toString();
        // The fixed count guards the loop below: if a field of the table were renamed, the list
        // would shrink or be empty, and the loop would pass without having checked those pairs.
        QCOMPARE(pairs.size(), 13);
        for (QString pair : pairs) {
            // Works on a copy and strips both prefixes, so a pair written 0x0416:0x3f00 becomes
            // 0416:3F00. The kernel writes the ids in HID device names as upper-case hex and udev
            // matches case-sensitively, so lower-case digits in the rule would not match.
            pair = pair.remove(QStringLiteral("0x")).toUpper();
            // Named in the rule; which of its interfaces the user gets is tst_udevrule's to check.
            QVERIFY2(text.contains(QStringLiteral("KERNELS==\"*:%1.*\", ").arg(pair)), qPrintable(pair));
        }
    }

    void twoModelsAreListedOpenedGreetedAndClosed()
    {
        VirtualKeyboardProcess *wired =
            startKeyboard(QStringLiteral("TK104"), QStringLiteral("A1234567890123456789012345678901"));
        VirtualKeyboardProcess *magnetic =
            startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("B1234567890123456789012345678901"));
        QVERIFY(wired && magnetic);

        // Membership is checked instead of position, because the test makes no assumption about
        // the order of the listing.
        const std::list<std::string> paths = attachedPaths();
        QCOMPARE(paths.size(), std::size_t(2));
        QVERIFY(contains(paths, wired->devicePath()));
        QVERIFY(contains(paths, magnetic->devicePath()));

        hidInfoStu info{};
        firmwareInfoStu firmware{};
        // Identity is asked for by path before the test has opened any handle, and both structures
        // start zeroed so that the values compared below come from the call.
        QVERIFY(CTovrelHid_GetHidAndFirmwareInfoStu(magnetic->devicePath().toLatin1().constData(), &info,
                                                    &firmware));
        QCOMPARE(QByteArray(info.hidModelId), QByteArray("TK75HE"));
        QCOMPARE(info.vendorId, 0x1209);
        QCOMPARE(info.productId, 0x0002);
        QCOMPARE(info.is24G, 0);
        QCOMPARE(QByteArray(firmware.chipFamily), QByteArray("TVL32"));
        QCOMPARE(QByteArray(firmware.customer), QByteArray("TOVREL"));
        QCOMPARE(QByteArray(firmware.version), QByteArray("V2.10"));

        QString serial;
        const int first = openAndGreet(wired, &serial);
        QVERIFY(first != 0);
        QCOMPARE(serial, QStringLiteral("A1234567890123456789012345678901"));
        // Both handles stay open while the second keyboard is greeted. Two different serials show
        // that answers do not cross from one handle to the other.
        const int second = openAndGreet(magnetic, &serial);
        QVERIFY(second != 0 && second != first);
        QCOMPARE(serial, QStringLiteral("B1234567890123456789012345678901"));

        // The status report follows the serial answer; its feature bits are the model's.
        const QByteArray status = HidTestClient::readKind(second, p::in::Status);
        QCOMPARE(status.size(), 64);
        QCOMPARE(byteAt(status, p::kLengthByte), p::len::Status);
        // The whole byte is compared, so a feature bit the model should not report fails the test
        // just as a missing one does.
        QCOMPARE(byteAt(status, p::status::Features),
                 uint8_t(p::status::FeatureSwitchTypes | p::status::FeatureReportRate |
                         p::status::FeatureDeadZones));
        QCOMPARE(byteAt(status, p::status::SnapTap), uint8_t(1));
        QCOMPARE(byteAt(HidTestClient::readKind(first, p::in::Status), p::status::Features), uint8_t(0));

        QCOMPARE(CTovrelHid_Close(first), 0);
        QCOMPARE(CTovrelHid_Close(second), 0);
        // Closing ends the handle's life: a second close is an error, and so is a read through a
        // closed handle.
        QCOMPARE(CTovrelHid_Close(second), -1);
        unsigned char buffer[TOVREL_HID_REPORT_SIZE];
        QCOMPARE(CTovrelHid_HidReadBuff(first, buffer), -1);
    }

    void keyboardAddedLaterAppearsOnTheNextListing()
    {
        VirtualKeyboardProcess *first = startKeyboard(QStringLiteral("TK68HE"), QString());
        QVERIFY(first);
        // This listing has to come before the second keyboard starts; without it, a result
        // remembered from the first scan would go unnoticed.
        QCOMPARE(attachedPaths().size(), std::size_t(1));
        VirtualKeyboardProcess *later = startKeyboard(QStringLiteral("TK98BT"), QString());
        QVERIFY(later);
        const std::list<std::string> paths = attachedPaths();
        QCOMPARE(paths.size(), std::size_t(2));
        QVERIFY(contains(paths, later->devicePath()));
    }

    void keyboardInBootloaderIsNotListedAsAKeyboard()
    {
        VirtualKeyboardProcess *keyboard = startKeyboard(QStringLiteral("TK104"), QString());
        QVERIFY(keyboard);
        QVERIFY(keyboard->enterBootloader());
        // The path is asked for again because it now carries the bootloader's ids. Checking it
        // first proves that the switch took place, so the empty listing below cannot be mistaken
        // for a keyboard that vanished.
        QVERIFY2(keyboard->devicePath().contains(QLatin1String("0416-3f00")),
                 qPrintable(keyboard->devicePath()));
        QVERIFY(attachedPaths().empty());
    }

    void removedKeyboardMakesReadsAndWritesFail()
    {
        VirtualKeyboardProcess *keyboard = startKeyboard(QStringLiteral("TK75HE"), QString());
        QVERIFY(keyboard);
        QString serial;
        const int handle = openAndGreet(keyboard, &serial);
        QVERIFY(handle != 0);
        QVERIFY(keyboard->unplug());
        // Reports that arrived before the removal may still be waiting, so reading goes on until a
        // call reports the failure.
        QCOMPARE(HidTestClient::readUntilFailure(handle), -1);
        QVERIFY(!HidTestClient::write(handle, HidTestClient::report(p::kReportId, p::out::KeyModeQuery)));
        QVERIFY(attachedPaths().empty());
        hidInfoStu info{};
        firmwareInfoStu firmware{};
        QVERIFY(!CTovrelHid_GetHidAndFirmwareInfoStu(keyboard->devicePath().toLatin1().constData(), &info,
                                                     &firmware));
        // Removal does not release the handle. It still has to be closed, and that first close
        // succeeds.
        QCOMPARE(CTovrelHid_Close(handle), 0);

        QVERIFY(keyboard->plug());
        QCOMPARE(attachedPaths().size(), std::size_t(1));
    }

    // A report of the wrong size is handed on with its size (the program counts such reports instead of
    // the library logging each); an empty one reads as none. The good report behind it arrives, and the
    // handle stays usable.
    void reportsOfTheWrongSizeAreHandedOnWithTheirSize_data()
    {
        // Here size is the number of bytes the keyboard sends and handedOn is what the first
        // non-zero read must return; 0 stands for a report that is passed over.
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("handedOn");
        QTest::newRow("short") << 10 << 10;
        QTest::newRow("one byte long") << 65 << 65;
        QTest::newRow("long") << 100 << 100;
        QTest::newRow("empty") << 0 << 0;
    }

    void reportsOfTheWrongSizeAreHandedOnWithTheirSize()
    {
        QFETCH(int, size);
        QFETCH(int, handedOn);
        VirtualKeyboardProcess *keyboard = startKeyboard(QStringLiteral("TK104"), QString());
        QVERIFY(keyboard);
        const int handle = CTovrelHid_OpenPath(keyboard->devicePath().toLatin1().constData());
        QVERIFY(handle != 0);
        CTovrelHid_SetNonblocking(handle, 1);
        // The odd report consists of 0x20 bytes written as hex, so size 10 sends "20" ten times.
        // It has to go out before the good report, since the test is about what arrives first.
        QVERIFY(keyboard->commandOk(QStringLiteral("send ") +
                                    QString::fromLatin1(QByteArray(size, '\x20').toHex())));
        QVERIFY(keyboard->commandOk(
            QStringLiteral("send ") +
            QString::fromLatin1(HidTestClient::report(p::kReportId, p::in::HostKey).toHex())));
        unsigned char buffer[TOVREL_HID_REPORT_SIZE] = {};
        int first = 0;
        // Zero means nothing has arrived yet and keeps the wait going. A failure of -1 also ends
        // it and is then caught by the size comparison.
        QVERIFY(tovrel::test::waitUntil([&] { return (first = CTovrelHid_HidReadBuff(handle, buffer)) != 0; },
                                        3000));
        if (handedOn > 0) {
            QCOMPARE(first, handedOn);
            // A 10-byte report leaves the last byte of the buffer at 0, while 65 and 100 bytes
            // fill it to the end. The returned size can therefore be larger than the buffer and
            // must not be used as the number of bytes stored there.
            QCOMPARE(buffer[TOVREL_HID_REPORT_SIZE - 1], uint8_t(size >= TOVREL_HID_REPORT_SIZE ? 0x20 : 0));
            QCOMPARE(buffer[0], uint8_t(0x20));
        } else {
            // The empty report was never returned, so the first non-zero read is already the good
            // one.
            QCOMPARE(first, TOVREL_HID_REPORT_SIZE);
            QCOMPARE(buffer[1], uint8_t(p::in::HostKey));
        }
        // The good report is looked for only when an odd one was read first; in the empty case it
        // has already been consumed above.
        int lastRead = 0;
        if (handedOn > 0)
            QCOMPARE(HidTestClient::readKind(handle, p::in::HostKey, 3000, &lastRead).size(), 64);
        QCOMPARE(CTovrelHid_Close(handle), 0);
    }

    void badArgumentsFailWithoutHarm_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing hidraw node") << QStringLiteral("/dev/hidraw-none");
        QTest::newRow("missing socket") << QStringLiteral("virtual:/nonexistent/kbd-1209-0001-x.sock");
        // Linux limits a Unix socket path to 108 bytes, so this one of 201 characters cannot fit
        // into the address structure.
        QTest::newRow("socket path too long") << QStringLiteral("virtual:/") + QString(200, QLatin1Char('a'));
        QTest::newRow("empty") << QString();
    }

    // Opening reports failure as 0 and the identity query as false, so callers cannot test both in
    // the same way.
    void badArgumentsFailWithoutHarm()
    {
        QFETCH(QString, path);
        QCOMPARE(CTovrelHid_OpenPath(path.toLatin1().constData()), 0);
        hidInfoStu info{};
        firmwareInfoStu firmware{};
        QVERIFY(!CTovrelHid_GetHidAndFirmwareInfoStu(path.toLatin1().constData(), &info, &firmware));
    }

    // Most integer calls here answer -1 on failure, but opening answers 0. That works because 0 is
    // not a handle, which the failing close of 0 confirms; 12345 stands for a number that no open
    // call returned.
    void unknownHandlesAndNullPointersFail()
    {
        unsigned char buffer[TOVREL_HID_REPORT_SIZE] = {};
        QCOMPARE(CTovrelHid_OpenPath(nullptr), 0);
        QCOMPARE(CTovrelHid_HidReadBuff(12345, buffer), -1);
        QCOMPARE(CTovrelHid_HidWriteBuff(12345, buffer, "none"), -1);
        QCOMPARE(CTovrelHid_SetNonblocking(12345, 1), -1);
        QCOMPARE(CTovrelHid_Close(0), -1);
        QCOMPARE(CTovrelHid_GetHidInfoList(nullptr), -1);
        QCOMPARE(CTovrelHid_GetSupportInfoList(nullptr), -1);
        QCOMPARE(CTovrelHid_GetHidInfoStuMapList(nullptr), -1);
        QVERIFY(!CTovrelHid_GetHidAndFirmwareInfoStu(nullptr, nullptr, nullptr));
        QCOMPARE(CTovrelHid_highPrecisionTimerInit(nullptr), -1);
    }

    void blockingReadGivesUpWhenNothingComes()
    {
        VirtualKeyboardProcess *keyboard = startKeyboard(QStringLiteral("TK104"), QString());
        QVERIFY(keyboard && keyboard->dropAnswers(-1));
        // SetNonblocking is not called on this handle, so the read below runs in the mode a newly
        // opened handle starts with.
        const int handle = CTovrelHid_OpenPath(keyboard->devicePath().toLatin1().constData());
        QVERIFY(handle != 0);
        // No answer is coming and the status report is a second away at most; a blocking read returns
        // either way instead of hanging.
        unsigned char buffer[TOVREL_HID_REPORT_SIZE];
        const int result = CTovrelHid_HidReadBuff(handle, buffer);
        QVERIFY(result == 0 || result == TOVREL_HID_REPORT_SIZE);
        QCOMPARE(CTovrelHid_Close(handle), 0);
    }

    void pacingTimerWaitsAtLeastItsPeriodAndSurvivesStop()
    {
        // Initialisation fills the structure through a pointer; the later calls take it by value.
        highPrecisionTimerStu timer{};
        QCOMPARE(CTovrelHid_highPrecisionTimerInit(&timer), 0);
        QCOMPARE(CTovrelHid_highPrecisionTimerStart(timer), 0);
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 5; ++i)
            CTovrelHid_highPrecisionTimerRuning(2000, timer);
        // The periods are in microseconds: five waits of 2000 make 10,000,000 ns, and one period
        // less leaves 8,000,000 ns. The allowance is needed because the timer starts before the
        // clock, so part of the first period may already have passed.
        QVERIFY(clock.nsecsElapsed() >= 5 * 2000 * 1000LL - 2000 * 1000LL);
        QCOMPARE(CTovrelHid_highPrecisionTimerStop(timer), 0);
        // A stopped (or never started) timer still waits a plain period instead of returning at once.
        clock.restart();
        CTovrelHid_highPrecisionTimerRuning(1000, timer);
        // No allowance here: with the timer stopped there is no period already under way, so the
        // full 1,000,000 ns must pass.
        QVERIFY(clock.nsecsElapsed() >= 1000 * 1000LL);
    }
};

// The class is declared in a source file with Q_OBJECT, so the generated moc code has to be
// included after it.
TOVREL_TEST_MAIN(TestSdkDevices)
#include "tst_sdkdevices.moc"
