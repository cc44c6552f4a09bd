/*
 * Drives the FTP client, the verified download and the server probe against FTP servers started by
 * the test, and compares what arrives with files it wrote itself. initTestCase fills the served
 * folder and starts the shared server. Tests that need a rate limit, a command log or a restart
 * copy the shared options and start a server of their own on the same files. Both the served and
 * the local folder keep their content from one test to the next, so a file left by one test is
 * seen by those after it.
 */
#include "app/ddatamanager.h"
#include "ftpserverprocess.h"
#include "testmain.h"
#include "testreleasekey.h"
#include "update/curlftpclient.h"
#include "update/dftpserverprobe.h"
#include "update/dsignatureverifier.h"
#include "update/dupdatetask.h"
#include "update/dverifieddownload.h"
#include "updatetestlog.h"
#include "wait.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>

#include <thread>

using tovrel::test::FtpServerProcess;

namespace {

// QVERIFY returns from this helper only: a failed open marks the running test as failed, but the
// caller goes on.
void writeFile(const QString &path, const QByteArray &data)
{
    // QFile::open creates no folders, so parents such as "/A B" have to exist first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// A missing or unreadable file gives the same empty result as an empty one, so callers compare
// with content that is not empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A verifier that trusts this test's key.
DSignatureVerifier verifierFor(const tovrel::test::TestReleaseKey &key)
{
    const QString path = tovrel::test::makeScratchDir(QStringLiteral("key")) + QStringLiteral("/public.pem");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(key.publicPem());
    // The return statement builds the verifier before the file object is destroyed, so the
    // buffered key has to reach the disk here.
    file.close();
    return DSignatureVerifier(path);
}

// Bytes that can be made again for a comparison, so no test has to keep them. The i / 251 term
// stops a plain repeat every 256 bytes: byte 0 is 0, while byte 256 is (1792 + 1) & 0xff = 1. A
// block that is lost or written twice therefore shows up in the comparison.
QByteArray pattern(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    return data;
}

} // namespace

// The FTP client, the verified download and the server probe against a real FTP server.
class TestFtpClient : public QObject
{
    Q_OBJECT
private:
    // The folder the server hands out. Tests add files to it while the server runs, and remote
    // paths are relative to it.
    QString m_root;
    // Target folder of the downloads. It ends in a slash, because file names are appended to it
    // directly.
    QString m_local;
    FtpServerProcess m_server;
    // Filled once in initTestCase. Servers started by single tests take a copy, so they share the
    // root, the account and the refusals.
    FtpServerProcess::Options m_options;

    // Gives each caller a client of its own, so a progress handler set in one test does not reach
    // the next. The server has to be started first, since its URL goes into the client.
    CurlFtpClient client() const
    {
        return CurlFtpClient(m_options.user.toStdString(), m_options.password.toStdString(),
                             m_server.url().toStdString());
    }

private slots:
    // Qt Test runs this before the other tests and skips them if it fails, so they can rely on the
    // files and the server.
    void initTestCase()
    {
        // Installed first, so that messages from the following steps are captured as well.
        qInstallMessageHandler(updatetest::captureLog);
        DDataManager::instance();
        m_root = tovrel::test::makeScratchDir(QStringLiteral("server"));
        m_local = tovrel::test::makeScratchDir(QStringLiteral("local")) + QLatin1Char('/');
        writeFile(m_root + QStringLiteral("/pkg/a.bin"), "alpha");
        writeFile(m_root + QStringLiteral("/pkg/b.bin"), "bravo!");
        writeFile(m_root + QStringLiteral("/A B/c d.bin"), "blank names");
        // Large enough to arrive in several progress steps, to last 15 s at the limited rate, and
        // to exceed the 4096 byte bound used further down.
        writeFile(m_root + QStringLiteral("/big.bin"), pattern(300000));
        m_options.root = m_root;
        // Announced and refused: listed, signed and sized, and refused as it is fetched; or listed only.
        m_options.refusedDownloads = QStringList{QStringLiteral("refused.deb"), QStringLiteral("withheld.deb"),
                                                 QStringLiteral("withheld.deb.sig")};
        // refused.deb is not in this list, so its size can still be asked. For withheld.deb the
        // size is refused too, which leaves the listing as the sign that it exists.
        m_options.refusedSizes = QStringList{QStringLiteral("withheld.deb")};
        QVERIFY2(m_server.start(m_options), qPrintable(m_server.errorString()));
    }

