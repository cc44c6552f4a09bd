#include "comparelists.h"
#include "fulldisk.h"
#include "renamecounter.h"
#include "storefixture.h"
#include "testmain.h"
#include "tovrelstorechanges.h"
#include "tovrelstoreflush.h"
#include "wait.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>
#include <atomic>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <vector>

using namespace storetest;

namespace {
// Three store files of one new folder, their renames counted: a profile file, a trigger store and a macro
// file, as a keyboard's first opening writes them.
struct ThreeNewStoreFiles
{
    explicit ThreeNewStoreFiles(const QString &name)
        : folder(tovrel::test::makeScratchDir(name))
        , profiles(QFile::encodeName(folder + QStringLiteral("/appProfile_Default.xml")))
        , triggers(QFile::encodeName(folder + QStringLiteral("/MagneticAxisTriggerData.xml")))
        , macros(QFile::encodeName(folder + QStringLiteral("/appMacro.xml")))
        , counter(folder)
    {
    }

    // Each of the three was written once, and the trigger store holds the two keys it was given.
    void checkWrittenOnceWithTwoTriggerKeys()
    {
        const QMap<QString, int> once{{QStringLiteral("appProfile_Default.xml"), 1},
                                      {QStringLiteral("MagneticAxisTriggerData.xml"), 1},
                                      {QStringLiteral("appMacro.xml"), 1}};
        QCOMPARE(counter.renames(), once);
        touchLater(triggers);
        std::list<axisTriggerKeyData> stored;
        QVERIFY(CTovrelXML_AxisTriggerData_SelectAllKeysDataInfo(triggers.constData(), "1", &stored));
        QCOMPARE(int(stored.size()), 2);
    }

    const QString folder;
    const QByteArray profiles;
    const QByteArray triggers;
    const QByteArray macros;
    tovrel::test::RenameCounter counter;
};
} // namespace

// The store on disk: a damaged file is kept aside instead of lost, a change by another process is seen
// although the file is cached, and a writer killed mid-write never leaves a half-written file.
class TestStoreDisk : public QObject
{
    Q_OBJECT

private:
    static QStringList leftovers(const QByteArray &path)
    {
        const QFileInfo info(QString::fromLocal8Bit(path));
        return info.dir().entryList({info.fileName() + QStringLiteral(".tmp-*")}, QDir::Files | QDir::Hidden);
    }

