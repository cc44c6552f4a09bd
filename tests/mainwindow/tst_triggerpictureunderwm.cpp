#include "../look/lookroad.h"
#include "app/ddatamanager.h"
#include "fulldisk.h"
#include "programlog.h"
#include "realclick.h"
#include "testmain.h"
#include "tovrelxml.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/devicePage/dstoresavefailure.h"
#include "ui/mainwidget/devicePage/dtriggerstore.h"
#include "ui/mainwidget/devicePage/dunstoredanswers.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingcustomcontrol.h"
#include "ui/mainwidget/dmainwidget.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <cerrno>
#include <memory>
#include <optional>

using looktest::LookRoad;
using tovrel::test::ProgramLog;
using tovrel::test::realClick;
using tovrel::test::VirtualKeyboardProcess;

namespace {
// Bounds of failures only.
constexpr int kStartMs = 30000;
constexpr int kOpenMs = 15000;
constexpr int kKeyW = 26;
// The press travel the store held for W before the opening (0.66 mm): the keyboard no longer holds it.
constexpr int kOlderTravel = 66;

keyboardButCustom *keyW()
{
    return DDataManager::instance()->getDecKeyButtonMap().value(kKeyW);
}

QString triggerStore()
{
    char path[DDataManager::pathBufferSize] = {};
    DDataManager::instance()->getAxisTriggerXmlPath(path);
    return QFile::decodeName(path);
}

// W's record in profile 1 of the store.
std::optional<axisTriggerKeyData> storedW()
{
    for (const axisTriggerKeyData &record : DTriggerStore(triggerStore()).records(1)) {
        if (record.keyCode == kKeyW)
            return record;
    }
    return std::nullopt;
}

int storedTravelOfW()
{
    const std::optional<axisTriggerKeyData> record = storedW();
    return record ? record->strengthNum_L : -1;
}
} // namespace

// The keyboard picture of the trigger page as a user meets it under a window manager, when the data folder
// is full while a keyboard is opened: what a key shows is what the keyboard or the store holds, and once
// there is room again and both hold the same value, that value.
class TestTriggerPictureUnderWindowManager : public QObject
{
    Q_OBJECT
private:
    VirtualKeyboardProcess m_keyboard;
    std::unique_ptr<DMainWidget> m_window;
    std::unique_ptr<LookRoad> m_road;

    DDevicePage *page() const { return m_window->devicePage(); }
    QWidget *child(const char *name) const { return m_window->findChild<QWidget *>(QLatin1String(name)); }

    // W's press travel as the keyboard holds it.
    int keyboardTravelOfW()
    {
        const keyboardButCustom *w = keyW();
        const int cell = w->getKeyPointX() * 22 + w->getKeyPointY();
        return m_keyboard.dumpState()
            .value(QStringLiteral("triggers"))
            .toArray()
            .at(cell)
            .toArray()
            .at(1)
            .toInt(-1);
    }

    bool opened()
    {
        return tovrel::test::waitUntil(
            [this] {
                return page()->currentHidPath() == m_keyboard.devicePath() && !page()->isOpeningKeyboard() &&
                       keyW() && keyW()->isTravelKnown();
            },
            kStartMs);
    }

private slots:
    void initTestCase()
    {
        ProgramLog::start();
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR", QFile::encodeName(folder));
        m_window = std::make_unique<DMainWidget>();
        m_window->show();
        m_road = std::make_unique<LookRoad>(m_window.get());
        m_road->showOnScreen(QSize(1366, 768));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // A serial of its own, so that the keyboard keeps its data folder from one opening to the next.
        QVERIFY2(m_keyboard.start(QStringLiteral("TK75HE"),
                                  QStringLiteral("PictureW0000000000000000000000000"), folder),
                 qPrintable(m_keyboard.errorString()));
    }

