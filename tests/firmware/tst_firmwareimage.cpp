/*
 * Builds firmware images in memory, reads them back and compares the outcome, so the image rules
 * are tried without a keyboard or a server. An identity parsed from comma-separated text goes into
 * buildImage or buildUfw, and the resulting bytes go, whole or damaged on purpose, to checkImage
 * or parseUfw. Where a slot has a partner ending in _data, Qt Test runs it once for each row of
 * that table. The cases share no state: each builds its own bytes, so they can run singly or in
 * another order.
 */
#include "sdk/firmware/firmwareimage.h"
#include "sdk/firmware/ufwimage.h"

#include <QCoreApplication>
#include <QTest>

namespace fw = tovrel::sdk::firmware;

namespace {
// The identity a keyboard reports about itself. Its default V1.04 is older than the V1.05 most
// images here carry. Model and version are pasted in as they are, so a comma in either would shift
// the fields after it.
fw::Identity keyboard(const std::string &model = "TK104", const std::string &version = "V1.04")
{
    return fw::Identity::parse("TVL32,0104,KB,TOVREL," + model + "," + version);
}
} // namespace

// Lets a data column hold a verdict. The macro has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(fw::Verdict)

class TestFirmwareImage : public QObject
{
    Q_OBJECT
private slots:
    void identityFieldsSplitAtCommas_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("version");
        QTest::newRow("six fields") << "TVL32,0104,KB,TOVREL,TK104,V1.05" << "TK104" << "V1.05";
        // The model is the fifth field and the version the sixth; a text that ends earlier leaves
        // them empty.
        QTest::newRow("four fields") << "TVL32,0104,KB,TOVREL" << "" << "";
        // Empty fields count: four commas put TK104 in fifth place, and the nothing after the last
        // comma is the version.
        QTest::newRow("empty fields") << ",,,,TK104," << "TK104" << "";
        QTest::newRow("empty") << "" << "" << "";
    }
    void identityFieldsSplitAtCommas()
    {
        QFETCH(QString, text);
        const fw::Identity identity = fw::Identity::parse(text.toStdString());
        QFETCH(QString, model);
        QFETCH(QString, version);
        QCOMPARE(QString::fromStdString(identity.modelId), model);
        QCOMPARE(QString::fromStdString(identity.version), version);
    }

    void versionsCompareAsTextsIgnoringCase_data()
    {
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("sign");
        QTest::newRow("newer") << "V1.05" << "V1.04" << 1;
        QTest::newRow("equal") << "V1.05" << "V1.05" << 0;
        QTest::newRow("equal but case") << "v1.05" << "V1.05" << 0;
        // The texts first differ at their fourth character, where '1' sorts before '9', so V1.10
        // counts as older than V1.9.
        QTest::newRow("text order, not numbers") << "V1.10" << "V1.9" << -1;
        QTest::newRow("longer is greater") << "V1.05a" << "V1.05" << 1;
    }
    void versionsCompareAsTextsIgnoringCase()
    {
        QFETCH(QString, found);
        QFETCH(QString, current);
        QFETCH(int, sign);
        const int result = fw::compareIgnoringCase(found.toStdString(), current.toStdString());
        // Only the sign is promised, not the size: a result of 5 becomes 1 - 0 = 1, one of -3
        // becomes 0 - 1 = -1.
        QCOMPARE((result > 0) - (result < 0), sign);
    }

    void builtImagesCarryTheirIdentityAtTheLayoutOffset()
    {
        for (const fw::Layout *layout : {&fw::kLayout512, &fw::kLayout256}) {
            const std::vector<uint8_t> image = fw::buildImage(*layout, keyboard("TK104", "V1.05"));
            QCOMPARE(image.size(), std::size_t(layout->size));
            QCOMPARE(QString::fromStdString(fw::identityTextAt(image, layout->identityOffset)),
                     QStringLiteral("TVL32,0104,KB,TOVREL,TK104,V1.05"));
            fw::Identity found;
            // The image is V1.05 and the keyboard V1.04, yet the verdict is Ok: a differing
            // version is no fault, and is handed back through found for the caller to compare.
            QCOMPARE(fw::checkImage(image, layout->size, keyboard(), &found), fw::Verdict::Ok);
            QCOMPARE(QString::fromStdString(found.version), QStringLiteral("V1.05"));
        }
        // The same identity always gives the same bytes.
        QVERIFY(fw::buildImage(fw::kLayout256, keyboard()) == fw::buildImage(fw::kLayout256, keyboard()));
    }

    void unsoundImagesAreRefused_data()
    {
        // The number picks the damage in the test below: 4 and 5 change the identity before the
        // image is built, 7 changes the size asked for, the others change finished bytes.
        QTest::addColumn<int>("damage");
        QTest::addColumn<fw::Verdict>("verdict");
        QTest::newRow("one code byte flipped") << 0 << fw::Verdict::BadCrc;
        // BadCrc, not WrongModel: damaged bytes are reported as damage before the identity in them
        // is judged.
        QTest::newRow("identity byte flipped") << 1 << fw::Verdict::BadCrc;
        QTest::newRow("truncated") << 2 << fw::Verdict::WrongSize;
        QTest::newRow("one byte longer") << 3 << fw::Verdict::WrongSize;
        QTest::newRow("another model") << 4 << fw::Verdict::WrongModel;
        QTest::newRow("another chip family") << 5 << fw::Verdict::WrongModel;
        QTest::newRow("not our header") << 6 << fw::Verdict::BadHeader;
        QTest::newRow("size the caller does not expect") << 7 << fw::Verdict::WrongSize;
        QTest::newRow("header size lies") << 8 << fw::Verdict::WrongSize;
    }
    void unsoundImagesAreRefused()
    {
        QFETCH(int, damage);
        QFETCH(fw::Verdict, verdict);
        fw::Identity made = keyboard("TK104", "V1.05");
        // Changed before building, so the image is sound in itself and only its identity can be
        // the reason for refusal.
        if (damage == 4)
            made.modelId = "TK68HE";
        if (damage == 5)
            made.chipFamily = "JL70";
        std::vector<uint8_t> image = fw::buildImage(fw::kLayout256, made);
        std::size_t expected = fw::kLayout256.size;
        switch (damage) {
        case 0:
            image[1000] ^= 0x01;
            break;
        case 1:
            // Turns the leading 'T' (0x54) into 't' (0x74).
            image[fw::kLayout256.identityOffset] ^= 0x20;
            break;
        case 2:
            image.resize(image.size() / 2);
            break;
        case 3:
            image.push_back(0);
            break;
        case 6:
            image[0] = 'X';
            break;
        case 7:
            expected = fw::kLayout512.size;
            break;
        case 8:
            // The vector keeps its true length and the caller expects that length; only the size
            // stated in the header is off.
            image[5] ^= 0x01;
            break;
        default:
            break;
        }
        QCOMPARE(fw::checkImage(image, expected, keyboard()), verdict);
    }

    void chipVendorImagesCarryNameVersionAndAPlainImage()
    {
        const std::vector<uint8_t> ufw = fw::buildUfw(fw::Identity::parse("JL70,0098,KB,TOVREL,TK98BT,V102"));
        fw::UfwImage image;
        QVERIFY(fw::parseUfw(ufw.data(), ufw.size(), &image));
        QCOMPARE(QString::fromStdString(image.name), QStringLiteral("TK98BT"));
        QCOMPARE(QString::fromStdString(image.version), QStringLiteral("V102"));
        QCOMPARE(fw::checkImage(image.plain, fw::kLayout256.size, fw::Identity::parse("JL70,0098,KB,TOVREL,TK98BT,V101")),
                 fw::Verdict::Ok);
        std::vector<uint8_t> damaged = ufw;
        // Past the header, so the damage falls in the bytes the outer CRC covers.
        damaged[fw::kUfwHeaderSize + 100] ^= 0x01;
        QVERIFY(!fw::parseUfw(damaged.data(), damaged.size(), &image));
        QVERIFY(!fw::parseUfw(ufw.data(), ufw.size() - 1, &image));
        // Ten bytes end inside the header, whose CRC field alone lies at bytes 28 to 31.
        QVERIFY(!fw::parseUfw(ufw.data(), 10, &image));
    }

    // The plain image inside a chip vendor image is checked when the image is read, not first by the
    // keyboard in its upgrade mode: each fault below keeps the outer CRC whole.
    void chipVendorImageIsCheckedWhole_data()
    {
        QTest::addColumn<QByteArray>("name");    // written over the header's model id; empty: kept
        QTest::addColumn<QByteArray>("version"); // written over the header's version; empty: kept
        QTest::addColumn<int>("flipped");        // offset in the plain image of a flipped byte; -1: none
        QTest::newRow("damaged plain image") << QByteArray() << QByteArray() << 0x100;
        QTest::newRow("plain image of another model") << QByteArray("TK75HE") << QByteArray() << -1;
        QTest::newRow("plain image of another version") << QByteArray() << QByteArray("V103") << -1;
    }
    void chipVendorImageIsCheckedWhole()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, version);
        QFETCH(int, flipped);
        std::vector<uint8_t> ufw = fw::buildUfw(fw::Identity::parse("JL70,0098,KB,TOVREL,TK98BT,V102"));
        if (!name.isEmpty()) {
            // Cleared first, so a name shorter than the old one would leave none of its tail
            // behind.
            std::fill(ufw.begin() + 4, ufw.begin() + 4 + fw::kUfwNameSize, 0);
            std::copy(name.begin(), name.end(), ufw.begin() + 4);
        }
        // V103 is as long as the V102 it replaces, so nothing is cleared here; a shorter version
        // would keep the old ending.
        if (!version.isEmpty())
            std::copy(version.begin(), version.end(), ufw.begin() + 20);
        if (flipped >= 0) {
            uint8_t *plain = ufw.data() + fw::kUfwHeaderSize;
            plain[flipped] ^= 0x01;
            // The CRC covers only what follows the header. A flipped plain byte therefore needs a
            // new one, while the name and version rows leave it valid. It is stored lowest byte
            // first: 0x12345678 would be written as 78 56 34 12.
            const uint32_t crc = fw::crc32(plain, ufw.size() - fw::kUfwHeaderSize);
            for (int i = 0; i < 4; ++i)
                ufw[28 + i] = static_cast<uint8_t>(crc >> (8 * i));
        }
        fw::UfwImage image;
        QVERIFY(!fw::parseUfw(ufw.data(), ufw.size(), &image));
        // A refused image hands out no bytes, so a caller that overlooks the result has nothing to
        // send.
        QVERIFY(image.plain.empty());
    }

    void crcIsTheIeeeOne()
    {
        const char text[] = "123456789";
        // The standard check value of CRC-32 for these nine digits. The length is given as 9
        // because the array also holds a terminating zero, which would change the result.
        QCOMPARE(fw::crc32(reinterpret_cast<const uint8_t *>(text), 9), 0xCBF43926u);
    }
};

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestFirmwareImage)
#include "tst_firmwareimage.moc"