    void listingGivesTheNamesWithoutLineEnds()
    {
        CurlFtpClient c = client();
        std::vector<std::string> names = c.getFileList("/pkg/");
        // The order in which the server lists the files is not part of the check.
        std::sort(names.begin(), names.end());
        QCOMPARE(names, (std::vector<std::string>{"a.bin", "b.bin"}));
        // A failed listing is empty, never the previous one.
        QVERIFY(c.getFileList("/missing/").empty());
        // An empty folder would give an empty list too; the result code tells the failure apart.
        QVERIFY(c.lastResultCode() != 0);
    }

    // Raw replies, split without a server. A carriage return left in place would become part of
    // the name, as in "a.bin\r".
    void splitListing_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("CR LF") << QByteArray("a.bin\r\nb.bin\r\n") << QStringList{"a.bin", "b.bin"};
        QTest::newRow("LF only") << QByteArray("a.bin\nb.bin\n") << QStringList{"a.bin", "b.bin"};
        QTest::newRow("last line without end") << QByteArray("a.bin\r\nb.bin") << QStringList{"a.bin", "b.bin"};
        // Splits into two empty lines, a.bin and another empty line; the empty ones must not
        // become names.
        QTest::newRow("empty lines") << QByteArray("\r\n\na.bin\r\n\r\n") << QStringList{"a.bin"};
        QTest::newRow("nothing") << QByteArray() << QStringList{};
    }
    void splitListing()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, names);
        QStringList got;
        for (const std::string &name : CurlFtpClient::splitListing(reply.toStdString()))
            got << QString::fromStdString(name);
        QCOMPARE(got, names);
    }

    // Uses a server of its own, so that its command log holds nothing but this client's requests.
    void sizeOfAFileAndOfAMissingOne()
    {
        FtpServerProcess counting;
        FtpServerProcess::Options options = m_options;
        options.logCommands = true;
        QVERIFY2(counting.start(options), qPrintable(counting.errorString()));
        CurlFtpClient c(m_options.user.toStdString(), m_options.password.toStdString(), counting.url().toStdString());
        QCOMPARE(c.getFileSize("/big.bin"), std::int64_t(300000));
        // Zero alone does not say that the file is missing, so the result code is checked next.
        QCOMPARE(c.getFileSize("/nothing.bin"), std::int64_t(0));
        QCOMPARE(c.lastResultCode(), 78); // the file is missing: not asked three times
        // The command carries the path without its leading slash. Each retry would add an equal
        // line, so a count of 1 proves there was none.
        QCOMPARE(counting.commands().count(QStringLiteral("SIZE nothing.bin")), 1);
    }

    void downloadReportsProgressToItsOwnClient()
    {
        CurlFtpClient c = client();
        // This client never transfers anything. Its handler would be called only if handlers were
        // shared between clients.
        CurlFtpClient other = client();
        QList<std::int64_t> seen;
        // No real total is negative, so a handler that is never called cannot pass the check
        // below.
        std::int64_t announced = -1;
        int otherCalls = 0;
        c.setProgressHandler([&](std::int64_t done, std::int64_t total) {
            seen << done;
            announced = total;
        });
        other.setProgressHandler([&](std::int64_t, std::int64_t) { ++otherCalls; });
        QVERIFY(c.downloadFile("/big.bin", m_local.toLocal8Bit().constData(), true));
        QCOMPARE(readFile(m_local + QStringLiteral("big.bin")), pattern(300000));
        // More than one report means that progress comes during the transfer, not just at its end.
        QVERIFY(seen.size() > 1);
        // Equal neighbours pass: the count may stand still between two reports, but must not fall.
        QVERIFY(std::is_sorted(seen.begin(), seen.end()));
        QCOMPARE(seen.last(), std::int64_t(300000));
        QCOMPARE(announced, std::int64_t(300000));
        QCOMPARE(otherCalls, 0);
        // Without progress the handler hears nothing.
        seen.clear();
        QVERIFY(c.downloadFile("/pkg/a.bin", m_local.toLocal8Bit().constData(), false));
        QVERIFY(seen.isEmpty());
        QVERIFY(updatetest::logged(QStringLiteral("successfully!")));
    }

    void blanksAreEscapedInTheRequestOnly()
    {
        CurlFtpClient c = client();
        QCOMPARE(QString::fromStdString(c.requestUrlFor("/A B/c d.bin")), m_server.url() + "/A%20B/c%20d.bin");
        QVERIFY(c.downloadFile("/A B/c d.bin", m_local.toLocal8Bit().constData(), false));
        // The local name comes from the path as given; taken from the request URL it would be
        // "c%20d.bin".
        QCOMPARE(readFile(m_local + QStringLiteral("c d.bin")), QByteArray("blank names"));
    }

    void aFailedDownloadKeepsTheOldFileAndLeavesNoPart()
    {
        // Puts a file where the download would write its result. The server has no /gone.bin, so
        // the transfer must fail.
        writeFile(m_local + QStringLiteral("gone.bin"), "old copy");
        CurlFtpClient c = client();
        QVERIFY(!c.downloadFile("/gone.bin", m_local.toLocal8Bit().constData(), false));
        QCOMPARE(readFile(m_local + QStringLiteral("gone.bin")), QByteArray("old copy"));
        QVERIFY(!QFile::exists(m_local + QStringLiteral("gone.bin.part")));
        QVERIFY(updatetest::logged(QStringLiteral("failed!")));
    }

    void namesThatAreNoPlainFileAreRefused_data()
    {
        QTest::addColumn<QString>("remote");
        QTest::newRow("trailing slash") << "/pkg/";
        QTest::newRow("blanks after the slash") << "/pkg/   ";
        QTest::newRow("parent") << "/pkg/..";
        // The dots here are part of an ordinary name and no step to the parent folder, yet the
        // name is refused as well.
        QTest::newRow("dots inside") << "/pkg/a..bin";
    }
    void namesThatAreNoPlainFileAreRefused()
    {
        QFETCH(QString, remote);
        CurlFtpClient c = client();
        QVERIFY(!c.downloadFile(remote.toLocal8Bit().constData(), m_local.toLocal8Bit().constData(), false));
        // The failed download alone would prove little, as /pkg/a..bin is not on the server
        // anyway. This asks the name rule itself.
        QVERIFY(!CurlFtpClient::isPlainFileName(CurlFtpClient::fileNameFromPath(remote.toStdString())));
    }

    void aCancelEndsARunningTransfer()
    {
        FtpServerProcess slow;
        FtpServerProcess::Options options = m_options;
        options.rateLimit = 20000; // 300 kB take 15 s
        QVERIFY2(slow.start(options), qPrintable(slow.errorString()));
        CurlFtpClient c(options.user.toStdString(), options.password.toStdString(), slow.url().toStdString());
        // Written by the handler on the transfer thread and polled on this one, hence atomic.
        std::atomic<std::int64_t> done{0};
        c.setProgressHandler([&](std::int64_t bytes, std::int64_t) { done.store(bytes); });
        // Starts as true, so only the download's own return value can make it false. It is read
        // after join(), which orders the two threads' accesses.
        bool result = true;
        QElapsedTimer timer;
        timer.start();
        std::thread transfer([&] { result = c.downloadFile("/big.bin", m_local.toLocal8Bit().constData(), true); });
        // Waits for the first bytes, so that the cancel meets a running transfer and not one still
        // connecting.
        QVERIFY(tovrel::test::waitUntil([&] { return done.load() > 0; }, 10000));
        c.cancel();
        transfer.join();
        QVERIFY(!result);
        // The whole file would take 15 s, so ending within 10 s shows that the cancel was heeded.
        QVERIFY(timer.elapsed() < 10000);
        // Only the part file is checked, because big.bin itself may still be there from the
        // progress test.
        QVERIFY(!QFile::exists(m_local + QStringLiteral("big.bin.part")));
    }

    // What the release key signed (and, for installers and packages, the published digest names) is kept;
    // everything else is refused and leaves nothing behind.
    void verifiedDownloadKeepsOnlyWhatTheReleaseKeySigned()
    {
        tovrel::test::TestReleaseKey key;
        tovrel::test::TestReleaseKey stranger;
        QVERIFY(key.isValid() && stranger.isValid());
        const DSignatureVerifier verifier = verifierFor(key);
        const QByteArray installer = pattern(5000);
        // The form sha256sum prints: digest, two blanks, name. The name "f" fits none of the
        // files, so good.deb also shows that the name is not compared.
        const QByteArray digest = QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex() + "  f\n";
        const QByteArray signature = key.sign(installer);
        struct Case
        {
            const char *name;
            QByteArray data, checksum, signature; // empty: not on the server
            DVerifiedDownload::Result result;
            // 1 MiB, far above the 5000 byte installer, so the bound matters only in the row that
            // sets its own.
            std::int64_t maxBytes = 1 << 20;
        };
        using R = DVerifiedDownload::Result;
        // The rows vary what lies beside or in good.deb. In tampered.deb the signature fits the
        // changed bytes, so only the digest can refuse it. An Ed25519 signature has 64 bytes, so
        // 63 are one short. The bound of 4999 is one byte below the installer's 5000.
        const Case cases[] = {
            {"good.deb", installer, digest, signature, R::Ok},
            {"unsigned.deb", installer, digest, {}, R::NoSignature},
            {"signed-by-another.deb", installer, digest, stranger.sign(installer), R::BadSignature},
            {"signature-of-other-bytes.deb", installer, digest, key.sign(installer + "x"), R::BadSignature},
            {"signature-cut-short.deb", installer, digest, signature.left(63), R::BadSignature},
            {"signature-file-too-large.deb", installer, digest, QByteArray(5000, 's'), R::BadSignature},
            {"tampered.deb", installer + "x", digest, key.sign(installer + "x"), R::DigestMismatch},
            {"bare.deb", installer, {}, signature, R::NoChecksum},
            {"garbled.deb", installer, "not a digest\n", signature, R::NoChecksum},
            {"larger-than-its-kind.deb", installer, digest, signature, R::TooLarge, 4999},
            {"absent.deb", {}, {}, {}, R::Missing},
            // The server hands out the signature and the size, and refuses the file itself.
            {"refused.deb", installer, digest, signature, R::Refused},
            // The server lists the file and refuses everything of it.
            {"withheld.deb", installer, digest, signature, R::Refused},
        };
        // Puts the files of all cases on the server before the first fetch. Empty content is
        // skipped instead of written as an empty file, which is how a row leaves out its
        // signature, checksum or data.
        for (const Case &test : cases) {
            const QString remote = m_root + QStringLiteral("/v/") + QLatin1String(test.name);
            for (const auto &[suffix, content] : {std::pair<QString, QByteArray>{QString(), test.data},
                                                  {QStringLiteral(".sha256"), test.checksum},
                                                  {QStringLiteral(".sig"), test.signature}})
                if (!content.isEmpty())
                    writeFile(remote + suffix, content);
        }
        // One client serves all rows, so a refused or failed fetch must not affect the next one.
        CurlFtpClient c = client();
        for (const Case &test : cases) {
            const QString local = m_local + QLatin1String(test.name);
            // The true asks for a published digest: bare.deb has none and ends as NoChecksum,
            // while image.bin below is fetched with false and accepted without one.
            const auto result = DVerifiedDownload::fetch(c, std::string("/v/") + test.name, local, false,
                                                         {test.maxBytes, true}, verifier);
            QVERIFY2(result == test.result, test.name);
            QCOMPARE(QFile::exists(local), test.result == R::Ok);
            // The suffixes of the working files; none may remain, whether the fetch succeeded or
            // not.
            for (const char *leftover : {".unverified", ".sha256", ".sig", ".part", ".unverified.part"})
                QVERIFY2(!QFile::exists(local + QLatin1String(leftover)), leftover);
        }
        QCOMPARE(readFile(m_local + QStringLiteral("good.deb")), installer);
        // A folder the server does not have holds no such file either.
        QVERIFY(DVerifiedDownload::fetch(c, "/no-such-folder/image.bin", m_local + QStringLiteral("nowhere.bin"),
                                         false, {1 << 20, false}, verifier) == R::Missing);
        // What the user is told: no such file is a fact of the server, a refusal its failure.
        QCOMPARE(DVerifiedDownload::failureOf(R::Missing, c), DUpdateFailure::Cause::NotOnServer);
        // The client's last fetch ended as Missing, yet Refused gives its own cause: the result
        // passed in decides here.
        QCOMPARE(DVerifiedDownload::failureOf(R::Refused, c), DUpdateFailure::Cause::Refused);
        // In neither case did a file arrive that could be checked, so neither counts as a failed
        // verification.
        QVERIFY(!DVerifiedDownload::isUnverified(R::Missing) && !DVerifiedDownload::isUnverified(R::Refused));

        // A firmware image has no digest beside it: the signature alone decides.
        writeFile(m_root + QStringLiteral("/v/image.bin"), installer);
        // The image has the same bytes as the installer, so the installer's signature fits it.
        writeFile(m_root + QStringLiteral("/v/image.bin.sig"), signature);
        QVERIFY(DVerifiedDownload::fetch(c, "/v/image.bin", m_local + QStringLiteral("image.bin"), false,
                                         {1 << 20, false}, verifier) == R::Ok);
        // A verifier without a key accepts nothing.
        QVERIFY(DVerifiedDownload::fetch(c, "/v/image.bin", m_local + QStringLiteral("image2.bin"), false,
                                         {1 << 20, false}, DSignatureVerifier(m_local + QStringLiteral("none.pem"))) ==
                R::BadSignature);
        // The same remote file was accepted just above; only the key differs, so the refusal comes
        // from the key.
        QVERIFY(!QFile::exists(m_local + QStringLiteral("image2.bin")));
    }

    // Every download has a bound that holds while it arrives: nothing above it is written or kept.
    void aDownloadIsCutAtItsBound()
    {
        // An earlier test may have left a full copy. A failed download keeps the old file, so the
        // check that none exists would otherwise fail.
        QFile::remove(m_local + QStringLiteral("big.bin"));
        CurlFtpClient c = client();
        QVERIFY(!c.downloadFile("/big.bin", m_local.toLocal8Bit().constData(), false, 4096));
        QVERIFY(c.lastDownloadTooLarge());
        QVERIFY(c.lastDownloadBytes() <= 4096);
        QVERIFY(!QFile::exists(m_local + QStringLiteral("big.bin")));
        QVERIFY(!QFile::exists(m_local + QStringLiteral("big.bin.part")));
        // The same client goes on with a download within its bound; a size query knows no bound.
        QVERIFY(c.downloadFile("/big.bin", m_local.toLocal8Bit().constData(), false, 300000));
        // The flag belongs to the last download and is cleared by this one. Its bound equals the
        // file size of 300000, so reaching the bound exactly is allowed.
        QVERIFY(!c.lastDownloadTooLarge());
        QCOMPARE(c.getFileSize("/big.bin"), std::int64_t(300000));

        // A listing longer than its bound is refused whole.
        const QString crowded = m_root + QStringLiteral("/crowded");
        QDir().mkpath(crowded);
        // Each name has 36 digits plus ".bin", 40 characters, and at least one more for the line
        // end. With a bound of 4000 bytes this would give 100 + 100 names and 8200 bytes or more.
        // The extra 100 make up for the rounding of the division.
        const int names = int(CurlFtpClient::maxListingBytes / 40) + 100;
        // The temporary QFile closes at the end of each pass, so the loop holds one file open at a
        // time and leaves empty files.
        for (int i = 0; i < names; ++i)
            QFile(crowded + QStringLiteral("/%1.bin").arg(i, 36, 10, QLatin1Char('0'))).open(QIODevice::WriteOnly);
        // A listing cut at the bound would look like a complete one, so no part of it is returned.
        QVERIFY(c.getFileList("/crowded/").empty());
        // Tells this refusal from a listing that failed for another reason, which is empty too.
        QVERIFY(updatetest::logged(QStringLiteral("the listing is larger than allowed")));
    }

    void parseDigest_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        // Upper case on purpose: the test expects 64 lower case letters back, so digests can be
        // compared as plain bytes.
        const QByteArray hex(64, 'A');
        QTest::newRow("sha256sum line") << hex + "  file.deb\n" << true;
        QTest::newRow("digest alone") << hex << true;
        QTest::newRow("too short") << hex.left(63) << false;
        // 65 digits must not be cut down to a digest of 64.
        QTest::newRow("too long") << hex + "0" << false;
        // The length is right and 'g' is the first letter past the hex digits, so only the check
        // of the characters can refuse this.
        QTest::newRow("not hex") << QByteArray(64, 'g') << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void parseDigest()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        const QByteArray digest = DVerifiedDownload::parseDigest(text);
        // An empty result is how parseDigest reports text without a digest.
        QCOMPARE(!digest.isEmpty(), valid);
        if (valid)
            QCOMPARE(digest, QByteArray(64, 'a'));
    }

    // The probe: which endpoint answered, with its log lines; addresses and the account stay out of the log.
    void probe_data()
    {
        QTest::addColumn<bool>("firstUp");
        QTest::addColumn<bool>("secondUp");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("first answers") << true << false << 0
                                       << QStringList{"The ftp Server Using [FTP Address 0] -> Default"};
        QTest::newRow("only the second") << false << true << 1
                                         << QStringList{"ftpTryNum: 1",
                                                        "The ftp Server Using [FTP Address Have Changed], OK"};
        // The number in ftpTryNum goes up with each endpoint that fails: none in the first row, 1
        // in the second, 1 and 2 here. 404 stands in for the index when no endpoint answers.
        QTest::newRow("none") << false << false << 404
                              << QStringList{"ftpTryNum: 1", "ftpTryNum: 2", "The ftp Server [404] 01"};
    }
    void probe()
    {
        QFETCH(bool, firstUp);
        QFETCH(bool, secondUp);
        QFETCH(int, index);
        QFETCH(QStringList, lines);
        const QByteArray up = m_server.url().toLatin1();
        const QByteArray down = FtpServerProcess::unreachableUrl().toLatin1();
        const QByteArray user = m_options.user.toLatin1();
        const QByteArray password = m_options.password.toLatin1();
        // The position in this list is the index that run() returns.
        const QList<DFtpServerProbe::Endpoint> endpoints{{firstUp ? up : down, user, password},
                                                         {secondUp ? up : down, user, password}};
        // Without this, "ftpTryNum: 1" from the previous row would satisfy the next one.
        updatetest::clearLog();
        DUpdateTask task;
        QCOMPARE(DFtpServerProbe::run(task, endpoints), index);
        for (const QString &line : lines)
            QVERIFY2(updatetest::logged(line), qPrintable(line));
        ftpServerInfo record;
        // The probe also stores its choice in the data manager; the record must agree with the
        // returned index.
        DDataManager::instance()->getFtpServerInfo(&record);
        QCOMPARE(record.serverIndex, index);
        // Both endpoints use the same URL when they are up, so the index tells which one was
        // chosen and the URL only that one was.
        QCOMPARE(QByteArray(record.url), index == 404 ? QByteArray() : up);
        for (const QString &line : updatetest::logLines()) {
            QVERIFY2(!line.contains(m_options.password), qPrintable(line));
            // The test's server runs on the loopback address, so this text in a line would mean
            // that an endpoint's address was logged.
            QVERIFY2(!line.contains(QStringLiteral("127.0.0.1")), qPrintable(line));
        }
    }

    // The test's server keeps its address between two runs: while it is stopped a client is refused there
    // and no other program can take the port, and it comes back on it.
    void aServerStartedAgainKeepsItsAddress_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("answering") << false;
        QTest::newRow("silent") << true;
    }
    void aServerStartedAgainKeepsItsAddress()
    {
        QFETCH(bool, silent);
        FtpServerProcess server;
        FtpServerProcess::Options options = m_options;
        QVERIFY2(server.start(options), qPrintable(server.errorString()));
        // Read while the server runs, to be compared after the second start.
        const int port = server.port();
        server.stop();
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, quint16(port));
        // The error must be a refusal: a timeout would mean that something still held the
        // connection attempt without answering.
        QVERIFY2(!client.waitForConnected(5000) && client.error() == QAbstractSocket::ConnectionRefusedError,
                 qPrintable(client.errorString()));
        QTcpServer other;
        // The stopped server still has to hold the port, so a second listener cannot bind it.
        QVERIFY2(!other.listen(QHostAddress::LocalHost, quint16(port)),
                 qPrintable(QStringLiteral("another program took the port %1").arg(port)));
        options.silent = silent;
        QVERIFY2(server.start(options), qPrintable(server.errorString()));
        QCOMPARE(server.port(), port);
        // The silent row ends with an accepted connection; only the answering row goes on to ask
        // for a listing.
        if (silent) {
            QTcpSocket held;
            held.connectToHost(QHostAddress::LocalHost, quint16(port));
            QVERIFY2(held.waitForConnected(5000), qPrintable(held.errorString()));
            return;
        }
        CurlFtpClient c(options.user.toStdString(), options.password.toStdString(), server.url().toStdString());
        // The two files in /pkg/ show that the restarted server serves the same folder, not merely
        // that its port is open.
        QCOMPARE(c.getFileList("/pkg/").size(), std::size_t(2));
    }

    void cleanupTestCase()
    {
        m_server.stop();
    }
};

// The .moc file included below has to follow the class: it holds the meta-object code through
// which Qt Test finds the test slots and their _data functions.
TOVREL_TEST_MAIN(TestFtpClient)
#include "tst_ftpclient.moc"
