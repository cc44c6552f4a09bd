#include "comparelists.h"
#include "devicepagefixture.h"
#include "fulldisk.h"
#include "openingprobe.h"
#include "relaysupport.h"
#include "testmain.h"
#include "wait.h"

#include "app/ddatamanager.h"
#include "ui/mainwidget/devicePage/lightsConfig/dlightsconfigpage.h"
#include "ui/widgets/cbnotice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>
#include <functional>

// A keyboard being opened is waited for with the window running: the user can change things meanwhile.
// Each change must be on the disk when the control that made it says it is saved, however long the opening
// waits and whatever dialog is open inside it.
using namespace relaytest;
using tovrel::test::FullDisk;
using tovrel::test::VirtualKeyboardProcess;

namespace {
const QString DiskFull = QStringLiteral("The setting was not saved: the disk is full");

QString profileFileOf(const QString &tag)
{
    return DDataManager::instance()->getUserConfigPath() + QStringLiteral("/TK75HE/") +
           DevicePageFixture::serialFor(tag) + QStringLiteral("/appProfile_Default.xml");
}

QString noticeText(DDevicePage *page)
{
    return page->findChild<CbNotice *>()->text();
}

// The profiles a profile file holds on the disk as "index:name", read past the program's store, which
// answers from what it keeps in memory.
QStringList profilesOnDisk(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {QStringLiteral("no file")};
    QStringList profiles;
    QXmlStreamReader xml(&in);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == QLatin1String("profile"))
            profiles << xml.attributes().value(QLatin1String("index")) + QLatin1Char(':') +
                            xml.attributes().value(QLatin1String("name"));
        if (xml.isStartElement() && xml.name() != QLatin1String("tovrelStore"))
            xml.skipCurrentElement();
    }
    return profiles;
}

// The keyboard-light effect in use of profile 1 on the disk, -1 when the file names none.
int effectOnDisk(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return -1;
    QXmlStreamReader xml(&in);
    bool inFirstProfile = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("profile"))
            inFirstProfile = xml.attributes().value(QLatin1String("index")) == QLatin1String("1");
        else if (inFirstProfile && xml.name() == QLatin1String("lightInUse") &&
                 xml.attributes().value(QLatin1String("target")) == QLatin1String("0"))
            return xml.attributes().value(QLatin1String("effect")).toInt();
    }
    return -1;
}

QStringList profilesShown(DDevicePage *page)
{
    auto *combo = page->findChild<QComboBox *>(QStringLiteral("comboBox_profileList"));
    QStringList profiles;
    for (int i = 0; i < combo->count(); ++i)
        profiles << combo->itemData(i).toString() + QLatin1Char(':') + combo->itemText(i);
    return profiles;
}

} // namespace

