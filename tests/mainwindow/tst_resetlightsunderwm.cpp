#include "../look/lookroad.h"
#include "app/ddatamanager.h"
#include "profileinuse.h"
#include "realclick.h"
#include "shownbox.h"
#include "testmain.h"
#include "timefactor.h"
#include "tovrelxml.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/devicePage/lightsConfig/dlightsconfigpage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <cstring>
#include <memory>

using looktest::LookRoad;
using tovrel::test::realClick;
using tovrel::test::VirtualKeyboardProcess;

using tovrel::test::profilePath;
using tovrel::test::profileText;

namespace {
// Bounds of failures only.
constexpr int kStartMs = 30000;
constexpr int kOpenMs = 15000;
constexpr int kKeyW = 26;

enum Target { Keys = 0, Side = 1 };

// A light record as the keyboard keeps it: the configuration block of its light reports.
QString blockOf(const colorInfoData &c)
{
    const int bytes[] = {c.ledType,  c.brightness - 1, c.speed - 1, c.colorR1,   c.colorG1, c.colorB1,
                         c.colorR2,  c.colorG2,        c.colorB2,   c.direction, c.fullColor, c.reserved1};
    QByteArray block;
    for (const int byte : bytes)
        block.append(char(byte));
    return QString::fromLatin1(block.toHex());
}

// The effect the profile in use has in use for `target` and its stored settings, as a block.
QString storedLight(Target target)
{
    const QByteArray path = profilePath();
    const QByteArray profile = profileText();
    const int effect = CTovrelXML_SelectProFileMouseLightTypeUsingIndex(path.constData(), profile.constData(), target);
    colorInfoData record{};
    if (!CTovrelXML_SelectProfileColorDataInfo(path.constData(), profile.constData(), target, effect, &record))
        return QStringLiteral("effect %1 without a record").arg(effect);
    return blockOf(record);
}

// The effect the keyboard shows for `target`, with its settings, as a block.
QString keyboardLight(VirtualKeyboardProcess &keyboard, Target target)
{
    const QJsonObject light =
        keyboard.dumpState().value(QLatin1String(target == Keys ? "keyLight" : "sideLight")).toObject();
    const QString effect = QString::number(light.value(QStringLiteral("current")).toInt());
    return light.value(QStringLiteral("blocks")).toObject().value(effect).toString();
}

// The profile file's lines of light records and effects in use, of every profile.
QStringList storedLightLines()
{
    QFile file(QFile::decodeName(profilePath()));
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("the profile file cannot be read")};
    QStringList lines;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.contains("<light"))
            lines << QString::fromUtf8(line.trimmed());
    }
    return lines;
}

// Sleep times (light s, keyboard s) as the profile in use stores them; empty when it stores none.
QList<int> storedSleepTimes()
{
    intoSleepTimeInfo times{};
    if (!CTovrelXML_GetProFileIntoSleepTimeInfo(profilePath().constData(), profileText().constData(), &times))
        return {};
    return {times.lightSleepSeconds, times.keyboardSleepSeconds};
}

QList<int> keyboardSleepTimes(VirtualKeyboardProcess &keyboard)
{
    const QJsonArray sleep = keyboard.dumpState().value(QStringLiteral("sleep")).toArray();
    return {sleep.at(0).toInt(-1), sleep.at(1).toInt(-1)};
}

// The lock options in the keyboard's order (Win, Shift+Tab, Alt+F4, Alt+Tab); a profile without any holds
// them off.
QList<int> storedLockOptions()
{
    profileFunctionInfo info{};
    for (char *text : {info.altTab, info.altF4, info.shiftTab, info.winKey})
        std::strcpy(text, "0");
    CTovrelXML_GetProFileFunctionInfo(profilePath().constData(), profileText().constData(), &info);
    QList<int> options;
    for (const char *text : {info.winKey, info.shiftTab, info.altF4, info.altTab})
        options << QByteArray(text).toInt();
    return options;
}

