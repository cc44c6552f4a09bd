/*
 * Feeds seeded random variations of well-formed inputs to the update code's parsers and checks,
 * and asserts what must hold of whatever they accept. Each test slot builds its own Mutator with
 * its own fixed seed, so its inputs do not depend on which other slots ran. Being refused is a
 * normal result for a listing entry, a digest or a version text, and the slot then moves on; the
 * signature slot works the other way round and demands refusal of changed bytes. Version files and
 * key files go through a scratch folder because the code under test takes a path.
 */
#include "app/ddatamanager.h"
#include "app/dversiontext.h"
#include "testmain.h"
#include "testreleasekey.h"
#include "update/curlftpclient.h"
#include "update/donlineversioncheck.h"
#include "update/dsignatureverifier.h"
#include "update/dupdatepaths.h"
#include "update/dverifieddownload.h"

#include <QDir>
#include <QFile>

#include <random>

namespace {

// Inputs per target; TOVREL_FUZZ_ITERATIONS asks for a longer run by hand.
int iterations()
{
    // An unset variable or one that is not a number reads as 0, so these fall back to 3000 just as
    // a negative value does.
    const int asked = qEnvironmentVariableIntValue("TOVREL_FUZZ_ITERATIONS");
    return asked > 0 ? asked : 3000;
}

// A deterministic mutator: the same seed gives the same inputs, so a failure names the input that made it.
class Mutator
{
public:
    explicit Mutator(std::uint32_t seed)
        : m_random(seed)
    {}

    // Works on its own copy, so the caller's seed stays intact. One to four steps are applied, and
    // they can cancel out or do nothing: the result may equal the input, which callers that expect
    // a change must check. `seeds` must not be empty, since the splice step takes an element from
    // it.
    QByteArray mutate(QByteArray data, const QList<QByteArray> &seeds)
    {
        const int steps = 1 + pick(4);
        for (int i = 0; i < steps; ++i)
            step(data, seeds);
        return data.left(64 * 1024);
    }

private:
    // Gives 0 to bound - 1. A bound of 0 or less gives 0 without drawing a number, which avoids a
    // modulo by zero.
    int pick(int bound) { return bound <= 0 ? 0 : int(m_random() % std::uint32_t(bound)); }

    void step(QByteArray &data, const QList<QByteArray> &seeds)
    {
        // The NUL token needs the explicit length: built from a literal it would be an empty
        // array. The lone \xc3 and the \xff\xfe pair are not valid UTF-8, and the long number does
        // not fit in 64 bits.
        static const QList<QByteArray> tokens{"\r\n", "\n", "[", "]", "=", "\\", "/", "..", "%", QByteArray(1, '\0'),
                                              "V_", ".", " ", "\xff\xfe", "\xc3", ";", "\"", ",", "UpgradeModel",
                                              "Model", "Version", "-1", "99999999999999999999"};
        // The position may be one past the last byte, so that insertions can also append. The
        // steps that overwrite a byte wrap it: with 5 bytes, position 5 becomes index 0. Their
        // empty checks keep that modulo from dividing by zero.
        const int at = pick(data.size() + 1);
        switch (pick(8)) {
        case 0: // flip a bit
            if (!data.isEmpty())
                data[at % data.size()] = char(data[at % data.size()] ^ (1 << pick(8)));
            break;
        case 1: // a random byte
            if (!data.isEmpty())
                data[at % data.size()] = char(pick(256));
            break;
        case 2: // insert random bytes
            // One byte value repeated 1 to 8 times, not a run of different ones.
            data.insert(at, QByteArray(1 + pick(8), char(pick(256))));
            break;
        case 3: // delete a range
            data.remove(at, 1 + pick(16));
            break;
        case 4: // insert a token of the formats
            data.insert(at, tokens.at(pick(tokens.size())));
            break;
        case 5: // repeat a range
            // Adds at most 32 * 64 = 2048 bytes. At the end of the data the range is empty and
            // nothing changes.
            data.insert(at, data.mid(at, 1 + pick(32)).repeated(1 + pick(64)));
            break;
        case 6: // splice another seed in
            // A start beyond the chosen seed's end yields nothing, which makes this step a plain
            // cut.
            data = data.left(at) + seeds.at(pick(seeds.size())).mid(pick(64));
            break;
        default: // cut
            data.truncate(at);
            break;
        }
    }