class TestSaveDuringOpening : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_fixture = new DevicePageFixture; }
    void cleanup()
    {
        delete m_fixture;
        m_fixture = nullptr;
    }

    // A keyboard seen for the first time gets all its files during the opening; one seen before gets none.
    void changesDuringTheOpeningAreOnTheDisk_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("seenBefore");
        QTest::newRow("first opening") << QStringLiteral("FirstOpening") << false;
        QTest::newRow("keyboard seen before") << QStringLiteral("SeenBefore") << true;
    }

    void changesDuringTheOpeningAreOnTheDisk()
    {
        QFETCH(QString, tag);
        QFETCH(bool, seenBefore);
        VirtualKeyboardProcess *keyboard = m_fixture->startKeyboard(QStringLiteral("TK75HE"), tag);
        QVERIFY(keyboard);
        if (seenBefore) {
            m_fixture->startPage();
            m_fixture->closePage();
        }
        const QString profiles = profileFileOf(tag);
        constexpr int Breath = 1;
        constexpr int Wave = 2;
        int chosen = -1;
        OpeningProbe opening([this] { return m_fixture->page(); }, keyboard, [&](DDevicePage *page) {
            createProfileFromMenu(page);
            QCOMPARE(profilesOnDisk(profiles), (QStringList{"1:Profile1", "2:Profile2"}));
            QCOMPARE(profilesShown(page), profilesOnDisk(profiles));
            QCOMPARE(noticeText(page), QStringLiteral("Create profile successful"));

            // A lighting effect other than the one in use, chosen on the lighting page.
            QVERIFY(invoke(page, "onCurIndexChangedMainPage", Q_ARG(int, 1)));
            chosen = effectOnDisk(profiles) == Breath ? Wave : Breath;
            const QString button = chosen == Breath ? QStringLiteral("toolButton_Breath") : QStringLiteral("toolButton_Wave");
            page->lightsConfigPage()->findChild<QAbstractButton *>(button)->click();
            QCOMPARE(effectOnDisk(profiles), chosen);
        });
        QVERIFY(opening.isReady());
        DDevicePage *page = m_fixture->startPage();
        QVERIFY(opening.ran());
        QCOMPARE(page->currentHidPath(), keyboard->devicePath());
        // What the opening wrote of its own leaves the user's changes in place.
        QCOMPARE(profilesOnDisk(profiles), (QStringList{"1:Profile1", "2:Profile2"}));
        QCOMPARE(effectOnDisk(profiles), chosen);
    }

    // With no room on the disk the change made during the opening is told as not saved, and the page shows
    // what the disk holds.
    void aFullDiskDuringTheOpeningIsTold()
    {
        VirtualKeyboardProcess *keyboard = m_fixture->startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("FullDuring"));
        QVERIFY(keyboard);
        m_fixture->startPage();
        m_fixture->closePage();
        const QString profiles = profileFileOf(QStringLiteral("FullDuring"));
        OpeningProbe opening([this] { return m_fixture->page(); }, keyboard, [&](DDevicePage *page) {
            {
                FullDisk full;
                QVERIFY(full.limited());
                createProfileFromMenu(page);
            }
            QCOMPARE(noticeText(page), DiskFull);
            QCOMPARE(profilesOnDisk(profiles), QStringList{"1:Profile1"});
            QCOMPARE(profilesShown(page), profilesOnDisk(profiles));
        });
        QVERIFY(opening.isReady());
        DDevicePage *page = m_fixture->startPage();
        QVERIFY(opening.ran());
        QCOMPARE(profilesShown(page), QStringList{"1:Profile1"});
        QCOMPARE(profilesOnDisk(profiles), QStringList{"1:Profile1"});
    }

    // A first opening on a full disk cannot write the keyboard's files: the user is told, as for any save,
    // and the page shows what the disk holds rather than profiles that are nowhere.
    void aFirstOpeningOnAFullDiskIsTold()
    {
        VirtualKeyboardProcess *keyboard = m_fixture->startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("FullFirst"));
        QVERIFY(keyboard);
        DDevicePage *page = nullptr;
        {
            FullDisk full;
            QVERIFY(full.limited());
            page = m_fixture->startPage();
        }
        QCOMPARE(page->currentHidPath(), keyboard->devicePath());
        QCOMPARE(noticeText(page), DiskFull);
        const QString profiles = profileFileOf(QStringLiteral("FullFirst"));
        QVERIFY(!QFile::exists(profiles));
        TOVREL_COMPARE_LISTS(profilesShown(page), QStringList());
    }

    // A question left open inside the opening holds nothing the user changed before it.
    void aDialogOpenDuringTheOpeningHoldsNothing()
    {
        VirtualKeyboardProcess *keyboard = m_fixture->startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("Dialog"));
        QVERIFY(keyboard);
        const QString profiles = profileFileOf(QStringLiteral("Dialog"));
        bool questionSeen = false;
        OpeningProbe opening([this] { return m_fixture->page(); }, keyboard, [&](DDevicePage *page) {
            createProfileFromMenu(page);
            page->findChild<QPushButton *>(QStringLiteral("pushButton_Reset"))->click();
            questionSeen = openQuestion() != nullptr;
        });
        QVERIFY(opening.isReady());
        DDevicePage *page = m_fixture->startPage();
        QVERIFY(opening.ran());
        QVERIFY(questionSeen);
        // The opening ends while the question is open, and what the user made before it is on disk.
        QVERIFY(DevicePageFixture::waitUntilOpened(page, keyboard->devicePath()));
        QVERIFY(openQuestion());
        QCOMPARE(profilesOnDisk(profiles), (QStringList{"1:Profile1", "2:Profile2"}));
        QVERIFY(answerOpenQuestion(QStringLiteral("No")));
        QCOMPARE(profilesOnDisk(profiles), (QStringList{"1:Profile1", "2:Profile2"}));
    }

private:
    DevicePageFixture *m_fixture = nullptr;
};

TOVREL_TEST_MAIN(TestSaveDuringOpening)
#include "tst_saveduringopening.moc"