QList<int> keyboardLockOptions(VirtualKeyboardProcess &keyboard)
{
    QList<int> options;
    for (const QJsonValue &option : keyboard.dumpState().value(QStringLiteral("lockOptions")).toArray())
        options << option.toInt(-1);
    return options;
}

keyboardButCustom *keyW()
{
    return DDataManager::instance()->getDecKeyButtonMap().value(kKeyW);
}
} // namespace

// A profile reset under a window manager, by real clicks, on the profile in use since the start and on one
// created and picked in the box: the keyboard takes its factory defaults and the profile its own, and the
// keyboard lights as the page and the store show at once; the next start finds the keyboard holding what the
// store holds and changes none of the store's lights. The other settings the reset returns on both sides
// (sleep times, lock options) agree as well.
class TestResetLightsUnderWindowManager : public QObject
{
    Q_OBJECT
private:
    QString m_folder;
    std::unique_ptr<VirtualKeyboardProcess> m_keyboard;
    std::unique_ptr<DMainWidget> m_window;
    std::unique_ptr<LookRoad> m_road;

    DDevicePage *page() const { return m_window->devicePage(); }
    QWidget *child(const char *name) const { return m_window->findChild<QWidget *>(QLatin1String(name)); }

    void startWindow()
    {
        m_window = std::make_unique<DMainWidget>();
        m_window->show();
        m_road = std::make_unique<LookRoad>(m_window.get());
        m_road->showOnScreen(QSize(1366, 768));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void closeWindow()
    {
        m_road.reset();
        m_window.reset();
    }

    // In use, its keys read.
    bool opened()
    {
        return tovrel::test::waitUntil(
            [this] {
                return page()->currentHidPath() == m_keyboard->devicePath() && !page()->isOpeningKeyboard() &&
                       keyW() && keyW()->isTravelKnown();
            },
            tovrel::test::scaledMs(kStartMs));
    }

    // ⋮ → Create, then the new profile picked in the box.
    void createAndPick()
    {
        auto *box = m_window->findChild<QComboBox *>(QStringLiteral("comboBox_profileList"));
        const int before = box->count();
        m_road->showTab("toolButton_CustomKey");
        QVERIFY(realClick(child("pushButton_ProfileOperate")));
        QWidget *menu = nullptr;
        QVERIFY(tovrel::test::waitUntil([&] { return (menu = LookRoad::shownWindow("ArrowWidget")) != nullptr; },
                                        kOpenMs));
        QVERIFY(realClick(menu->findChild<QWidget *>(QStringLiteral("label_CreateNew"))));
        QTRY_COMPARE_WITH_TIMEOUT(box->count(), before + 1, kOpenMs);
        const int created = box->itemData(box->count() - 1).toInt();
        QVERIFY(tovrel::test::realPick(box, box->count() - 1, kOpenMs));
        QTRY_COMPARE_WITH_TIMEOUT(DDataManager::instance()->getProfileIndex(), created, kOpenMs);
    }

    // Reset → Yes, and the reset's end.
    void resetWithYes()
    {
        m_road->showTab("toolButton_CustomKey");
        QWidget *reset = child("pushButton_Reset");
        QVERIFY(realClick(reset));
        QMessageBox *question = nullptr;
        QVERIFY(tovrel::test::waitUntil(
            [&] { return (question = qobject_cast<QMessageBox *>(tovrel::test::shownBox("resetQuestion"))) != nullptr; },
            kOpenMs));
        QAbstractButton *yes = nullptr;
        for (QAbstractButton *button : question->buttons()) {
            if (button->text() == QLatin1String("Yes"))
                yes = button;
        }
        const QPointer<QMessageBox> asked = question;
        QVERIFY(realClick(yes));
        QTRY_VERIFY2_WITH_TIMEOUT(!asked || !asked->isVisible(), "the question stayed open", kOpenMs);
        // The button stays off while the keyboard's defaults are read back.
        QTRY_VERIFY_WITH_TIMEOUT(!reset->isEnabled(), kOpenMs);
        QTRY_VERIFY_WITH_TIMEOUT(reset->isEnabled(), tovrel::test::scaledMs(kStartMs));
        QCOMPARE(page()->lastNoticeText(), QStringLiteral("Operate successful"));
    }

    // The Light page as the user opens it: the key effect, and the side lights' through the switch button.
    QStringList shownLights()
    {
        QStringList shown;
        if (!m_road->showTab("toolButton_LightConfig"))
            return shown;
        DLightsConfigPage *lights = m_window->findChild<DLightsConfigPage *>();
        shown << blockOf(lights->currentLightRecord());
        QWidget *other = child("toolButton_LightSelectTypeChanged");
        if (!realClick(other) || !tovrel::test::waitUntil([lights] { return !lights->isKeyboardView(); }, kOpenMs))
            return shown;
        shown << blockOf(lights->currentLightRecord());
        if (realClick(other))
            tovrel::test::waitUntil([lights] { return lights->isKeyboardView(); }, kOpenMs);
        return shown;
    }

private slots:
    void initTestCase()
    {
        m_folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR", QFile::encodeName(m_folder));
    }

    void init()
    {
        startWindow();
        m_keyboard = std::make_unique<VirtualKeyboardProcess>();
    }

    void theKeyboardLightsAsThePageAndTheStoreShow_data()
    {
        QTest::addColumn<bool>("create");
        QTest::addColumn<QString>("serial");
        // A serial of each row's own: its data folder is a new one, and the same at the next start.
        QTest::newRow("the profile in use since the start") << false << QStringLiteral("ResetLights000000000000000000001");
        QTest::newRow("a profile created and picked") << true << QStringLiteral("ResetLights000000000000000000002");
    }

    void theKeyboardLightsAsThePageAndTheStoreShow()
    {
        QFETCH(bool, create);
        QFETCH(QString, serial);
        QVERIFY2(m_keyboard->start(QStringLiteral("TK75HE"), serial, m_folder), qPrintable(m_keyboard->errorString()));
        QVERIFY(opened());
        if (create)
            createAndPick();
        if (QTest::currentTestFailed())
            return;
        resetWithYes();
        if (QTest::currentTestFailed())
            return;

        // The keyboard holds what the store holds, both for the keys and for the side lights, once it took
        // the reports queued behind the reset (the sleep times' answer comes after them).
        QTRY_VERIFY_WITH_TIMEOUT(!storedSleepTimes().isEmpty(), kOpenMs);
        const QStringList stored{storedLight(Keys), storedLight(Side)};
        QCOMPARE((QStringList{keyboardLight(*m_keyboard, Keys), keyboardLight(*m_keyboard, Side)}), stored);
        QCOMPARE(storedSleepTimes(), keyboardSleepTimes(*m_keyboard));
        QCOMPARE(storedLockOptions(), keyboardLockOptions(*m_keyboard));
        // The page shows the same.
        QCOMPARE(shownLights(), stored);

        // The next start reads the keyboard's lights into the profile: they are the store's already.
        const QStringList lines = storedLightLines();
        QVERIFY(lines.size() >= 4);
        closeWindow();
        startWindow();
        QVERIFY(opened());
        QCOMPARE(storedLightLines(), lines);
        QCOMPARE((QStringList{keyboardLight(*m_keyboard, Keys), keyboardLight(*m_keyboard, Side)}), stored);
        QCOMPARE(m_keyboard->protocolErrors(), 0);
    }

    void cleanup()
    {
        closeWindow();
        if (m_keyboard)
            m_keyboard->stop();
        m_keyboard.reset();
    }
};

TOVREL_TEST_MAIN(TestResetLightsUnderWindowManager)
#include "tst_resetlightsunderwm.moc"
