#pragma once

#include "devicepagefixture.h"
#include "openquestion.h"

#include "app/ddatamanager.h"
#include "device/ddevicekeyboardlink.h"
#include "ui/keyboard/hiddevicejoinframe.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/keyboard/keyselectframe.h"
#include "ui/mainwidget/devicePage/dprofilemenutoolwidget.h"

#include "tovrelxml.h"
#include "comboboxpick.h"
#include "wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <list>

// Helpers of the relay tests: keys of the open keyboard's picture, their selection and the keyboard's state.
namespace relaytest {

// Key codes of keys every layout has.
constexpr int kEsc = 41;
constexpr int kF1 = 58;
constexpr int kF2 = 59;
constexpr int kQ = 20;
constexpr int kW = 26;

inline keyboardButCustom *keyOf(int keyCode)
{
    return DDataManager::instance()->getDecKeyButtonMap().value(keyCode);
}

// The keys of the picture that have a code, in the order a read of the keyboard asks them.
inline QList<keyboardButCustom *> keysWithCodes()
{
    QList<keyboardButCustom *> keys;
    for (keyboardButCustom *key : DDataManager::instance()->getKeyButtonList()) {
        if (key && key->getKeyCode() != 0)
            keys << key;
    }
    return keys;
}

inline int cellOf(int keyCode)
{
    const keyboardButCustom *key = keyOf(keyCode);
    return key ? key->getKeyPointX() * 22 + key->getKeyPointY() : -1;
}

inline hidDeviceJoinFrame *pictureOf(DDevicePage *page)
{
    return page->findChild<hidDeviceJoinFrame *>();
}

inline QPoint cornerOf(DDevicePage *page, int keyCode)
{
    hidDeviceJoinFrame *picture = pictureOf(page);
    for (const keyRectInfo &r : DDataManager::instance()->getKeySelectFrame()->getKeyRectList()) {
        if (r.keyDec == keyCode) {
            const QPoint o = picture->pictureFramePos();
            return QPoint(int(float(r.posX) * picture->zoom() + float(o.x()) + 10.0f),
                          int(float(r.posY) * picture->zoom() + float(o.y()) + 10.0f));
        }
    }
    return {};
}

// Selects the keys whose top-left corners lie in the rectangle spanned by the corners of the two keys.
inline void selectKeys(DDevicePage *page, int fromKeyCode, int toKeyCode)
{
    const QPoint from = cornerOf(page, fromKeyCode);
    const QPoint to = cornerOf(page, toKeyCode);
    pictureOf(page)->selectKeysInArea(from.x(), from.y(), to.x(), to.y());
}

inline DDeviceKeyboardLink *linkOf(DDevicePage *page)
{
    const QMap<QString, DDeviceKeyboardLink *> links = page->getKeyboardLinkMap();
    return links.isEmpty() ? nullptr : links.first();
}

inline QByteArray stateBytes(tovrel::test::VirtualKeyboardProcess *keyboard, const char *name)
{
    return QByteArray::fromHex(keyboard->dumpState().value(QLatin1String(name)).toString().toLatin1());
}

// The keyboard's trigger values of one cell: mode, press, release, rapid press, rapid release.
inline QList<int> triggerOf(tovrel::test::VirtualKeyboardProcess *keyboard, int cell)
{
    QList<int> values;
    for (const QJsonValue &v : keyboard->dumpState().value(QStringLiteral("triggers")).toArray().at(cell).toArray())
        values << v.toInt();
    return values;
}

// Reports of one command (with `value` at byte `at`, when given) the keyboard received so far.
inline int countReceived(tovrel::test::VirtualKeyboardProcess *keyboard, int command, int at = -1, int value = -1)
{
    int count = 0;
    for (const QByteArray &report : DevicePageFixture::receivedReports(keyboard)) {
        if (uchar(report.at(1)) == command && (at < 0 || uchar(report.at(at)) == value))
            ++count;
    }
    return count;
}

// The page at the two screen sizes it must fit, when the run asks for pictures.
inline void saveScreenshots(QWidget *page, const char *name)
{
    const QString folder = qEnvironmentVariable("TOVREL_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    const QSize original = page->size();
    for (const QSize &size : {QSize(1366, 768), QSize(1920, 1080)}) {
        page->resize(size);
        page->grab().save(QStringLiteral("%1/%2-%3x%4.png").arg(folder, QLatin1String(name)).arg(size.width()).arg(size.height()));
    }
    page->resize(original);
}

inline bool invoke(DDevicePage *page, const char *slot, QGenericArgument a = QGenericArgument(),
                   QGenericArgument b = QGenericArgument(), QGenericArgument c = QGenericArgument(),
                   QGenericArgument d = QGenericArgument(), QGenericArgument e = QGenericArgument())
{
    return QMetaObject::invokeMethod(page, slot, Qt::DirectConnection, a, b, c, d, e);
}

// The trigger store of the keyboard in use.
inline QByteArray triggerStore()
{
    char path[DDataManager::pathBufferSize] = {};
    DDataManager::instance()->getAxisTriggerXmlPath(path);
    return QByteArray(path);
}

// The press travel the trigger store holds for a key in a profile, -1 without a record.
inline int storedTravel(int profile, int keyCode)
{
    std::list<axisTriggerKeyData> records;
    CTovrelXML_AxisTriggerData_SelectAllKeysDataInfo(triggerStore().constData(), QByteArray::number(profile).constData(),
                                                     &records);
    for (const axisTriggerKeyData &record : records) {
        if (record.keyCode == keyCode)
            return record.strengthNum_L;
    }
    return -1;
}

// The profile picked in the page's profile box with the mouse: its list opened and the profile's row clicked.
// The box may go on showing the profile in use while the choice waits.
inline void chooseProfile(DDevicePage *page, int profile)
{
    auto *combo = page->findChild<QComboBox *>(QStringLiteral("comboBox_profileList"));
    const int item = combo->findData(profile);
    QVERIFY2(item >= 0, qPrintable(QStringLiteral("the box lists no profile %1").arg(profile)));
    QVERIFY2(tovrel::test::pickInComboBox(combo, item), "the box's list did not open and close with the click");
}

// One item of the page's profile menu, pressed and released as the user does.
inline void pressInProfileMenu(DDevicePage *page, const char *item)
{
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("pushButton_ProfileOperate")),
                      Qt::LeftButton);
    QLabel *label = nullptr;
    for (auto *menu : page->findChildren<DProfileMenuToolWidget *>()) {
        if (menu->window()->isVisible())
            label = menu->findChild<QLabel *>(QLatin1String(item));
    }
    QVERIFY2(label, item);
    QTest::mousePress(label, Qt::LeftButton);
    QTest::mouseRelease(label, Qt::LeftButton);
}

