/*
 * Signs data with a test key and checks what verifiers built on different public keys accept, in
 * memory, from disk and after a run of the signing script. The key files and signed files go into
 * one scratch folder made in initTestCase. Most tests build a verifier from a path; two ask
 * releaseVerifier(), whose key can be replaced for the whole process, so the test that replaces it
 * also clears it again.
 */
#include "app/ddatamanager.h"
#include "testenvironment.h"
#include "testmain.h"
#include "testreleasekey.h"
#include "update/dsignatureverifier.h"
#include "update/dverifieddownload.h"

#include <QFile>
#include <QProcess>
#include <QSettings>

namespace {

// Returns the path so that a call can stand inside a verifier's constructor or a data row. The
// file is closed on return, so its content is on disk before the caller uses it.
QString writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

} // namespace

// The release-key check: which keys it takes, which signatures hold, where the key comes from, and that the
// documented way of signing a release gives files the program accepts.
class TestSignatureVerifier : public QObject
{
    Q_OBJECT
private:
    QString m_folder;
    // Created with the test object and kept for the whole run, so public.pem has the same content
    // whichever test writes it.
    tovrel::test::TestReleaseKey m_key;

private slots:
    void initTestCase()
    {
        QVERIFY(m_key.isValid());
        m_folder = tovrel::test::makeScratchDir(QStringLiteral("keys"));
    }