    // Every draw advances this state, so input i depends on all draws before it; to get it again,
    // run the loop from the start.
    std::mt19937 m_random;
};

// True when `name` ends up as a direct child of `folder`, judged on the text alone without
// touching the disk. `folder` must be clean and have no trailing slash. For "/tmp/package",
// "a.png" passes with 3 slashes against 2 + 1; "a/b" has 4, and "../x" becomes "/tmp/x" and loses
// the prefix.
bool staysInside(const QString &folder, const QString &name)
{
    const QString path = QDir::cleanPath(QDir(folder).filePath(name));
    return path.startsWith(folder + QLatin1Char('/')) && path.count(QLatin1Char('/')) == folder.count(QLatin1Char('/')) + 1;
}

} // namespace

// The update's inputs from the server, fed thousands of mutated forms of well-formed ones: the version
// file, folder listings, checksum and signature files, and the version texts the program is told. None
// may crash the program, and none may get past a check it should fail.
class TestUpdateFuzz : public QObject
{
    Q_OBJECT
private slots:
    void versionFile()
    {
        const QString edition = DDataManager::instance()->getEditionCode();
        // The seeds vary section order, line endings and zero padding; the last has no section for
        // this edition.
        const QList<QByteArray> seeds{
            "[" + edition.toUtf8() + "]\r\nVersion=V_2.06.04\r\n[UpgradeModel]\r\nModel=1\r\n",
            "[UpgradeModel]\nModel=0\n[" + edition.toUtf8() + "]\nVersion=V_2.6.3\n",
            "; comment\n[Other]\nVersion=V_9.99.99\n"};
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("fuzz-version"));
        Mutator mutator(1);
        const int count = iterations();
        for (int i = 0; i < count; ++i) {
            const QByteArray input = mutator.mutate(seeds.at(i % seeds.size()), seeds);
            // A fresh name each time: the settings reader keeps what it read of a path.
            const QString path = folder + QStringLiteral("/v%1.ini").arg(i);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(input);
            // Closing flushes the buffered bytes, so the reader sees the whole input.
            file.close();
            const DOnlineVersionCheck::Outcome outcome = DOnlineVersionCheck::readVersionFile(path, edition);
            // However damaged the text, a file that can be opened must count as read; only the
            // version found in it is then judged.
            QCOMPARE(outcome.status, DOnlineVersionCheck::Outcome::Read);
            if (DUpdatePaths::isVersionText(outcome.offeredVersion)) {
                QVERIFY2(staysInside(folder, DUpdatePaths::packageRoot(outcome.offeredVersion)), input.toHex().constData());
                // The result does not matter here: the call only has to cope with any text the
                // check let through.
                DVersionText::compare(outcome.offeredVersion, QStringLiteral("V_2.06.03"));
            }
            // A failed check returns from the slot earlier, so the file that caused it is not
            // removed here.
            QFile::remove(path);
        }
    }

    void listing()
    {
        const QList<QByteArray> seeds{"a.png\r\nb\r\nc.\r\n..\r\n", "de.qm\nx y.png\n", "AppDataUpdate_V_2.06.04\r\n"};
        const QString folder = QStringLiteral("/tmp/package");
        Mutator mutator(2);
        const int count = iterations();
        for (int i = 0; i < count; ++i) {
            const QByteArray input = mutator.mutate(seeds.at(i % seeds.size()), seeds);
            for (const std::string &entry : CurlFtpClient::splitListing(input.toStdString())) {
                QVERIFY(!entry.empty());
                QVERIFY(entry.find('\n') == std::string::npos);
                const QString name = QString::fromStdString(entry);
                // Whatever passes as a package file name must also pass the FTP client's own name
                // check.
                if (DUpdatePaths::isPackageFileName(name))
                    QVERIFY2(staysInside(folder, name) && CurlFtpClient::isPlainFileName(entry), input.toHex().constData());
                // c_str() ends at the first NUL byte, so the name is judged as a C interface would
                // see it, cut short if it holds one.
                if (CurlFtpClient::isPlainFileName(entry))
                    QVERIFY2(staysInside(folder, QString::fromLocal8Bit(entry.c_str())), input.toHex().constData());
            }
        }
    }

    void checksumFile()
    {
        const QByteArray digest = QByteArray(32, '\x5a').toHex();
        const QList<QByteArray> seeds{digest + "  V_2.06.04.deb\n", digest.toUpper(), digest + "\r\n"};
        Mutator mutator(3);
        const int count = iterations();
        for (int i = 0; i < count; ++i) {
            const QByteArray input = mutator.mutate(seeds.at(i % seeds.size()), seeds);
            const QByteArray parsed = DVerifiedDownload::parseDigest(input);
            // Empty means refused. An accepted digest may differ from the seed's, as changing one
            // hex digit gives another well-formed one, so only its form is checked.
            if (parsed.isEmpty())
                continue;
            QCOMPARE(parsed.size(), 64);
            QCOMPARE(parsed, parsed.toLower());
            // fromHex skips characters that are not hex digits, so a stray one would shorten the
            // result and break the round trip.
            QVERIFY2(!QByteArray::fromHex(parsed).isEmpty() && QByteArray::fromHex(parsed).toHex() == parsed,
                     input.toHex().constData());
        }
    }

    // No change to a signed file or to its signature leaves the signature holding.
    void signatureAndSignedFile()
    {
        tovrel::test::TestReleaseKey key;
        QVERIFY(key.isValid());
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("fuzz-signature"));
        QFile pem(folder + QStringLiteral("/public.pem"));
        QVERIFY(pem.open(QIODevice::WriteOnly));
        pem.write(key.publicPem());
        pem.close();
        const DSignatureVerifier verifier(pem.fileName());
        QVERIFY(verifier.hasKey());
        const QByteArray file = "a firmware image, a package file or an installer";
        const QByteArray signature = key.sign(file);
        // Without this, a verifier that refuses everything would pass the checks below.
        QVERIFY(verifier.verify(file, signature));
        const QList<QByteArray> seeds{signature, file};
        Mutator mutator(4);
        const int count = iterations();
        for (int i = 0; i < count; ++i) {
            const QByteArray badSignature = mutator.mutate(signature, seeds);
            // A mutation can return the same bytes, for example a cut at the very end, and those
            // must still verify.
            if (badSignature != signature)
                QVERIFY2(!verifier.verify(file, badSignature), badSignature.toHex().constData());
            const QByteArray badFile = mutator.mutate(file, seeds);
            if (badFile != file)
                QVERIFY2(!verifier.verify(badFile, signature), badFile.toHex().constData());
        }
        // Mutated key files load as no key (which accepts nothing), another key, or the same one.
        const QList<QByteArray> keySeeds{key.publicPem()};
        // A tenth of the count, 300 by default; fewer than 10 iterations skip this loop.
        for (int i = 0; i < count / 10; ++i) {
            const QByteArray text = mutator.mutate(key.publicPem(), keySeeds);
            if (text == key.publicPem())
                continue;
            const QString path = folder + QStringLiteral("/k%1.pem").arg(i);
            QFile mutated(path);
            QVERIFY(mutated.open(QIODevice::WriteOnly));
            mutated.write(text);
            mutated.close();
            // If this key accepts the old signature, it is tried on a second message signed by the
            // original key: the signature's own bytes, which are the first seed.
            const DSignatureVerifier other(path);
            // A key file that still takes the signature can only have kept the same key.
            if (other.hasKey() && other.verify(file, signature))
                QVERIFY2(other.verify(seeds.first(), key.sign(seeds.first())), text.constData());
            QFile::remove(path);
        }
    }

    // What "UpgradeAppOK" may be followed by.
    void versionTexts()
    {
        const QList<QByteArray> seeds{"V_2.06.03", "V2.6.3", "V_10.00.01"};
        Mutator mutator(5);
        const int count = iterations();
        for (int i = 0; i < count; ++i) {
            // Invalid UTF-8 turns into replacement characters, which the character check below
            // would report if such a text were accepted.
            const QString text = QString::fromUtf8(mutator.mutate(seeds.at(i % seeds.size()), seeds));
            if (!DVersionText::isWellFormed(text))
                continue;
            QVERIFY2(text.size() <= 21 && text.startsWith(QLatin1Char('V')), qPrintable(text));
            for (const QChar c : text)
                QVERIFY2(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('_') || c == QLatin1Char('V'),
                         qPrintable(text));
        }
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included below it.
TOVREL_TEST_MAIN(TestUpdateFuzz)
#include "tst_updatefuzz.moc"