// Create in the page's profile menu.
inline void createProfileFromMenu(DDevicePage *page)
{
    pressInProfileMenu(page, "label_CreateNew");
}

// A click on the key of the picture as the pointer does it on the trigger page: over the key, down, up.
inline void clickKey(DDevicePage *page, int keyCode)
{
    const keyboardButCustom *key = keyOf(keyCode);
    const QPoint centre = cornerOf(page, keyCode) + QPoint(key->width() / 2, key->height() / 2);
    hidDeviceJoinFrame *picture = pictureOf(page);
    picture->hoverKeyAt(centre.x(), centre.y(), 4);
    picture->pressOrReleaseOnKey(true);
    picture->pressOrReleaseOnKey(false);
}

using tovrel::test::answerOpenQuestion;
using tovrel::test::openQuestion;

// A TK75HE keyboard of the fixture and a page that opened it, showing page `mainPage`; null when either
// fails.
inline DDevicePage *openMagneticPage(DevicePageFixture *fixture, const QString &tag, int mainPage,
                                     tovrel::test::VirtualKeyboardProcess **keyboard)
{
    *keyboard = fixture->startKeyboard(QStringLiteral("TK75HE"), tag);
    if (!*keyboard)
        return nullptr;
    DDevicePage *page = fixture->startPage();
    const bool open = linkOf(page) && keyOf(kEsc) && invoke(page, "onCurIndexChangedMainPage", Q_ARG(int, mainPage));
    return open ? page : nullptr;
}

// Runs `action` once, from the event loop, as soon as `condition` holds.
class WhenProbe
{
public:
    WhenProbe(const std::function<bool()> &condition, const std::function<void()> &action)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, condition, action] {
            if (m_ran || !condition())
                return;
            m_ran = true;
            m_timer.stop();
            action();
        });
        m_timer.start(5);
    }
    bool ran() const { return m_ran; }

private:
    QTimer m_timer;
    bool m_ran = false;
};

// A test object with one page and one magnetic keyboard per test function; the fixture checks, when the
// function ends, that the keyboard counted no protocol error.
class RelayTest : public QObject
{
    Q_OBJECT
protected:
    DevicePageFixture *m_fixture = nullptr;
    tovrel::test::VirtualKeyboardProcess *m_keyboard = nullptr;
    DDevicePage *m_page = nullptr;

    // A TK75HE keyboard and a page that opened it, showing page `mainPage`.
    bool openKeyboard(const QString &tag, int mainPage)
    {
        m_page = openMagneticPage(m_fixture, tag, mainPage, &m_keyboard);
        return m_page != nullptr;
    }

private slots:
    void init()
    {
        m_fixture = new DevicePageFixture;
    }

    void cleanup()
    {
        DDataManager::instance()->setCalibrationMode(false);
        delete m_fixture;
        m_fixture = nullptr;
    }
};

} // namespace relaytest
