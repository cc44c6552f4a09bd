/*
 * Builds small macro, profile and advanced-key stores in a scratch folder with the CTovrelXML
 * calls and reads the names back. The lookups go first straight through DStoreKeyOperateNames and
 * then through the shared DDataManager, which is given a key record and has to find the macro by
 * itself. Ids that were never stored and a file that does not exist are asked for as well. Without
 * TOVREL_XML_API the test skips itself.
 */
#include "app/ddatamanager.h"
#include "app/dstorekeyoperatenames.h"
#include "testmain.h"
#include "tovrelxml.h"

#include <cstring>

// Names of macros, profiles and advanced keys as the key tool tip finds them in real store files.
class TestStoreKeyOperateNames : public QObject
{
    Q_OBJECT
private slots:
    void namesComeFromTheStores()
    {
#ifdef TOVREL_XML_API
        const QByteArray dir = tovrel::test::makeScratchDir(QStringLiteral("stores")).toUtf8();
        const QByteArray macros = dir + "/appMacro.xml";
        const QByteArray profiles = dir + "/Profile.xml";
        const QByteArray seniorKeys = dir + "/SeniorKeyConfig.xml";
        QCOMPARE(CTovrelXML_Init(), 0);
        QVERIFY(CTovrelXML_CreateXMLFile(macros.constData()));
        // The bytes e2 86 92 are the UTF-8 form of an arrow, so the name compares equal later only
        // if it is decoded as UTF-8 on the way back.
        QVERIFY(CTovrelXML_CreateMacroXmlParentNode(macros.constData(), "2", "Sprint \xe2\x86\x92 jump"));
        QVERIFY(CTovrelXML_CreateXMLFile(profiles.constData()));
        QVERIFY(CTovrelXML_CreateProFileXmlParentNode(profiles.constData(), "1", "Work", 0));
        QVERIFY(CTovrelXML_SeniorKey_CreateXMLFile(seniorKeys.constData()));
        seniorKeyInfoItem item;
        // Fields the test leaves alone must reach the store as zeros, not as whatever the stack
        // held.
        std::memset(&item, 0, sizeof item);
        item.id = 5;
        item.type = 1;
        std::strcpy(item.name, "Burst");
        QVERIFY(CTovrelXML_SeniorKey_AddInfoItem(seniorKeys.constData(), 1, item));

        DStoreKeyOperateNames names;
        QString name;
        QVERIFY(names.macroName(QString::fromUtf8(macros), 2, &name));
        QCOMPARE(name, QString::fromUtf8("Sprint \xe2\x86\x92 jump"));
        QVERIFY(!names.macroName(QString::fromUtf8(macros), 3, &name));
        QCOMPARE(names.profileName(QString::fromUtf8(profiles), QStringLiteral("1")), QStringLiteral("Work"));
        // profileName has no success flag: an unknown id shows as an empty name, where macroName
        // and seniorKeyName return false.
        QCOMPARE(names.profileName(QString::fromUtf8(profiles), QStringLiteral("4")), QString());
        QVERIFY(names.seniorKeyName(QString::fromUtf8(seniorKeys), 5, &name));
        QCOMPARE(name, QStringLiteral("Burst"));
        QVERIFY(!names.seniorKeyName(QString::fromUtf8(seniorKeys), 6, &name));
        QVERIFY(!names.macroName(QString::fromUtf8(dir + "/missing.xml"), 2, &name));

        // the key tool tip's way: the store's own record through the hub
        DDataManager *hub = DDataManager::instance();
        hub->setMacroXmlPath(macros.constData());
        keyOperateInfo record;
        std::memset(&record, 0, sizeof record);
        std::strcpy(record.keyIndex, "4");
        std::strcpy(record.type, "1");
        std::strcpy(record.value, "2");
        // Type 1 with value 2 leads to the macro stored under id 2. The detail call takes no
        // record, so it has to follow the call that was given one.
        QCOMPARE(hub->getKeyOperateText(record), QStringLiteral("Macro"));
        QCOMPARE(hub->getKeyOperateDetailText(), QString::fromUtf8("Sprint \xe2\x86\x92 jump"));
#else
        QSKIP("the profile store is not part of this build yet");
#endif
    }
};

TOVREL_TEST_MAIN(TestStoreKeyOperateNames)
#include "tst_storekeyoperatenames.moc"
