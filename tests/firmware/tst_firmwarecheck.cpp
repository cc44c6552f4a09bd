/*
 * Tests when a firmware image is offered to a keyboard and whether an image file is accepted for
 * writing. Keyboards are made up by record() and images by image(), so a row controls both sides
 * of each comparison. check() builds a DFirmwareCheck whose download function serves m_server and
 * notes every requested name in m_asked; the tests read that list to see whether the server was
 * used at all. The reader tests go past the check and call DFirmwareImageReader::read() on files
 * directly.
 */
#include "sdk/firmware/firmwareimage.h"
#include "testmain.h"
#include "testreleasekey.h"
#include "ui/mainwidget/firmware/dfirmwarecheck.h"
#include "ui/mainwidget/firmware/dfirmwareimagereader.h"
#include "update/dsignatureverifier.h"

#include <QDir>
#include <QFile>
#include <cstring>

namespace fw = tovrel::sdk::firmware;

namespace {
// Copies at most size - 1 characters and leaves the last byte alone. The field must therefore be
// zeroed beforehand, as record() does with r{}, or a text that fills it would have no terminator.
void put(char *field, std::size_t size, const char *text)
{
    std::strncpy(field, text, size - 1);
}

hidStructInfoAll record(const char *model, const char *version, const char *chip = "TVL32",
                        const char *number = "0104", int receiver = 0)
{
    hidStructInfoAll r{};
    put(r.hidName, sizeof r.hidName, model);
    put(r.hidFirmwareVer, sizeof r.hidFirmwareVer, version);
    put(r.firmwareIdText1, sizeof r.firmwareIdText1, chip);
    put(r.firmwareIdText2, sizeof r.firmwareIdText2, number);
    put(r.firmwareIdText3, sizeof r.firmwareIdText3, "TOVREL");
    r.is24G = receiver;
    return r;
}

QByteArray image(const fw::Layout &layout, const std::string &identity)
{
    const std::vector<uint8_t> bytes = fw::buildImage(layout, fw::Identity::parse(identity));
    // This QByteArray constructor copies the bytes, which it must, because the vector ends with
    // the function.
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), static_cast<int>(bytes.size()));
}
} // namespace

// The firmware check against the embedded images and a stand-in update server.
class TestFirmwareCheck : public QObject
{
    Q_OBJECT
private:
    QString m_folder;
    QMap<QString, QByteArray> m_server; // file name -> bytes the "server" holds
    QStringList m_asked;

    // The download function captures this, so the check must not outlive the test object. The
    // empty EntryPoints stand for a chip vendor library that could not be loaded, which one row of
    // embeddedImageDecides relies on.
    DFirmwareCheck check()
    {
        return DFirmwareCheck(
            m_folder,
            [this](const QString &name, QByteArray *) {
                // Noted before the lookup, so a request for a file the server lacks is counted
                // too.
                m_asked << name;
                if (!m_server.contains(name))
                    return false;
                QFile file(QDir(m_folder).filePath(name));
                // The file closes when the lambda returns, so the check finds the bytes complete
                // on disk.
                return file.open(QIODevice::WriteOnly) && file.write(m_server.value(name)) > 0;
            },
            ChipVendorUpgrade::EntryPoints());
    }

private slots:
    // Runs before every data row, so images served and names asked for in one row do not count in
    // the next.
    void init()
    {
        m_folder = tovrel::test::makeScratchDir(QStringLiteral("download"));
        m_server.clear();
        m_asked.clear();
    }

    void embeddedImageDecides_data()
    {
        QTest::addColumn<hidStructInfoAll>("keyboard");
        QTest::addColumn<bool>("needed");
        // The embedded TK104 image is V1.05, so V1.04 is offered an upgrade while V1.05 and V1.06
        // are not.
        QTest::newRow("older firmware") << record("TK104", "V1.04") << true;
        QTest::newRow("same version") << record("TK104", "V1.05") << false;
        QTest::newRow("same version, other case") << record("TK104", "v1.05") << false;
        QTest::newRow("newer firmware") << record("TK104", "V1.06") << false;
        QTest::newRow("numbers as text: V1.10 is older than V1.9") << record("TK104", "V1.9") << false;
        QTest::newRow("other chip") << record("TK104", "V1.04", "JL70") << false;
        // For embedded images the number has to match as well: 0105 against 0104 is refused
        // although V1.04 is older. The server family differs, see "number is not compared" below.
        QTest::newRow("other number") << record("TK104", "V1.04", "TVL32", "0105") << false;
        QTest::newRow("identity in other case") << record("TK104", "V1.04", "tvl32") << true;
        QTest::newRow("through a receiver: no such image") << record("TK104", "V1.04", "TVL32", "0104", 1) << false;
        QTest::newRow("no family") << record("XY12", "V0.01") << false;
        // V0.01 would be old enough; the missing vendor library alone keeps this keyboard from an
        // offer.
        QTest::newRow("chip vendor without its library") << record("TK98BT", "V0.01", "JL70", "0098") << false;
    }
    void embeddedImageDecides()
    {
        QFETCH(hidStructInfoAll, keyboard);
        QFETCH(bool, needed);
        QString version;
        DFirmwareCheck firmware = check();
        QCOMPARE(firmware.checkHidNeedUpgrade(keyboard, &version), needed);
        if (needed)
            QCOMPARE(version, QStringLiteral("V1.05"));
        QVERIFY(m_asked.isEmpty());
    }