    // The files are written while the rows are built, which works because initTestCase has already
    // made the folder.
    void keyFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("usable");
        QTest::newRow("the shipped key") << DSignatureVerifier::shippedKeyPath() << true;
        QTest::newRow("a test key") << writeText(m_folder + QStringLiteral("/public.pem"), m_key.publicPem()) << true;
        // A private key file is no public key, and other kinds of key are not Ed25519.
        QTest::newRow("a private key") << writeText(m_folder + QStringLiteral("/private.pem"), m_key.privatePem())
                                       << false;
        // The PEM header is right but the body is no key, so recognising the header is not enough.
        QTest::newRow("garbage") << writeText(m_folder + QStringLiteral("/garbage.pem"), "-----BEGIN PUBLIC KEY-----\nxx\n")
                                 << false;
        QTest::newRow("empty") << writeText(m_folder + QStringLiteral("/empty.pem"), "") << false;
        QTest::newRow("missing") << m_folder + QStringLiteral("/missing.pem") << false;
        // The file begins with a complete, usable key, yet a file of this size is refused.
        QTest::newRow("huge") << writeText(m_folder + QStringLiteral("/huge.pem"), m_key.publicPem().repeated(1000))
                              << false;
    }
    void keyFiles()
    {
        QFETCH(QString, path);
        QFETCH(bool, usable);
        const DSignatureVerifier verifier(path);
        // Any path can be given to the constructor; an unusable key file shows here as false.
        QCOMPARE(verifier.hasKey(), usable);
        // Whatever the key, a verifier without one accepts nothing.
        if (!usable)
            QVERIFY(!verifier.verify("data", m_key.sign("data")));
    }

    void signatures()
    {
        const DSignatureVerifier verifier(writeText(m_folder + QStringLiteral("/public.pem"), m_key.publicPem()));
        tovrel::test::TestReleaseKey stranger;
        const QByteArray data = "V_2.06.04.deb as released";
        const QByteArray signature = m_key.sign(data);
        QByteArray flipped = signature;
        // Flips one bit in the copy only; signature keeps its value for the later checks.
        flipped[10] = char(flipped[10] ^ 0x01);
        QVERIFY(verifier.verify(data, signature));
        // Empty data is valid input with a signature of its own.
        QVERIFY(verifier.verify(QByteArray(), m_key.sign(QByteArray())));
        QVERIFY(!verifier.verify(data + " ", signature));
        QVERIFY(!verifier.verify(data, flipped));
        // An Ed25519 signature is exactly 64 bytes long: 63 and 65 are both refused, so a longer
        // one is not cut to fit.
        QVERIFY(!verifier.verify(data, signature.left(63)));
        QVERIFY(!verifier.verify(data, signature + "x"));
        QVERIFY(!verifier.verify(data, QByteArray()));
        QVERIFY(!verifier.verify(data, stranger.sign(data)));
        // The shipped key's private half is not here: nothing this test signs passes it.
        QVERIFY(!DSignatureVerifier(DSignatureVerifier::shippedKeyPath()).verify(data, signature));

        // A file is checked as it lies on disk.
        QByteArray large(3 * 1024 * 1024, '\0');
        for (int i = 0; i < large.size(); ++i)
            large[i] = char(i * 31);
        const QString file = writeText(m_folder + QStringLiteral("/large.bin"), large);
        QVERIFY(verifier.verifyFile(file, m_key.sign(large)));
        // Changes the last byte in memory only. The file keeps its old content, so a signature
        // over the new bytes must not fit it.
        large[large.size() - 1] = char(large.at(large.size() - 1) + 1);
        QVERIFY(!verifier.verifyFile(file, m_key.sign(large)));
        QVERIFY(verifier.verifyFile(writeText(m_folder + QStringLiteral("/empty.bin"), ""), m_key.sign(QByteArray())));
        // The same signature was accepted for the empty file just above, so a file that cannot be
        // read must not pass for an empty one.
        QVERIFY(!verifier.verifyFile(m_folder + QStringLiteral("/missing.bin"), m_key.sign(QByteArray())));
    }

    // Whatever can write the user's settings must not choose the key: the shipped key stays the only one.
    void aKeyNamedInTheUserSettingsIsNotTrusted()
    {
        const QString path = writeText(m_folder + QStringLiteral("/planted.pem"), m_key.publicPem());
        QSettings user(DDataManager::instance()->getUserConfigFile(), QSettings::IniFormat);
        user.setValue(QStringLiteral("Update/ReleaseKey"), path);
        // Writes the entry to disk now, and the status check confirms it. Without that, the test
        // could pass with no such entry in the file.
        user.sync();
        QCOMPARE(user.status(), QSettings::NoError);
        const DSignatureVerifier verifier = DSignatureVerifier::releaseVerifier();
        // A verifier without a key would refuse the signature as well, so this shows that the
        // refusal comes from a different key.
        QVERIFY(verifier.hasKey());
        QVERIFY(!verifier.verify("x", m_key.sign("x")));
        // Removes the whole group, so later tests do not find the entry.
        user.remove(QStringLiteral("Update"));
    }

    void theTestHookReplacesTheShippedKeyUntilCleared()
    {
        QVERIFY(m_key.install(m_folder));
        QVERIFY(DSignatureVerifier::releaseVerifier().verify("x", m_key.sign("x")));
        // An empty path ends the replacement. Verifiers are asked for anew after each change, so
        // each check sees the key then in force.
        DSignatureVerifier::setReleaseKeyForTests(QString());
        QVERIFY(!DSignatureVerifier::releaseVerifier().verify("x", m_key.sign("x")));
        QVERIFY(DSignatureVerifier::releaseVerifier().hasKey());
    }

    // scripts/sign-release, as the README tells a release to be signed.
    void theReleaseScriptSignsWhatTheProgramAccepts()
    {
        const QString key = writeText(m_folder + QStringLiteral("/release-private.pem"), m_key.privatePem());
        // Leaves the private key readable and writable by its owner only; writeText itself sets no
        // permissions.
        QFile::setPermissions(key, QFile::ReadOwner | QFile::WriteOwner);
        const QByteArray content = "a package file";
        // The blank in the name checks that the script keeps the path together as one argument.
        const QString file = writeText(m_folder + QStringLiteral("/package file.png"), content);
        QProcess script;
        // Started through sh, so the script needs no execute permission. The arguments go as a
        // list and are not split at blanks.
        script.start(QStringLiteral("/bin/sh"),
                     {tovrel::test::sourceDir() + QStringLiteral("/scripts/sign-release"), key, file});
        QVERIFY(script.waitForFinished(60000));
        // The exit code means something only after a normal exit, so that is checked first.
        QVERIFY2(script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0,
                 script.readAllStandardError().constData());
        QFile signature(file + QStringLiteral(".sig"));
        QVERIFY(signature.open(QIODevice::ReadOnly));
        const DSignatureVerifier verifier(writeText(m_folder + QStringLiteral("/public.pem"), m_key.publicPem()));
        QVERIFY(verifier.verifyFile(file, signature.readAll()));
        QFile checksum(file + QStringLiteral(".sha256"));
        QVERIFY(checksum.open(QIODevice::ReadOnly));
        // Compares the digest read from the script's file with the one the program computes, so
        // both the format and the value have to agree.
        QCOMPARE(DVerifiedDownload::parseDigest(checksum.readAll()), DVerifiedDownload::fileDigest(file));
    }
};

TOVREL_TEST_MAIN(TestSignatureVerifier)
#include "tst_signatureverifier.moc"
