#include "testmain.h"
#include "ui/mainwidget/settings/daboutinfo.h"

#include <QFile>
#include <QTest>

// What the About page takes from the default configuration.
class TestAboutInfo : public QObject
{
    Q_OBJECT

private slots:
    void readsTheDefaultConfiguration_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("copyright");
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("showLink");

        const QString fallback = DAboutInfo::fallbackCompanyLink();
        QTest::newRow("stars become commas")
            << QByteArray("[CompanyName]\nComName=Acme\n[Copyright]\nCopyrightStr=A*B*C\n") << "Acme"
            << "A,B,C" << fallback << false;
        QTest::newRow("no About keys") << QByteArray("[Other]\nx=1\n") << "CompanyName"
                                       << "Copyright" << fallback << false;
        QTest::newRow("link shown")
            << QByteArray(
                   "[CompanyLink]\nComLink=https://acme.example/x\n[CompanyLinkFrame]\nshowStatus=true\n")
            << "CompanyName"
            << "Copyright"
            << "https://acme.example/x" << true;
        QTest::newRow("link switched off")
            << QByteArray(
                   "[CompanyLink]\nComLink=https://acme.example\n[CompanyLinkFrame]\nshowStatus=false\n")
            << "CompanyName"
            << "Copyright"
            << "https://acme.example" << false;
        // The six escaped bytes are the two characters expected below, three bytes each, so the
        // file has to be decoded as UTF-8.
        QTest::newRow("UTF-8 name") << QByteArray("[CompanyName]\nComName=\xe5\xa4\xa9\xe5\xb7\xa5\n")
                                    << "天工"
                                    << "Copyright" << fallback << false;
        // Without quotes the ini reader splits at a comma; the text must not come out empty.
        QTest::newRow("unquoted comma")
            << QByteArray("[Copyright]\nCopyrightStr=Acme, Inc*2026\n") << "CompanyName"
            << "Acme, Inc,2026" << fallback << false;
        // Empty bytes are the sign for writing no file at all; the table has no way to ask for an
        // empty one.
        QTest::newRow("missing file") << QByteArray() << "CompanyName"
                                      << "Copyright" << fallback << false;
    }

    void readsTheDefaultConfiguration()
    {
        QFETCH(QByteArray, ini);
        const QString path =
            tovrel::test::makeScratchDir(QStringLiteral("about")) + QStringLiteral("/default.ini");
        if (!ini.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(ini);
        }
        // The QFile was closed, and so flushed, at the end of its block above; a read inside that
        // block could miss the text.
        const DAboutInfo info = DAboutInfo::read(path);
        QTEST(info.companyName, "name");
        QTEST(info.copyright, "copyright");
        QTEST(info.companyLink, "link");
        QTEST(info.showLink, "showLink");
    }
};

TOVREL_TEST_MAIN(TestAboutInfo)

#include "tst_aboutinfo.moc"