    void serverImageDecides_data()
    {
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<bool>("needed");
        const std::string identity = "TVL32,0068,KB,TOVREL,TK68HE,V1.31";
        QTest::newRow("newer image") << image(fw::kLayout256, identity) << true;
        QTest::newRow("number is not compared") << image(fw::kLayout256, "TVL32,9999,KB,TOVREL,TK68HE,V1.31") << true;
        QTest::newRow("not newer") << image(fw::kLayout256, "TVL32,0068,KB,TOVREL,TK68HE,V1.30") << false;
        // The model is checked apart from the version: even V9.99 is not offered when the image
        // names TK75HE and the keyboard is a TK68HE.
        QTest::newRow("another model") << image(fw::kLayout256, "TVL32,0068,KB,TOVREL,TK75HE,V9.99") << false;
        QTest::newRow("fewer fields") << image(fw::kLayout256, "TVL32,0068,KB") << false;
        QByteArray corrupt = image(fw::kLayout256, identity);
        // One flipped bit is enough for the image to be refused, though its size and identity stay
        // as they were.
        corrupt[4096] = static_cast<char>(corrupt[4096] ^ 0x40);
        QTest::newRow("corrupt") << corrupt << false;
        // 200000 bytes fall short of the 0x40000 (262144) that the downloaded family expects.
        QTest::newRow("truncated") << image(fw::kLayout256, identity).left(200000) << false;
        QTest::newRow("embedded layout") << image(fw::kLayout512, identity) << false;
        QTest::newRow("nothing on the server") << QByteArray() << false;
    }
    void serverImageDecides()
    {
        QFETCH(QByteArray, served);
        QFETCH(bool, needed);
        // An empty array is left out of the map, so the download function returns false instead of
        // writing an empty file.
        if (!served.isEmpty())
            m_server.insert(QStringLiteral("TK68HE.bin"), served);
        DFirmwareCheck firmware = check();
        const QList<FirmwareCandidate> found = firmware.run({record("TK68HE", "V1.30", "TVL32", "0068")});
        // Each row asks exactly once, under the model id with ".bin" added, whatever becomes of
        // the image afterwards.
        QCOMPARE(m_asked, QStringList{QStringLiteral("TK68HE.bin")});
        QCOMPARE(found.size(), needed ? 1 : 0);
        // An image that is not needed does not stay behind.
        QCOMPARE(QFile::exists(QDir(m_folder).filePath(QStringLiteral("TK68HE.bin"))), needed);
        if (needed) {
            QCOMPARE(found.first().newVersion, QStringLiteral("V1.31"));
            QCOMPARE(found.first().family, FirmwareFamily::Downloaded);
        }
    }

    void receiverKeyboardsOfTheServerFamilyUseTheOneImage()
    {
        m_server.insert(QStringLiteral("TK75HE.bin"), image(fw::kLayout256, "TVL32,0075,KB,TOVREL,TK75HE,V2.11"));
        DFirmwareCheck firmware = check();
        QString version;
        // The last argument marks the keyboard as connected through a receiver. An embedded image
        // is refused in that case, but here the same file name is asked for and V2.11 is offered
        // over V2.10.
        QVERIFY(firmware.checkHidNeedUpgrade(record("TK75HE", "V2.10", "TVL32", "0075", 1), &version));
        QCOMPARE(m_asked, QStringList{QStringLiteral("TK75HE.bin")});
    }

    void unsafeModelIdsNeverBecomePaths()
    {
        DFirmwareCheck firmware = check();
        QString version;
        // A model id turns into a file name in the download folder, so "../HE" would point outside
        // it. Both ways into the check are tried, and neither may ask the server for such a name.
        for (const char *model : {"../HE", "HE/x", "a HE", ""}) {
            QVERIFY(!firmware.checkHidNeedUpgrade(record(model, "V0"), &version));
            firmware.run({record(model, "V0")});
        }
        QVERIFY(m_asked.isEmpty());
    }