    // The store held 0.66 for W from before; the keyboard holds its own value, which the opening reads while
    // the data folder is full. "+" on W is refused as the store is: W shows the keyboard's value, not the
    // store's older one. Room comes back: the store takes what the keyboard told, and W shows the value both
    // hold.
    void aRefusedStoreAndRoomAgainShowWhatBothHold()
    {
        QVERIFY(opened());
        const int keyboardTravel = keyboardTravelOfW();
        QVERIFY(keyboardTravel > 0 && keyboardTravel != kOlderTravel);
        QTRY_COMPARE_WITH_TIMEOUT(storedTravelOfW(), keyboardTravel, kOpenMs);

        // While the keyboard is away the store comes to hold an older value of W (one the keyboard was set
        // from elsewhere since).
        QVERIFY(m_keyboard.unplug());
        QTRY_VERIFY_WITH_TIMEOUT(page()->currentHidPath() != m_keyboard.devicePath(), kOpenMs);
        axisTriggerKeyData older = *storedW();
        older.strengthNum_L = older.strengthNum_R = kOlderTravel;
        QCOMPARE(DTriggerStore(triggerStore()).replaceWithAnswers(1, {older}), 0);
        QCOMPARE(storedTravelOfW(), kOlderTravel);
        // No file may grow while the disk is full, a picture of the screen neither: it is kept until then.
        QImage refused;
        {
            tovrel::test::FullDisk full;
            QVERIFY(full.limited());
            QVERIFY(m_keyboard.plug());
            QVERIFY(opened());
            QCOMPARE(keyW()->getTriggerTravel(), keyboardTravel);

            QVERIFY(realClick(child("toolButton_TriggerSetting")));
            QTRY_VERIFY_WITH_TIMEOUT(child("toolButton_Travel")->isVisible(), kOpenMs);
            QVERIFY(realClick(child("toolButton_Travel")));
            QVERIFY(realClick(keyW()));
            QTRY_VERIFY_WITH_TIMEOUT(keyW()->isDragSelected(), kOpenMs);
            auto *entry = child("widget_TriggerTravel")->findChild<DTriggerSettingCustomControl *>();
            auto *plus = entry->findChild<QPushButton *>(QStringLiteral("rightBut"));
            QTRY_VERIFY_WITH_TIMEOUT(!entry->text().isEmpty(), kOpenMs);
            const QString shownBefore = entry->text();
            QSignalSpy clicked(plus, &QPushButton::clicked);
            ProgramLog::take();
            QVERIFY(realClick(plus));
            QVERIFY(clicked.count() == 1 || clicked.wait(kOpenMs));
            QCOMPARE(page()->lastNoticeText(), DStoreSaveFailure::message(EFBIG));
            // The log says what the page did: W shows again what it showed, the keyboard's value.
            const QStringList logged = ProgramLog::take();
            const QStringList notSaved = logged.filter(QStringLiteral("the values of 1 keys was not saved"));
            const QString shownAgain = QStringLiteral("the page shows again what it held before the change");
            QCOMPARE(notSaved.size(), 1);
            QVERIFY2(notSaved.first().endsWith(shownAgain), qPrintable(notSaved.first()));
            const QString told = QStringLiteral("1 keys show what the keyboard told");
            QCOMPARE(logged.filter(told).size(), 1);
            refused = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            QCOMPARE(storedTravelOfW(), kOlderTravel);
            QCOMPARE(keyboardTravelOfW(), keyboardTravel);
            QCOMPARE(keyW()->getTriggerTravel(), keyboardTravel);
            QCOMPARE(entry->text(), shownBefore);
        }
        if (!qEnvironmentVariableIsEmpty("TOVREL_SHOT_DIR"))
            refused.save(qEnvironmentVariable("TOVREL_SHOT_DIR") +
                         QStringLiteral("/trigger-picture-refused.png"));
        // The answers the store refused are stored again at the latest after the longest pause between tries.
        QTRY_COMPARE_WITH_TIMEOUT(storedTravelOfW(), keyboardTravel,
                                  2 * DUnstoredAnswers::LastTryMs + kOpenMs);
        QCOMPARE(keyboardTravelOfW(), keyboardTravel);
        QCOMPARE(keyW()->getTriggerTravel(), keyboardTravel);
        QVERIFY(keyW()->isTravelKnown());
        QCOMPARE(m_keyboard.protocolErrors(), 0);
    }

    void cleanupTestCase()
    {
        m_road.reset();
        m_window.reset();
    }
};

TOVREL_TEST_MAIN(TestTriggerPictureUnderWindowManager)
#include "tst_triggerpictureunderwm.moc"
