#include "largeststore.h"
#include "storefixture.h"
#include "testenvironment.h"
#include "testmain.h"
#include "tovreldatafile.h"
#include "tovrelstorelimits.h"
#include "tovrelxml.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

// What the program writes it reads back: the largest file of each store its pages can make is read back
// whole, below the bound counted for it and the bound of every read. Past that bound a file is none of
// the program's: one look at its size refuses it, and a change that would make one is not written.
namespace {

namespace L = tovrel::storelimits;
using largeststore::Kind;

// Bytes this process has read through read() and its kin so far.
qint64 bytesReadSoFar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

// A file of `bytes` zero bytes that takes no room on the disk.
bool makeSparse(const QByteArray &path, qint64 bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const bool made = fd >= 0 && ::ftruncate(fd, off_t(bytes)) == 0;
    if (fd >= 0)
        ::close(fd);
    return made;
}

QByteArray dataFolderPath(const QString &fileName)
{
    return QFile::encodeName(tovrel::test::makeScratchDir(QStringLiteral("data")) + QLatin1Char('/') +
                             fileName);
}
} // namespace

Q_DECLARE_METATYPE(largeststore::Kind)

class TestStoreLimits : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        CTovrelXML_Init();
        // The store's files lie below a data folder, as the program keeps them: every rule of its files
        // holds.
        tovrel::sdk::DataFile::setFolders({QFile::encodeName(tovrel::test::testHome()).toStdString()});
    }

    // The largest profile file, the largest of all, is also counted closely: the pages come within a tenth of
    // it (a bound far above what is made would let larger hostile files be read).
    void theLargestStoreOfEachKindIsReadBackWhole_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<qint64>("counted");
        QTest::addColumn<bool>("closely");
        QTest::newRow("profile file") << Kind::ProfileFile << qint64(L::profileFileBytes) << true;
        QTest::newRow("macro store") << Kind::MacroStore << qint64(L::macroStoreBytes) << false;
        QTest::newRow("advanced-key store")
            << Kind::AdvancedKeyStore << qint64(L::advancedKeyStoreBytes) << false;
        QTest::newRow("SnapTap store") << Kind::SnapTapStore << qint64(L::snapTapStoreBytes) << false;
        QTest::newRow("trigger store") << Kind::TriggerStore << qint64(L::triggerStoreBytes) << false;
    }

    void theLargestStoreOfEachKindIsReadBackWhole()
    {
        QFETCH(Kind, kind);
        QFETCH(qint64, counted);
        QFETCH(bool, closely);
        const QByteArray path = dataFolderPath(QStringLiteral("store.xml"));
        QCOMPARE(largeststore::make(kind, path), 0);
        const qint64 size = QFileInfo(QFile::decodeName(path)).size();
        qInfo("%s: %lld bytes made, %lld counted, %lld read at most", QTest::currentDataTag(), size, counted,
              qint64(L::mostBytesRead));
        QVERIFY2(size <= counted, "the file is larger than counted for it");
        if (closely) {
            QVERIFY2(size * 10 >= counted * 9, "the file is counted far larger than it is made");
            QCOMPARE(counted, qint64(L::largestStoreFileBytes));
        }
        QVERIFY(counted <= qint64(L::largestStoreFileBytes));
        QVERIFY(qint64(L::largestStoreFileBytes) < qint64(L::mostBytesRead));
        // Read from the disk, as the next start reads it.
        storetest::touchLater(path);
        QCOMPARE(CTovrelXML_GetReadError(path.constData()), 0);
        const QStringList differences = largeststore::differences(kind, path);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.mid(0, 8).join(QStringLiteral("; "))));
    }

    // A file up to the bound is read; one byte more is refused after one look at its size, left as it is,
    // and told as larger than any file the program writes.
    void aFilePastTheBoundIsRefusedAfterOneLook_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("refused");
        QTest::newRow("at the bound") << qint64(L::mostBytesRead) << false;
        QTest::newRow("a byte past it") << qint64(L::mostBytesRead) + 1 << true;
        QTest::newRow("2 GB") << qint64(2) * 1024 * 1024 * 1024 << true;
    }

    void aFilePastTheBoundIsRefusedAfterOneLook()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, refused);
        const QByteArray path = dataFolderPath(QStringLiteral("appProfile_Default.xml"));
        QVERIFY(makeSparse(path, bytes));
        const qint64 before = bytesReadSoFar();
        std::vector<profileNodeItem> profiles;
        CTovrelXML_SelectProFileAllNodes(path.constData(), &profiles);
        const qint64 read = bytesReadSoFar() - before;
        QVERIFY(profiles.empty());
        QCOMPARE(CTovrelXML_GetReadError(path.constData()), refused ? EOVERFLOW : 0);
        if (refused)
            QVERIFY2(read < 64 * 1024, qPrintable(QStringLiteral("%1 bytes read").arg(read)));
        else
            QVERIFY2(read >= bytes, qPrintable(QStringLiteral("%1 bytes read").arg(read)));
        // A change is not written over it.
        QVERIFY(!CTovrelXML_CreateProFileXmlParentNode(path.constData(), "1", "Profile1", 0) || !refused);
        if (refused) {
            QCOMPARE(CTovrelXML_GetLastWriteError(), EOVERFLOW);
            QCOMPARE(QFileInfo(QFile::decodeName(path)).size(), bytes);
            QVERIFY(!QFileInfo::exists(QFile::decodeName(path) + QStringLiteral(".corrupt")));
        }
    }

    // A change that would make a file larger than any read is not written: the file keeps what it held and
    // reads as before, and the caller hears why.
    void aChangePastTheBoundIsNotWritten()
    {
        const QByteArray path = dataFolderPath(QStringLiteral("appMacro.xml"));
        QVERIFY(CTovrelXML_CreateXMLFile(path.constData()));
        QVERIFY(CTovrelXML_CreateMacroXmlParentNode(path.constData(), "1", "Macro1"));
        const QByteArray held = storetest::fileBytes(path);
        const std::string name(L::mostBytesRead, 'M');
        QVERIFY(!CTovrelXML_CreateMacroXmlParentNode(path.constData(), "2", name.c_str()));
        QCOMPARE(CTovrelXML_GetLastWriteError(), tovrel::sdk::DataFile::tooLarge);
        QCOMPARE(storetest::fileBytes(path), held);
        std::vector<macroNodeInfo> macros;
        QVERIFY(CTovrelXML_SelectMacroAllNodes(path.constData(), &macros));
        QCOMPARE(int(macros.size()), 1);
        QCOMPARE(QByteArray::fromStdString(macros.front().name), QByteArray("Macro1"));
        // The next change that fits is written.
        QVERIFY(CTovrelXML_CreateMacroXmlParentNode(path.constData(), "2", "Macro2"));
    }
};

TOVREL_TEST_MAIN(TestStoreLimits)
#include "tst_storelimits.moc"