    // What is written into a keyboard is read once and checked in memory: a server image only as the release
    // key signed it, and every image sound, of the model and of the version offered.
    void imageReaderChecksWhatItReads_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("signature");
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("verdict");
        using V = DFirmwareImageReader::Verdict;
        const QByteArray signedImage = image(fw::kLayout256, "TVL32,0068,KB,TOVREL,TK68HE,V1.31");
        // The signature in these rows is made over the V1.31 image, whatever the file holds. The
        // V6.66 image is therefore Unsigned, while the V1.31 image wanted as V1.32 passes the
        // signature and fails on its version.
        QTest::newRow("as signed") << signedImage << true << QStringLiteral("V1.31") << int(V::Ok);
        QTest::newRow("other bytes than signed")
            << image(fw::kLayout256, "TVL32,0068,KB,TOVREL,TK68HE,V6.66") << true << QString() << int(V::Unsigned);
        QTest::newRow("no signature kept") << signedImage << false << QString() << int(V::Unsigned);
        QTest::newRow("not the version offered") << signedImage << true << QStringLiteral("V1.32") << int(V::OtherVersion);
        QTest::newRow("no file") << QByteArray() << true << QString() << int(V::Missing);
    }
    void imageReaderChecksWhatItReads()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, signature);
        QFETCH(QString, version);
        QFETCH(int, verdict);
        tovrel::test::TestReleaseKey key;
        const QString keyFile = QDir(m_folder).filePath(QStringLiteral("release.pem"));
        QFile pem(keyFile);
        QVERIFY(pem.open(QIODevice::WriteOnly) && pem.write(key.publicPem()) > 0);
        // Closed before the verifier is given the path, so that the key is flushed to disk.
        pem.close();
        const DSignatureVerifier verifier(keyFile);
        const QString path = QDir(m_folder).filePath(QStringLiteral("TK68HE.bin"));
        if (!file.isEmpty()) {
            // Inside this block the name image hides the helper function image(), which is called
            // again further down. The end of the block also closes the file before it is read.
            QFile image(path);
            QVERIFY(image.open(QIODevice::WriteOnly) && image.write(file) == file.size());
        }
        DFirmwareImageReader::Wanted wanted;
        wanted.modelId = QStringLiteral("TK68HE");
        wanted.size = DFirmwareSource::imageSize(FirmwareFamily::Downloaded);
        wanted.version = version;
        wanted.verifier = &verifier;
        if (signature)
            wanted.signature = key.sign(image(fw::kLayout256, "TVL32,0068,KB,TOVREL,TK68HE,V1.31"));
        QByteArray bytes;
        QCOMPARE(int(DFirmwareImageReader::read(path, wanted, &bytes)), verdict);
        // Bytes are handed out only with Ok; after any other verdict the output stays empty, so a
        // refused image cannot be written by mistake.
        QCOMPARE(bytes, verdict == int(DFirmwareImageReader::Verdict::Ok) ? file : QByteArray());
    }

    // Images that are part of the program carry no signature; they are checked for soundness and model.
    void programImagesNeedNoSignature_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("verdict");
        QTest::newRow("its model") << QStringLiteral("TK104") << int(DFirmwareImageReader::Verdict::Ok);
        QTest::newRow("another model") << QStringLiteral("TK75HE") << int(DFirmwareImageReader::Verdict::OtherModel);
    }
    void programImagesNeedNoSignature()
    {
        QFETCH(QString, model);
        QFETCH(int, verdict);
        // Verifier, signature and version stay unset: for a program image the model and size are
        // enough to be read.
        DFirmwareImageReader::Wanted wanted;
        wanted.modelId = model;
        wanted.size = DFirmwareSource::imageSize(FirmwareFamily::Embedded);
        QByteArray bytes;
        // The path is that of TK104 in both rows; only the wanted model changes, which makes the
        // second one OtherModel.
        const QString path = DFirmwareSource::embeddedImagePath(QStringLiteral("TK104"), false, FirmwareFamily::Embedded);
        QCOMPARE(int(DFirmwareImageReader::read(path, wanted, &bytes)), verdict);
    }

    void familiesFollowTheModelTable()
    {
        QCOMPARE(DFirmwareSource::familyOf(QStringLiteral("TK104")), FirmwareFamily::Embedded);
        QCOMPARE(DFirmwareSource::familyOf(QStringLiteral("TK75HE")), FirmwareFamily::Downloaded);
        QCOMPARE(DFirmwareSource::familyOf(QStringLiteral("TK68HE")), FirmwareFamily::Downloaded);
        QCOMPARE(DFirmwareSource::familyOf(QStringLiteral("TK98BT")), FirmwareFamily::ChipVendor);
        QCOMPARE(DFirmwareSource::familyOf(QStringLiteral("TK87RGB")), FirmwareFamily::Downloaded);
        QCOMPARE(DFirmwareSource::familyOf(QStringLiteral("TK61GP")), FirmwareFamily::Downloaded);
        // XYhe and XY12 differ only in their ending, and "he" counts in lower case too.
        QCOMPARE(DFirmwareSource::familyOf(QStringLiteral("XYhe")), FirmwareFamily::Downloaded);
        QCOMPARE(DFirmwareSource::familyOf(QStringLiteral("XY12")), FirmwareFamily::None);
        // 0x80000 is 512 KiB and 0x40000 is 256 KiB, so an image of one family fails the size
        // check of the other.
        QCOMPARE(DFirmwareSource::imageSize(FirmwareFamily::Embedded), 0x80000);
        QCOMPARE(DFirmwareSource::imageSize(FirmwareFamily::Downloaded), 0x40000);
    }
};

TOVREL_TEST_MAIN(TestFirmwareCheck)
#include "tst_firmwarecheck.moc"