    // Every key of profile 1 holds one complete value as the writer wrote it.
    static bool holdsCompleteValues(const QByteArray &path, int &keys)
    {
        static const QRegularExpression complete(QStringLiteral("^v\\d+:x{4000}:end$"));
        std::list<std::string> codes;
        if (!CTovrelXML_ProFileKeyInfoSelectAll(path.constData(), "1", &codes))
            return false;
        keys = int(codes.size());
        for (const std::string &code : codes) {
            keyOperateInfo info = presetKeyRecord();
            if (!CTovrelXML_SelectProFileKeyOperateInfo(path.constData(), "1", code.c_str(), &info) ||
                !complete.match(QString::fromUtf8(info.value)).hasMatch())
                return false;
        }
        return true;
    }

private slots:
    void damagedFileIsReadAsEmptyAndKeptAsideOnChange_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("cut short") << QByteArray(
            "<?xml version=\"1.0\"?>\n<tovrelStore format=\"1\" currentProfile=\"1\">\n"
            "  <profile index=\"1\" name=\"Profile1\">\n    <key code=\"4\" na");
        QTest::newRow("garbage") << QByteArray("\0\0\0\x17\xff\xfe garbage", 15);
        QTest::newRow("foreign root") << QByteArray("<html><body>not a store</body></html>");
        QTest::newRow("empty") << QByteArray();
    }

    void damagedFileIsReadAsEmptyAndKeptAsideOnChange()
    {
        QFETCH(QByteArray, bytes);
        const QByteArray path = profileFile();
        CTovrelXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", "4", "A", "0", "1", "1", "5");
        QVERIFY(writeFile(path, bytes));
        touchLater(path);

        std::vector<profileNodeItem> profiles;
        QVERIFY(!CTovrelXML_SelectProFileAllNodes(path.constData(), &profiles));
        QVERIFY(profiles.empty());
        QCOMPARE(CTovrelXML_GetCreateXMLFileProfileIndex(path.constData()), -1);
        keyOperateInfo info = presetKeyRecord();
        QVERIFY(!CTovrelXML_SelectProFileKeyOperateInfo(path.constData(), "1", "4", &info));
        QCOMPARE(fileBytes(path), bytes); // reading alone changes nothing on disk

        QVERIFY(CTovrelXML_CreateXMLFile(path.constData()));
        QVERIFY(CTovrelXML_CreateProFileXmlParentNode(path.constData(), "1", "Profile1", 0));
        QCOMPARE(fileBytes(path + ".corrupt"), bytes);
        QVERIFY(CTovrelXML_SelectProFileAllNodes(path.constData(), &profiles));
        QCOMPARE(int(profiles.size()), 1);

        QVERIFY(writeFile(path, bytes)); // damaged again: the first copy aside stays
        touchLater(path);
        QVERIFY(CTovrelXML_ModifyXMLFileProfileIndex(path.constData(), 1));
        QCOMPARE(fileBytes(path + ".corrupt.2"), bytes);
        QCOMPARE(fileBytes(path + ".corrupt"), bytes);
    }

    // Text-key contents, macros and profile names are the user's own: a new file gets what the user's
    // umask allows, a replaced file keeps the mode it had.
    void fileModeFollowsTheUmaskAndTheReplacedFile_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("modeBefore"); // 0: the file is new
        QTest::addColumn<int>("modeAfter");
        QTest::newRow("new, umask 077") << 077 << 0 << 0600;
        QTest::newRow("new, umask 022") << 022 << 0 << 0644;
        QTest::newRow("new, umask 027") << 027 << 0 << 0640;
        QTest::newRow("replaced 0640, umask 022") << 022 << 0640 << 0640;
        QTest::newRow("replaced 0600, umask 000") << 0 << 0600 << 0600;
    }

    void fileModeFollowsTheUmaskAndTheReplacedFile()
    {
        QFETCH(int, mask);
        QFETCH(int, modeBefore);
        QFETCH(int, modeAfter);
        const QByteArray path = freshPath(QStringLiteral("appProfile_Default.xml"));
        const mode_t previousMask = ::umask(static_cast<mode_t>(mask));
        if (modeBefore != 0) {
            QVERIFY(CTovrelXML_CreateXMLFile(path.constData()));
            QCOMPARE(::chmod(path.constData(), static_cast<mode_t>(modeBefore)), 0);
            touchLater(path);
        }
        const bool written = CTovrelXML_CreateProFileXmlParentNode(path.constData(), "1", "Profile1", 0);
        ::umask(previousMask);
        QVERIFY(written);
        struct stat info
        {
        };
        QCOMPARE(::stat(path.constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 07777), modeAfter);
    }

    // A store call that puts back what the file already holds (the program stores its defaults again at
    // every start) leaves the file alone: no new file renamed into place and no wait for the disk, whether
    // the file is still cached or read again from the disk, as by the program's next start. A real change
    // after it is written as always.
    void storingWhatTheFileHoldsWritesNothing_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<bool>("readAgain");
        const char *names[] = {"key function", "sleep times", "trigger records"};
        for (int call = 0; call < 3; ++call) {
            QTest::addRow("%s, cached", names[call]) << call << false;
            QTest::addRow("%s, read again", names[call]) << call << true;
        }
    }

    void storingWhatTheFileHoldsWritesNothing()
    {
        QFETCH(int, call);
        QFETCH(bool, readAgain);
        const QByteArray path = profileFile();
        const auto store = [&](int value) {
            switch (call) {
            case 0:
                return CTovrelXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", "4", "A", "0", "1",
                                                                 "1", std::to_string(value).c_str());
            case 1:
                return CTovrelXML_SetProFileIntoSleepTimeInfo(path.constData(), "1", value * 30, value);
            default:
                return CTovrelXML_AxisTriggerData_AddDataInfoItem(
                    path.constData(), {{4, 1, 2, 0, value, value, 1, 1}, {5, 1, 3, 0, value, value, 1, 1}},
                    "1");
            }
        };
        const auto identity = [&] {
            struct stat info
            {
            };
            ::stat(path.constData(), &info);
            return std::make_pair(info.st_ino, info.st_mtim.tv_nsec + 1000000000LL * info.st_mtim.tv_sec);
        };
        QVERIFY(store(20));
        if (readAgain)
            touchLater(path);
        const auto before = identity();
        const QByteArray bytes = fileBytes(path);
        static std::atomic<int> flushes;
        flushes = 0;
        tovrel::setStoreFlushObserver([](const char *) { ++flushes; });
        const bool storedAgain = store(20);
        tovrel::setStoreFlushObserver(nullptr);
        QVERIFY(storedAgain);
        QCOMPARE(identity(), before);
        QCOMPARE(fileBytes(path), bytes);
        QCOMPARE(flushes.load(), 0);

        QVERIFY(store(30));
        QVERIFY(identity() != before);
        QVERIFY(fileBytes(path) != bytes);
    }

    // A batch (a keyboard seen for the first time gets dozens of default records) writes each file it
    // changed once, as it ends, with all its changes; until then every call sees them and the disk keeps
    // what it held. Ended early, as by the end of the program, it writes what it holds at once.
    void aBatchWritesEachChangedFileOnceAsItEnds_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("nested");
        QTest::addColumn<bool>("endedEarly");
        QTest::newRow("new files") << false << false << false;
        QTest::newRow("files that exist") << true << false << false;
        QTest::newRow("an inner batch ends first") << false << true << false;
        QTest::newRow("the program ends inside the batch") << true << false << true;
    }
    void aBatchWritesEachChangedFileOnceAsItEnds()
    {
        QFETCH(bool, existing);
        QFETCH(bool, nested);
        QFETCH(bool, endedEarly);
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("batch"));
        const QByteArray profiles = QFile::encodeName(folder + QStringLiteral("/appProfile_Default.xml"));
        const QByteArray triggers = QFile::encodeName(folder + QStringLiteral("/MagneticAxisTriggerData.xml"));
        if (existing) {
            QVERIFY(CTovrelXML_CreateXMLFile(profiles.constData()));
            QVERIFY(CTovrelXML_CreateXMLFile(triggers.constData()));
        }
        const QByteArray profilesBefore = fileBytes(profiles);
        const QByteArray triggersBefore = fileBytes(triggers);
        tovrel::test::RenameCounter counter(folder);
        QVERIFY(counter.isWatching());
        {
            const tovrel::StoreFlushBatch batch;
            {
                std::unique_ptr<tovrel::StoreFlushBatch> inner(nested ? new tovrel::StoreFlushBatch : nullptr);
                QVERIFY(CTovrelXML_CreateXMLFile(profiles.constData()));
                QVERIFY(CTovrelXML_CreateProFileXmlParentNode(profiles.constData(), "1", "Profile1", 0));
                QVERIFY(CTovrelXML_ModifyXMLFileProfileIndex(profiles.constData(), 1));
                for (int key = 4; key < 40; ++key)
                    QVERIFY(CTovrelXML_AddProFileMacroWithKeyInfoItem(
                        profiles.constData(), "1", std::to_string(key).c_str(), "K", "0", "1", "1",
                        std::to_string(key + 1).c_str()));
                for (int key = 4; key < 16; ++key)
                    QVERIFY(CTovrelXML_AxisTriggerData_AddDataInfoItem(
                        triggers.constData(), {{key, 1, 2, 0, 20, 20, 1, 1}}, "1"));
            }
            // Seen by every call, also from another thread, before the disk has any of it.
            QCOMPARE(text(readKey(profiles, "1", "39").value), std::string("40"));
            std::string fromElsewhere;
            std::thread([&] { fromElsewhere = text(readKey(profiles, "1", "20").value); }).join();
            QCOMPARE(fromElsewhere, std::string("21"));
            QVERIFY(tovrel::storeFileExists(profiles.constData()));
            QVERIFY(tovrel::storeFileExists(triggers.constData()));
            QCOMPARE(fileBytes(profiles), profilesBefore);
            QCOMPARE(fileBytes(triggers), triggersBefore);
            if (endedEarly) {
                QVERIFY(tovrel::writeHeldStoreFiles());
                QVERIFY(fileBytes(profiles) != profilesBefore);
                QVERIFY(CTovrelXML_ModifyXMLFileProfileIndex(profiles.constData(), 1)); // nothing new
            }
        }
        const QMap<QString, int> once{{QStringLiteral("appProfile_Default.xml"), 1},
                                      {QStringLiteral("MagneticAxisTriggerData.xml"), 1}};
        QCOMPARE(counter.renames(), once);
        // What the disk holds now is all of it, read afresh as by the next start.
        touchLater(profiles);
        touchLater(triggers);
        for (int key = 4; key < 40; ++key)
            QCOMPARE(text(readKey(profiles, "1", std::to_string(key).c_str()).value), std::to_string(key + 1));
        std::list<axisTriggerKeyData> stored;
        QVERIFY(CTovrelXML_AxisTriggerData_SelectAllKeysDataInfo(triggers.constData(), "1", &stored));
        QCOMPARE(int(stored.size()), 12);
    }

    // A wait inside a batch pauses it: a change made meanwhile (the user's, while a keyboard is opened) is on
    // the disk when the call returns, with whatever the batch held of that file; what the batch held of
    // other files stays held until it ends, and a batch begun during the pause ends on its own.
    void aPauseWritesChangesAtOnceAndKeepsWhatTheBatchHeld()
    {
        ThreeNewStoreFiles files(QStringLiteral("pause"));
        QVERIFY(files.counter.isWatching());
        const QByteArray &profiles = files.profiles;
        const QByteArray &triggers = files.triggers;
        const QByteArray &macros = files.macros;
        {
            tovrel::StoreFlushBatch batch;
            QVERIFY(tovrel::isStoreWriteHeld());
            QVERIFY(CTovrelXML_CreateProFileXmlParentNode(profiles.constData(), "1", "Profile1", 0));
            QVERIFY(CTovrelXML_AxisTriggerData_AddDataInfoItem(triggers.constData(), {{4, 1, 2, 0, 20, 20, 1, 1}}, "1"));
            {
                const tovrel::StoreFlushPause pause;
                QVERIFY(!tovrel::isStoreWriteHeld());
                QVERIFY(CTovrelXML_CreateProFileXmlParentNode(profiles.constData(), "2", "Profile2", 0));
                QVERIFY(fileBytes(profiles).contains("Profile1"));
                QVERIFY(fileBytes(profiles).contains("Profile2"));
                QVERIFY(fileBytes(triggers).isEmpty());
                {
                    tovrel::StoreFlushBatch during;
                    QVERIFY(tovrel::isStoreWriteHeld());
                    QVERIFY(CTovrelXML_CreateXMLFile(macros.constData()));
                    QVERIFY(fileBytes(macros).isEmpty());
                    QCOMPARE(during.end(), 0);
                }
                QVERIFY(!fileBytes(macros).isEmpty());
                QVERIFY(fileBytes(triggers).isEmpty());
            }
            QVERIFY(tovrel::isStoreWriteHeld());
            QVERIFY(CTovrelXML_AxisTriggerData_AddDataInfoItem(triggers.constData(), {{5, 1, 3, 0, 30, 30, 1, 1}}, "1"));
            QVERIFY(fileBytes(triggers).isEmpty());
            QCOMPARE(batch.end(), 0);
            QCOMPARE(batch.end(), 0);
            QVERIFY(!tovrel::isStoreWriteHeld());
        }
        files.checkWrittenOnceWithTwoTriggerKeys();
    }

    // A run of steps with waits in between (a keyboard opened as it answers) holds what its steps change and
    // writes each file once as it ends; a change made between the steps goes to the disk at once, with what
    // the run held of that file, and a batch inside a step belongs to the run.
    void aRunHoldsItsStepsOnlyAndWritesEachFileOnce()
    {
        ThreeNewStoreFiles files(QStringLiteral("run"));
        QVERIFY(files.counter.isWatching());
        const QByteArray &profiles = files.profiles;
        const QByteArray &triggers = files.triggers;
        const QByteArray &macros = files.macros;
        {
            tovrel::StoreFlushRun run;
            QVERIFY(!tovrel::isStoreWriteHeld());
            {
                const tovrel::StoreFlushRun::Step step(run);
                QVERIFY(tovrel::isStoreWriteHeld());
                QVERIFY(CTovrelXML_CreateProFileXmlParentNode(profiles.constData(), "1", "Profile1", 0));
                tovrel::StoreFlushBatch inner;
                QVERIFY(CTovrelXML_AxisTriggerData_AddDataInfoItem(triggers.constData(), {{4, 1, 2, 0, 20, 20, 1, 1}}, "1"));
                QCOMPARE(inner.end(), 0);
            }
            // Between the steps: the user's changes.
            QVERIFY(!tovrel::isStoreWriteHeld());
            QVERIFY(fileBytes(profiles).isEmpty());
            QVERIFY(fileBytes(triggers).isEmpty());
            QVERIFY(CTovrelXML_CreateXMLFile(macros.constData()));
            QVERIFY(!fileBytes(macros).isEmpty());
            QVERIFY(CTovrelXML_CreateProFileXmlParentNode(profiles.constData(), "2", "Profile2", 0));
            QVERIFY(fileBytes(profiles).contains("Profile1"));
            QVERIFY(fileBytes(profiles).contains("Profile2"));
            {
                const tovrel::StoreFlushRun::Step step(run);
                QVERIFY(CTovrelXML_AxisTriggerData_AddDataInfoItem(triggers.constData(), {{5, 1, 3, 0, 30, 30, 1, 1}}, "1"));
                // Ending inside a step ends nothing.
                QCOMPARE(run.end(), 0);
            }
            QVERIFY(fileBytes(triggers).isEmpty());
            QCOMPARE(run.end(), 0);
            QVERIFY(!fileBytes(triggers).isEmpty());
            // A step of a run that has ended holds nothing.
            const tovrel::StoreFlushRun::Step late(run);
            QVERIFY(!tovrel::isStoreWriteHeld());
        }
        files.checkWrittenOnceWithTwoTriggerKeys();
    }

    // The held writes that fail as the batch ends are told to whoever ends it, with the cause; the store
    // then answers from the disk, not from what it could not write.
    void aBatchTellsTheWriteThatFailedAsItEnded()
    {
        const QByteArray fresh = freshPath();
        const QByteArray existing = profileFile();
        const QByteArray existingBefore = fileBytes(existing);
        int error = 0;
        {
            tovrel::StoreFlushBatch batch;
            QVERIFY(CTovrelXML_CreateProFileXmlParentNode(fresh.constData(), "1", "Profile1", 0));
            QVERIFY(CTovrelXML_CreateProFileXmlParentNode(existing.constData(), "2", "Profile2", 0));
            tovrel::test::FullDisk full;
            QVERIFY(full.limited());
            error = batch.end();
        }
        QCOMPARE(error, EFBIG);
        QVERIFY(!tovrel::storeFileExists(fresh.constData()));
        QCOMPARE(fileBytes(existing), existingBefore);
        QVERIFY(!CTovrelXML_IsExistenceSelectProfileNode(existing.constData(), "2"));
        QVERIFY(CTovrelXML_IsExistenceSelectProfileNode(existing.constData(), "1"));
    }

    // A batch whose changes come to what the file holds writes nothing; a batch that changed nothing
    // leaves a missing file missing.
    void aBatchThatChangesNothingWritesNothing()
    {
        const QByteArray path = profileFile();
        QVERIFY(CTovrelXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", "4", "A", "0", "1", "1", "5"));
        const QByteArray missing = freshPath();
        tovrel::test::RenameCounter counter(QFileInfo(QFile::decodeName(path)).path());
        {
            const tovrel::StoreFlushBatch batch;
            QVERIFY(CTovrelXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", "4", "A", "0", "1", "1", "6"));
            QVERIFY(CTovrelXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", "4", "A", "0", "1", "1", "5"));
            QCOMPARE(CTovrelXML_GetCreateXMLFileProfileIndex(missing.constData()), -1);
        }
        QVERIFY(counter.isWatching());
        QCOMPARE(counter.renames(), (QMap<QString, int>()));
        QVERIFY(!tovrel::storeFileExists(missing.constData()));
    }

    void changeByAnotherWriterIsSeenThroughTheCache()
    {
        const QByteArray path = profileFile();
        const QByteArray other = profileFile();
        CTovrelXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", "4", "A", "0", "1", "1", "5");
        CTovrelXML_AddProFileMacroWithKeyInfoItem(other.constData(), "1", "4", "A", "0", "1", "1", "77");
        keyOperateInfo info = presetKeyRecord();
        QVERIFY(CTovrelXML_SelectProFileKeyOperateInfo(path.constData(), "1", "4", &info));
        QCOMPARE(text(info.value), std::string("5"));
        // Another program puts its own version in place the way we do, by renaming over the file.
        QVERIFY(QFile::remove(QString::fromLocal8Bit(path)));
        QVERIFY(QFile::rename(QString::fromLocal8Bit(other), QString::fromLocal8Bit(path)));
        QVERIFY(CTovrelXML_SelectProFileKeyOperateInfo(path.constData(), "1", "4", &info));
        QCOMPARE(text(info.value), std::string("77"));
    }

    // What a reader keeps (a key's tip text) holds while the count stays: it grows with every change made
    // through the store, held by a batch or written, and with a change by another writer once a read sees
    // it; reads of an unchanged file and changes that change nothing leave it.
    void changeCountGrowsWithWhatTheFilesHold()
    {
        const QByteArray path = profileFile();
        const QByteArray other = profileFile();
        CTovrelXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", "4", "A", "0", "1", "1", "5");
        CTovrelXML_AddProFileMacroWithKeyInfoItem(other.constData(), "1", "4", "A", "0", "1", "1", "77");
        readKey(path, "1", "4");
        std::uint64_t count = tovrel::storeChangeCount();
        for (int i = 0; i < 3; ++i)
            readKey(path, "1", "4");
        QVERIFY(CTovrelXML_DeleteProFileMacroWithKeyInfoItem(path.constData(), "1", "9", "I")); // not held
        QCOMPARE(tovrel::storeChangeCount(), count);

        QVERIFY(CTovrelXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", "5", "B", "0", "1", "1", "6"));
        QVERIFY(tovrel::storeChangeCount() > count);
        count = tovrel::storeChangeCount();
        {
            tovrel::StoreFlushBatch batch;
            QVERIFY(CTovrelXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", "6", "C", "0", "1", "1", "7"));
            QVERIFY(tovrel::storeChangeCount() > count);
        }
        count = tovrel::storeChangeCount();

        QVERIFY(QFile::remove(QString::fromLocal8Bit(path)));
        QVERIFY(QFile::rename(QString::fromLocal8Bit(other), QString::fromLocal8Bit(path)));
        QCOMPARE(text(readKey(path, "1", "4").value), std::string("77"));
        QVERIFY(tovrel::storeChangeCount() > count);
    }

    void readerOnAnotherThreadSeesWholeRecords()
    {
        const QByteArray path = profileFile();
        const std::string filler(3000, 'y');
        std::atomic<bool> writing{true};
        std::atomic<int> torn{0};
        std::thread reader([&] {
            while (writing) {
                keyOperateInfo info = presetKeyRecord();
                if (CTovrelXML_SelectProFileKeyOperateInfo(path.constData(), "1", "4", &info)) {
                    const std::string value = text(info.value);
                    if (value.size() != filler.size() + 4 || value.compare(4, std::string::npos, filler) != 0)
                        ++torn;
                }
            }
        });
        for (int i = 1000; i < 1100; ++i) {
            const std::string value = std::to_string(i) + filler;
            QVERIFY(CTovrelXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", "4", "A", "6", "1", "1",
                                                              value.c_str()));
        }
        writing = false;
        reader.join();
        QCOMPARE(torn.load(), 0);
        QCOMPARE(text(readKey(path, "1", "4").value).substr(0, 4), std::string("1099"));
    }

    void killedWriterLeavesOldOrNewCompleteFile_data()
    {
        QTest::addColumn<bool>("duringTemporary");
        QTest::newRow("after some writes") << false;
        // The temporary file exists from before the first byte is written until the rename.
        QTest::newRow("while a temporary file exists") << true;
    }

    void killedWriterLeavesOldOrNewCompleteFile()
    {
        QFETCH(bool, duringTemporary);
        const QByteArray path = profileFile();
        int lastKeys = 0;
        int killedDuringTemporary = 0;
        for (int round = 0; round < 25; ++round) {
            QProcess writer;
            writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            writer.start(QStringLiteral(STORE_WRITER),
                         {QString::fromLocal8Bit(path), QStringLiteral("100000")});
            QVERIFY(writer.waitForStarted(10000));
            // Let it finish a few writes so the kill lands at a different point of a write each round.
            const int writes = 1 + int(QRandomGenerator::global()->bounded(6));
            int seen = 0;
            QVERIFY(tovrel::test::waitUntil(
                [&] {
                    while (writer.canReadLine()) {
                        writer.readLine();
                        ++seen;
                    }
                    return seen >= writes && (!duringTemporary || !leftovers(path).isEmpty());
                },
                20000));
            writer.kill();
            QVERIFY(writer.waitForFinished(10000));
            killedDuringTemporary += leftovers(path).isEmpty() ? 0 : 1;

            int keys = 0;
            QVERIFY2(holdsCompleteValues(path, keys), qPrintable(QStringLiteral("round %1").arg(round)));
            QVERIFY(keys >= lastKeys);
            lastKeys = keys;
            QVERIFY(!QFile::exists(QString::fromLocal8Bit(path + ".corrupt")));
        }
        qInfo("killed while a temporary file existed in %d of 25 rounds", killedDuringTemporary);
        if (duringTemporary)
            QVERIFY(killedDuringTemporary > 0);

        // A writer that starts later clears what killed writers left behind.
        QProcess writer;
        writer.start(QStringLiteral(STORE_WRITER), {QString::fromLocal8Bit(path), QStringLiteral("1")});
        QVERIFY(writer.waitForFinished(10000));
        QCOMPARE(writer.exitCode(), 0);
        TOVREL_COMPARE_LISTS(leftovers(path), QStringList());
    }
};

TOVREL_TEST_MAIN(TestStoreDisk)
#include "tst_storedisk.moc"
