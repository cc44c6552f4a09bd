#include "../customkeys/customkeysfixture.h"
#include "../macro/macrostorefixture.h"
#include "../seniorkeys/seniorkeystorefixture.h"
#include "../store/largeststore.h"
#include "app/ddatamanager.h"
#include "caseshare.h"
#include "deniedfolder.h"
#include "devicepagefixture.h"
#include "filedialogchoice.h"
#include "fulldisk.h"
#include "noroom.h"
#include "profileinuse.h"
#include "readonlyfolder.h"
#include "relaysupport.h"
#include "testenvironment.h"
#include "testmain.h"
#include "tovreldatafile.h"
#include "tovrelprotocol.h"
#include "tovrelstoreflush.h"
#include "tovrelstorelimits.h"
#include "tovrelxml.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspage.h"
#include "ui/mainwidget/devicePage/customKeys/dkeywithtextpage.h"
#include "ui/mainwidget/devicePage/customKeys/doptionlistpage.h"
#include "ui/mainwidget/devicePage/lightsConfig/dcustomlightlistitem.h"
#include "ui/mainwidget/devicePage/lightsConfig/dlightsconfigpage.h"
#include "ui/mainwidget/devicePage/lightsConfig/lighteffecttable.h"
#include "ui/mainwidget/devicePage/performance/dperformancepage.h"
#include "ui/mainwidget/macro/dmacrofile.h"
#include "ui/mainwidget/macro/dmacrolistitem.h"
#include "ui/mainwidget/macro/dmacropage.h"
#include "ui/mainwidget/macro/dmacropageform.h"
#include "ui/mainwidget/macro/macromenutoolwidget.h"
#include "ui/mainwidget/seniorKeys/dseniorkeyeventlistitem.h"
#include "ui/mainwidget/seniorKeys/dseniorkeyspage.h"
#include "ui/mainwidget/settings/dsettingsdia.h"
#include "ui/mainwidget/snapTap/dsnaptapeventlistitem.h"
#include "ui/mainwidget/snapTap/dsnaptappage.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/cbnoticeinterface.h"
#include "ui/widgets/custombutton.h"
#include "ui/widgets/slidercustomwidget.h"
#include "wait.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTranslator>
#include <QScopeGuard>
#include <functional>
#include <list>
#include <memory>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace relaytest;

using tovrel::test::profilePath;
using tovrel::test::profileText;

namespace {
using tovrel::test::Cause;
using tovrel::test::NoRoom;

// While one lives, the file carries the attribute `flag` (immutable or append-only), as chattr sets it: the
// system permits no rename over it. Setting it takes a file system that keeps the attributes and the right to
// set them (root); made() tells whether it was set.
class UnchangeableFile
{
public:
    UnchangeableFile(const QString &path, unsigned int flag)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
        if (m_fd >= 0 && ::ioctl(m_fd, FS_IOC_GETFLAGS, &m_flags) == 0) {
            unsigned int flags = m_flags | flag;
            m_made = ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (!m_made)
            m_why = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~UnchangeableFile()
    {
        if (m_made)
            ::ioctl(m_fd, FS_IOC_SETFLAGS, &m_flags);
        if (m_fd >= 0)
            ::close(m_fd);
    }
    UnchangeableFile(const UnchangeableFile &) = delete;
    UnchangeableFile &operator=(const UnchangeableFile &) = delete;
    bool made() const { return m_made; }
    QString why() const { return m_why; }

private:
    int m_fd;
    unsigned int m_flags = 0;
    bool m_made = false;
    QString m_why;
};

class RecordingNotice : public CbNoticeInterface
{
public:
    void showAgain() override {}
    void showText(QString text) override { last = text; }
    void showTextAt(QString text, QPoint) override { last = text; }
    QString last;
};

// One page that saves: how it is opened, the user's change, what the store holds, what the page shows
// of it, and the page's last message.
struct SaveCase
{
    std::function<bool()> open;
    std::function<void()> change;
    std::function<QString()> stored;
    std::function<QString()> shown;
    std::function<QString()> notice;
    // For a page that talks to a keyboard: the reports of the kind the change sends, received so far, and
    // the keyboard's count of reports it could not accept.
    std::function<int()> sent;
    std::function<int()> keyboardErrors;
    // The window whose look is kept when the run asks for pictures.
    std::function<QWidget *()> window;
    // Whatever the case owns; released when the case ends.
    std::vector<std::shared_ptr<void>> owned;
};

template <typename T>
T *hold(SaveCase &c, T *object)
{
    c.owned.emplace_back(std::shared_ptr<T>(object));
    return object;
}

// ---- Pages of the device page, on a virtual magnetic keyboard ----------------------------------------------

struct DeviceRig
{
    std::shared_ptr<DevicePageFixture> fixture = std::make_shared<DevicePageFixture>();
    tovrel::test::VirtualKeyboardProcess *keyboard = nullptr;
    DDevicePage *page = nullptr;

    // Each row a keyboard of its own: the same control's row of another cause finds no data folder that
    // already holds the change.
    bool open(const QString &tag, int mainPage)
    {
        static int rows = 0;
        page = openMagneticPage(fixture.get(), tag + QString::number(++rows), mainPage, &keyboard);
        return page != nullptr;
    }
};

SaveCase deviceCase(const std::shared_ptr<DeviceRig> &rig)
{
    SaveCase c;
    c.owned.push_back(rig);
    c.notice = [rig] { return rig->page->lastNoticeText(); };
    c.keyboardErrors = [rig] { return rig->keyboard->protocolErrors(); };
    c.window = [rig] { return rig->page; };
    return c;
}

// The reports the keyboard received that hold the bytes. Opening a page sends reports of its own that may
// arrive late: a change is told apart by what only it would carry.
int reportsHolding(tovrel::test::VirtualKeyboardProcess *keyboard, const QByteArray &bytes)
{
    int count = 0;
    for (const QByteArray &report : DevicePageFixture::receivedReports(keyboard))
        count += report.contains(bytes) ? 1 : 0;
    return count;
}

QString storedTrigger(int keyCode)
{
    char path[DDataManager::pathBufferSize] = {};
    DDataManager::instance()->getAxisTriggerXmlPath(path);
    std::list<axisTriggerKeyData> records;
    CTovrelXML_AxisTriggerData_SelectAllKeysDataInfo(path, "1", &records);
    for (const axisTriggerKeyData &record : records) {
        if (record.keyCode == keyCode)
            return QString::number(record.strengthNum_L);
    }
    return QStringLiteral("none");
}

SaveCase triggerCase()
{
    auto rig = std::make_shared<DeviceRig>();
    SaveCase c = deviceCase(rig);
    c.open = [rig] {
        if (!rig->open(QStringLiteral("SaveTrigger"), 4))
            return false;
        selectKeys(rig->page, kEsc, kEsc);
        return true;
    };
    c.change = [rig] {
        invoke(rig->page, "onMagnetsKeysApplyConfig", Q_ARG(int, 1), Q_ARG(int, 300), Q_ARG(int, 256), Q_ARG(int, 3),
               Q_ARG(int, 4));
    };
    c.stored = [] { return storedTrigger(kEsc); };
    c.sent = [rig] { return countReceived(rig->keyboard, 0x29, 6, 1); };
    c.shown = [] { return QString::number(keyOf(kEsc)->getTriggerTravel()); };
    return c;
}

colorInfoData storedLight()
{
    const QByteArray path = profilePath();
    const int effect = CTovrelXML_SelectProFileMouseLightTypeUsingIndex(path.constData(), profileText().constData(), 0);
    colorInfoData record{};
    CTovrelXML_SelectProfileColorDataInfo(path.constData(), profileText().constData(), 0, effect, &record);
    return record;
}

// ---- Controls of the lighting page ---------------------------------------------------------------------------

namespace p = tovrel::protocol;

// The effect in use of a light target, as the profile holds it.
int storedEffect(int hidType)
{
    return CTovrelXML_SelectProFileMouseLightTypeUsingIndex(profilePath().constData(), profileText().constData(), hidType);
}

// The effect whose button the page shows checked among `rows`, or -1.
int checkedEffect(DLightsConfigPage *page, lightEffectTable::Target target)
{
    int count = 0;
    const lightEffectTable::EffectRow *rows = lightEffectTable::rows(target, &count);
    for (int i = 0; i < count; ++i) {
        const auto *button = page->findChild<QAbstractButton *>(QLatin1String(rows[i].object));
        if (button && button->isChecked())
            return rows[i].effectId;
    }
    return -1;
}

// What the page shows of a target's effect: the effect it works on, when its button is the checked one.
QString shownEffect(DLightsConfigPage *page, lightEffectTable::Target target)
{
    const int effect = target == lightEffectTable::KeyLights ? page->keyboardEffectId() : page->sideEffectId();
    return checkedEffect(page, target) == effect ? QString::number(effect) : QStringLiteral("button of another effect");
}

void clickButton(DLightsConfigPage *page, const char *name)
{
    page->findChild<QAbstractButton *>(QLatin1String(name))->click();
}

// The effect reports (key 0x06, side 0x07) the keyboard received holding `value` at byte `at`.
int effectReportsHolding(tovrel::test::VirtualKeyboardProcess *keyboard, int command, std::size_t at, int value)
{
    return countReceived(keyboard, command, int(at), value);
}

// The lighting page of a keyboard with side lights, with the key effect `button` chosen while the disk
// had room: the row's change starts from a stored record the keyboard has taken.
struct LightsRig
{
    std::shared_ptr<DeviceRig> rig = std::make_shared<DeviceRig>();
    DLightsConfigPage *page() const { return rig->page->lightsConfigPage(); }

    bool open(const QString &tag, const char *button, int effect)
    {
        if (!rig->open(tag, 1))
            return false;
        clickButton(page(), button);
        // The keyboard has everything the opening sent once it has the chosen effect.
        return tovrel::test::waitUntil(
            [this, effect] { return effectReportsHolding(rig->keyboard, p::out::KeyLight, p::light::Effect, effect) > 0; },
            DevicePageFixture::OpenTimeoutMs);
    }
};

SaveCase lightsCase(const std::shared_ptr<LightsRig> &lights)
{
    SaveCase c = deviceCase(lights->rig);
    c.owned.push_back(lights);
    return c;
}

SaveCase keyEffectCase()
{
    auto lights = std::make_shared<LightsRig>();
    SaveCase c = lightsCase(lights);
    constexpr int Breath = 1;
    constexpr int Wave = 2;
    c.open = [lights] { return lights->open(QStringLiteral("SaveKeyEffect"), "toolButton_Breath", Breath); };
    c.change = [lights] { clickButton(lights->page(), "toolButton_Wave"); };
    c.stored = [] { return QString::number(storedEffect(lightEffectTable::KeyLights)); };
    c.shown = [lights] { return shownEffect(lights->page(), lightEffectTable::KeyLights); };
    c.sent = [lights] { return effectReportsHolding(lights->rig->keyboard, p::out::KeyLight, p::light::Effect, Wave); };
    return c;
}

SaveCase sideEffectCase()
{
    auto lights = std::make_shared<LightsRig>();
    SaveCase c = lightsCase(lights);
    constexpr int Breath = 1;
    constexpr int Neon = 4;
    c.open = [lights] {
        if (!lights->open(QStringLiteral("SaveSideEffect"), "toolButton_Static", 0))
            return false;
        clickButton(lights->page(), "toolButton_LightSelectTypeChanged");
        clickButton(lights->page(), "toolButton_SideBreath");
        return tovrel::test::waitUntil([lights] {
            return effectReportsHolding(lights->rig->keyboard, p::out::SideLight, p::light::Effect, Breath) > 0;
        }, DevicePageFixture::OpenTimeoutMs);
    };
    c.change = [lights] { clickButton(lights->page(), "toolButton_SideNeon"); };
    c.stored = [] { return QString::number(storedEffect(lightEffectTable::SideLights)); };
    c.shown = [lights] { return shownEffect(lights->page(), lightEffectTable::SideLights); };
    c.sent = [lights] { return effectReportsHolding(lights->rig->keyboard, p::out::SideLight, p::light::Effect, Neon); };
    return c;
}

// A slider of the page moved by the user to the stop after (or before) the stored one.
SaveCase sliderCase(const QString &tag, sliderCustomWidget *(DLightsConfigPage::*slider)() const,
                    int colorInfoData::*field, std::size_t reportByte)
{
    auto lights = std::make_shared<LightsRig>();
    SaveCase c = lightsCase(lights);
    auto target = std::make_shared<int>(0);
    const auto stop = [lights, slider] { return (lights->page()->*slider)(); };
    c.open = [lights, tag, stop, field, target] {
        if (!lights->open(tag, "toolButton_Wave", 2))
            return false;
        const int storedStop = storedLight().*field - 1;
        *target = storedStop + 1 < stop()->stopPositions().size() ? storedStop + 1 : storedStop - 1;
        return true;
    };
    c.change = [stop, target] {
        QTest::mouseClick(stop(), Qt::LeftButton, {}, QPoint(stop()->stopPositions().at(*target), stop()->height() / 2));
    };
    c.stored = [field] { return QString::number(storedLight().*field); };
    c.shown = [stop] { return QString::number(stop()->stopPositions().indexOf(stop()->handleX()) + 1); };
    c.sent = [lights, target, reportByte] {
        return effectReportsHolding(lights->rig->keyboard, p::out::KeyLight, reportByte, *target);
    };
    return c;
}

SaveCase brightnessCase()
{
    return sliderCase(QStringLiteral("SaveBrightness"), &DLightsConfigPage::brightnessSlider, &colorInfoData::brightness,
                      p::light::Brightness);
}

SaveCase speedCase()
{
    return sliderCase(QStringLiteral("SaveSpeed"), &DLightsConfigPage::speedSlider, &colorInfoData::speed,
                      p::light::Speed);
}

SaveCase directionCase()
{
    auto lights = std::make_shared<LightsRig>();
    SaveCase c = lightsCase(lights);
    // In the order of their direction codes.
    static const char *const buttons[] = {"pushButton_Right", "pushButton_Left", "pushButton_Up", "pushButton_Down"};
    auto target = std::make_shared<int>(0);
    c.open = [lights, target] {
        if (!lights->open(QStringLiteral("SaveDirection"), "toolButton_Wave", 2))
            return false;
        *target = storedLight().direction == 0 ? 1 : 0;
        return true;
    };
    c.change = [lights, target] { clickButton(lights->page(), buttons[*target]); };
    c.stored = [] { return QString::number(storedLight().direction); };
    c.shown = [lights] {
        for (int code = 0; code < 4; ++code)
            if (lights->page()->findChild<QAbstractButton *>(QLatin1String(buttons[code]))->isChecked())
                return QString::number(code);
        return QStringLiteral("none");
    };
    c.sent = [lights, target] {
        return effectReportsHolding(lights->rig->keyboard, p::out::KeyLight, p::light::Direction, *target);
    };
    return c;
}

SaveCase colourCase()
{
    auto lights = std::make_shared<LightsRig>();
    SaveCase c = lightsCase(lights);
    const auto top = [] {
        const colorInfoData stored = storedLight();
        return QColor(stored.colorR1, stored.colorG1, stored.colorB1);
    };
    // Swatch 2 is orange, swatch 13 blue: the one the stored colour is not.
    auto picked = std::make_shared<QColor>();
    auto swatch = std::make_shared<QString>();
    c.open = [lights, top, picked, swatch] {
        if (!lights->open(QStringLiteral("SaveColour"), "toolButton_Static", 0))
            return false;
        lights->page()->onInstallEventFilterOpen();
        const bool orange = top() != QColor(255, 85, 0);
        *picked = orange ? QColor(255, 85, 0) : QColor(0, 0, 255);
        *swatch = orange ? QStringLiteral("label_Color02") : QStringLiteral("label_Color13");
        return true;
    };
    c.change = [lights, swatch] { QTest::mouseClick(lights->page()->findChild<QLabel *>(*swatch), Qt::LeftButton); };
    c.stored = [top] { return top().name(); };
    c.shown = [lights] {
        const auto edit = [lights](const char *name) {
            return lights->page()->findChild<QLineEdit *>(QLatin1String(name))->text().toInt();
        };
        return QColor(edit("lineEdit_R"), edit("lineEdit_G"), edit("lineEdit_B")).name();
    };
    c.sent = [lights, picked] {
        const QByteArray colour = QByteArray(1, char(picked->red())) + char(picked->green()) + char(picked->blue());
        int count = 0;
        for (const QByteArray &report : DevicePageFixture::receivedReports(lights->rig->keyboard))
            count += uchar(report.at(1)) == p::out::KeyLight && report.mid(int(p::light::Colour1), 3) == colour ? 1 : 0;
        return count;
    };
    return c;
}

SaveCase fullColourCase()
{
    auto lights = std::make_shared<LightsRig>();
    SaveCase c = lightsCase(lights);
    const auto box = [lights] { return lights->page()->findChild<QCheckBox *>(QStringLiteral("checkBox_FullColorMode")); };
    c.open = [lights] { return lights->open(QStringLiteral("SaveFullColour"), "toolButton_Wave", 2); };
    c.change = [box] { box()->click(); };
    c.stored = [] { return QString::number(storedLight().fullColor); };
    // An effect report with the full-colour switch the other way.
    c.sent = [lights] {
        return effectReportsHolding(lights->rig->keyboard, p::out::KeyLight, p::light::FullColour,
                                    storedLight().fullColor ? 0 : 1);
    };
    c.shown = [box] { return QString::number(box()->isChecked() ? 1 : 0); };
    return c;
}

QString storedSchemeColour(int keyCode)
{
    std::list<customLightItemData> items;
    CTovrelXML_ProFileCustomLightInfoSelectAll(profilePath().constData(), profileText().constData(), "0", &items);
    for (const customLightItemData &item : items) {
        if (QByteArray(item.keyCode) == QByteArray::number(keyCode))
            return QColor(item.colorR, item.colorG, item.colorB).name();
    }
    return QColor(Qt::black).name();
}

SaveCase customSchemeCase()
{
    auto rig = std::make_shared<DeviceRig>();
    SaveCase c = deviceCase(rig);
    c.open = [rig] {
        if (!rig->open(QStringLiteral("SaveScheme"), 1))
            return false;
        rig->page->lightsConfigPage()->findChild<QAbstractButton *>(QStringLiteral("toolButton_CustomLed"))->click();
        if (rig->page->lightsConfigPage()->getSelectedCustomLightIndex() != 0)
            return false;
        selectKeys(rig->page, kEsc, kEsc);
        return true;
    };
    c.change = [rig] {
        colorInfoData painted = storedLight();
        painted.colorR1 = 255;
        painted.colorG1 = 85;
        painted.colorB1 = 0;
        invoke(rig->page, "onLightConfigHaveChanged_Custom", Q_ARG(int, 0), Q_ARG(colorInfoData, painted));
    };
    c.stored = [] { return storedSchemeColour(kEsc); };
    c.sent = [rig] { return reportsHolding(rig->keyboard, QByteArray("\xff\x55\x00", 3)); };
    c.shown = [] { return keyOf(kEsc)->getCustomLightColor().name(); };
    return c;
}

// The schemes in use, as "scheme@slot" in scheme order.
QString schemesInUse(const std::list<customLightSchemeInfo> &schemes)
{
    QStringList inUse;
    for (const customLightSchemeInfo &scheme : schemes) {
        if (QByteArray(scheme.isUsing) == "Using")
            inUse << QStringLiteral("%1@%2").arg(QString::fromUtf8(scheme.index)).arg(scheme.usingFlagIndex);
    }
    return inUse.join(QLatin1Char(' '));
}

SaveCase schemeInUseCase()
{
    auto lights = std::make_shared<LightsRig>();
    SaveCase c = lightsCase(lights);
    const auto rows = [lights] { return lights->page()->customLightRows(); };
    c.open = [lights] {
        return lights->open(QStringLiteral("SaveSchemeInUse"), "toolButton_CustomLed", lightEffectTable::CustomEffect);
    };
    c.change = [rows] {
        for (DCustomLightListItem *row : rows()) {
            if (row->getUsingStatus() != QLatin1String("Using")) {
                row->findChild<QCheckBox *>(QStringLiteral("checkBox"))->click();
                return;
            }
        }
    };
    c.stored = [] {
        std::list<customLightSchemeInfo> schemes;
        CTovrelXML_SelectProFileCustomLightAllNodes(profilePath().constData(), profileText().constData(), &schemes);
        return schemesInUse(schemes);
    };
    c.shown = [rows] {
        QStringList inUse;
        for (DCustomLightListItem *row : rows()) {
            if (row->findChild<QCheckBox *>(QStringLiteral("checkBox"))->isChecked())
                inUse << QStringLiteral("%1@%2").arg(row->getCustomLightIndex()).arg(row->getUsingFlagIndex());
        }
        return inUse.join(QLatin1Char(' '));
    };
    // The colours of the scheme put in use (0x08 packets).
    c.sent = [lights] { return countReceived(lights->rig->keyboard, p::out::CustomColours); };
    return c;
}

QComboBox *profileBox(DDevicePage *page)
{
    return page->findChild<QComboBox *>(QStringLiteral("comboBox_profileList"));
}

// The profiles of the store, "index:name" in store order.
QString storedProfiles()
{
    std::vector<profileNodeItem> profiles;
    CTovrelXML_SelectProFileAllNodes(profilePath().constData(), &profiles);
    QStringList items;
    for (const profileNodeItem &profile : profiles)
        items << QString::fromStdString(profile.index) + QLatin1Char(':') + QString::fromStdString(profile.name);
    return items.join(QLatin1Char(' '));
}

// The profiles the page lists, in the same words.
QString shownProfiles(DDevicePage *page)
{
    QStringList items;
    for (int i = 0; i < profileBox(page)->count(); ++i)
        items << profileBox(page)->itemData(i).toString() + QLatin1Char(':') + profileBox(page)->itemText(i);
    return items.join(QLatin1Char(' '));
}

// The profile page of the device page, with one more profile made with room when `second` is set.
SaveCase profileCase(const std::shared_ptr<DeviceRig> &rig, const QString &tag, bool second)
{
    SaveCase c = deviceCase(rig);
    c.open = [rig, tag, second] {
        if (!rig->open(tag, 0))
            return false;
        if (second)
            invoke(rig->page, "onProfileCreate");
        return !second || profileBox(rig->page)->count() == 2;
    };
    // The profile operations show their messages straight in the page's toast.
    c.notice = [rig] { return rig->page->findChild<CbNotice *>()->text(); };
    return c;
}

SaveCase profilesCase()
{
    auto rig = std::make_shared<DeviceRig>();
    SaveCase c = profileCase(rig, QStringLiteral("SaveProfile"), false);
    c.change = [rig] {
        rig->page->findChild<QLineEdit *>(QStringLiteral("lineEdit_profileName"))->setText(QStringLiteral("Renamed"));
        rig->page->findChild<QPushButton *>(QStringLiteral("pushButton_Save"))->click();
    };
    c.stored = [] {
        profileNodeInfo info{};
        CTovrelXML_SelectProfileNodeInfo(profilePath().constData(), profileText().constData(), &info);
        return QString::fromUtf8(info.name);
    };
    c.shown = [rig] { return profileBox(rig->page)->currentText(); };
    return c;
}

SaveCase newProfileCase()
{
    auto rig = std::make_shared<DeviceRig>();
    SaveCase c = profileCase(rig, QStringLiteral("SaveNewProfile"), false);
    c.change = [rig] { invoke(rig->page, "onProfileCreate"); };
    c.stored = [] { return storedProfiles(); };
    c.shown = [rig] { return shownProfiles(rig->page); };
    return c;
}

SaveCase deleteProfileCase()
{
    auto rig = std::make_shared<DeviceRig>();
    SaveCase c = profileCase(rig, QStringLiteral("SaveDeleteProfile"), true);
    c.change = [rig] { invoke(rig->page, "onProfileDelete"); };
    c.stored = [] { return storedProfiles(); };
    c.shown = [rig] { return shownProfiles(rig->page); };
    return c;
}

SaveCase profileInUseCase()
{
    auto rig = std::make_shared<DeviceRig>();
    SaveCase c = profileCase(rig, QStringLiteral("SaveProfileInUse"), true);
    c.change = [rig] {
        QComboBox *box = profileBox(rig->page);
        QVERIFY(tovrel::test::pickInComboBox(box, box->currentIndex() == 0 ? 1 : 0));
    };
    c.stored = [] { return QString::number(CTovrelXML_GetCreateXMLFileProfileIndex(profilePath().constData())); };
    c.shown = [rig] { return profileBox(rig->page)->currentData().toString(); };
    return c;
}

// A profile exported with room, imported again through the page's file dialog.
SaveCase profileImportCase()
{
    auto rig = std::make_shared<DeviceRig>();
    SaveCase c = profileCase(rig, QStringLiteral("SaveImport"), false);
    const QString exported = tovrel::test::makeScratchDir(QStringLiteral("save-import")) + QStringLiteral("/Profile1.xml");
    const std::function<bool()> openPage = c.open;
    c.open = [openPage, exported] {
        const QByteArray file = QFile::encodeName(exported);
        return openPage() && CTovrelXML_CreateXMLFile(file.constData()) &&
               CTovrelXML_ProFileExport(profilePath().constData(), file.constData(), "1", 0);
    };
    c.change = [rig, exported] {
        pressInProfileMenu(rig->page, "label_Import");
        QVERIFY(tovrel::test::chooseInOpenFileDialog(exported));
    };
    c.stored = [] { return storedProfiles(); };
    c.shown = [rig] { return shownProfiles(rig->page); };
    return c;
}

// The files of the folder a profile is exported to, each with the profiles it holds.
QString exportedProfiles(const QString &folder)
{
    QStringList items;
    for (const QString &name :
         QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        std::vector<profileNodeItem> profiles;
        CTovrelXML_SelectProFileAllNodes(QFile::encodeName(QDir(folder).filePath(name)).constData(),
                                         &profiles);
        items << name;
        for (const profileNodeItem &profile : profiles)
            items << QString::fromStdString(profile.index) + QLatin1Char(':') +
                         QString::fromStdString(profile.name);
    }
    return items.join(QLatin1Char(' '));
}

// The profile in use exported through the profile menu into `folder`, which the file dialog is given.
SaveCase profileExportInto(const QString &folder)
{
    auto rig = std::make_shared<DeviceRig>();
    SaveCase c = profileCase(rig, QStringLiteral("SaveExport"), false);
    c.change = [rig, folder] {
        pressInProfileMenu(rig->page, "label_Export");
        QVERIFY(tovrel::test::chooseInOpenFileDialog(folder));
    };
    c.stored = [folder] { return exportedProfiles(folder); };
    // The page shows nothing of an export: the user sees it in the folder.
    c.shown = c.stored;
    return c;
}

SaveCase profileExportCase()
{
    return profileExportInto(tovrel::test::makeScratchDir(QStringLiteral("save-export")));
}

// ---- Pages of their own, on stores of their own -----------------------------------------------------------

constexpr int KeyA = 4;

SaveCase keysCase()
{
    SaveCase c;
    auto *f = hold(c, new CustomKeysFixture(QStringLiteral("save-keys")));
    const auto page = [f] { return qobject_cast<DOptionListPage *>(f->page()->subPage(DCustomKeysPage::FunctionMouse)); };
    c.open = [f] {
        f->storeRecord(KeyA, 4, "1", "1", "2");
        f->clickKey(KeyA, QStringLiteral("A"));
        f->page()->functionButton(DCustomKeysPage::FunctionMouse)->click();
        return true;
    };
    c.change = [page] { page()->optionButton(3)->click(); };
    c.stored = [f] {
        keyOperateInfo info;
        return f->record(KeyA, &info) ? QString::fromLatin1(info.value) : QStringLiteral("none");
    };
    c.shown = [page] {
        for (int code : {2, 3})
            if (page()->optionButton(code)->isChecked())
                return QString::number(code);
        return QStringLiteral("none");
    };
    c.notice = [f] { return f->messageTexts().value(f->messageTexts().size() - 1); };
    return c;
}

// A key whose mouse function (record type 4) is reset to the default one, which removes its record.
SaveCase keyResetCase()
{
    SaveCase c;
    auto *f = hold(c, new CustomKeysFixture(QStringLiteral("save-key-reset")));
    c.open = [f] {
        f->storeRecord(KeyA, 4, "1", "1", "2");
        f->clickKey(KeyA, QStringLiteral("A"));
        return f->page()->currentFunctionId() == DCustomKeysPage::FunctionMouse;
    };
    c.change = [f] {
        f->page()->functionButton(DCustomKeysPage::FunctionDefault)->click();
        f->page()->subPage(DCustomKeysPage::FunctionDefault)->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
    };
    c.stored = [f] {
        keyOperateInfo info;
        return f->record(KeyA, &info) ? QStringLiteral("mouse") : QStringLiteral("default");
    };
    c.shown = [f] {
        switch (f->page()->currentFunctionId()) {
        case DCustomKeysPage::FunctionMouse:
            return QStringLiteral("mouse");
        case DCustomKeysPage::FunctionDefault:
            return QStringLiteral("default");
        default:
            return QStringLiteral("another function");
        }
    };
    c.notice = [f] { return f->messageTexts().value(f->messageTexts().size() - 1); };
    return c;
}

// One lock option of the performance page: its box and its field in the store.
SaveCase lockOptionCase(const char *boxName, char (profileFunctionInfo::*field)[8])
{
    SaveCase c;
    const QByteArray path = QFile::encodeName(tovrel::test::makeScratchDir(QStringLiteral("save-performance")) +
                                              QStringLiteral("/appProfile_Default.xml"));
    auto *page = hold(c, new DPerformancePage);
    auto *tips = hold(c, new QSignalSpy(page, &DPerformancePage::sigSomeMessageTip_PerformancePage));
    const auto box = [page, boxName] { return page->findChild<QCheckBox *>(QLatin1String(boxName)); };
    c.open = [page, path] {
        CTovrelXML_CreateXMLFile(path.constData());
        CTovrelXML_CreateProFileXmlParentNode(path.constData(), "1", "Profile1", 0);
        page->setProfileXmlPath(path.constData());
        page->setProfileIndex(1);
        page->loadFunctionSettings();
        return true;
    };
    c.change = [box] { box()->click(); };
    c.stored = [path, field] {
        profileFunctionInfo info{};
        for (char(profileFunctionInfo::*each)[8] : {&profileFunctionInfo::altTab, &profileFunctionInfo::altF4,
                                                      &profileFunctionInfo::shiftTab, &profileFunctionInfo::winKey})
            qstrncpy(info.*each, "0", sizeof(info.*each));
        CTovrelXML_GetProFileFunctionInfo(path.constData(), "1", &info);
        return QString::fromLatin1(info.*field);
    };
    c.shown = [box] { return QString::number(box()->isChecked() ? 1 : 0); };
    c.notice = [tips] { return tips->isEmpty() ? QString() : tips->last().first().toString(); };
    return c;
}

SaveCase windowsKeyLockCase()
{
    return lockOptionCase("checkBox_disableWindowsKey", &profileFunctionInfo::winKey);
}

SaveCase altTabLockCase()
{
    return lockOptionCase("checkBox_disableALT_TAB", &profileFunctionInfo::altTab);
}

SaveCase altF4LockCase()
{
    return lockOptionCase("checkBox_disableALT_F4", &profileFunctionInfo::altF4);
}

SaveCase shiftTabLockCase()
{
    return lockOptionCase("checkBox_disableSHIFT_TAB", &profileFunctionInfo::shiftTab);
}

// The sleep times as the store keeps them: light and keyboard, both in seconds.
QString storedSleepTimes()
{
    intoSleepTimeInfo times{600, 1800};
    CTovrelXML_GetProFileIntoSleepTimeInfo(profilePath().constData(), profileText().constData(), &times);
    return QStringLiteral("%1/%2").arg(times.lightSleepSeconds).arg(times.keyboardSleepSeconds);
}

SaveCase sleepTimesCase()
{
    auto rig = std::make_shared<DeviceRig>();
    SaveCase c = deviceCase(rig);
    const auto edit = [rig](const char *name) { return rig->page->findChild<QLineEdit *>(QLatin1String(name)); };
    c.open = [rig] { return rig->open(QStringLiteral("SaveSleep"), 2); };
    c.change = [rig, edit] {
        edit("lineEdit_LightSleep")->setText(QStringLiteral("900"));
        edit("lineEdit_KeyboardSleep")->setText(QStringLiteral("40"));
        rig->page->findChild<QPushButton *>(QStringLiteral("pushButton_SubmitSleepTime"))->click();
    };
    c.stored = [] { return storedSleepTimes(); };
    c.shown = [edit] {
        return QStringLiteral("%1/%2")
            .arg(edit("lineEdit_LightSleep")->text())
            .arg(edit("lineEdit_KeyboardSleep")->text().toInt() * 60);
    };
    // Sleep times set (0x13 with sub-command 1).
    c.sent = [rig] { return countReceived(rig->keyboard, 0x13, 2, 1); };
    return c;
}

// The macro editor on a store of two macros; `change` acts on the editor.
SaveCase macroEditorCase(const QString &tag, const std::function<void(DMacroPage *)> &change)
{
    SaveCase c;
    auto *store = hold(c, new MacroStoreFixture(tag));
    auto page = std::make_shared<std::unique_ptr<DMacroPage>>();
    c.owned.push_back(page);
    c.open = [store, page] {
        store->addMacro(1, QStringLiteral("Burst"), MacroStoreFixture::keyPair(1, KeyA, QStringLiteral("A")));
        store->addMacro(2, QStringLiteral("Combo"), MacroStoreFixture::keyPair(1, KeyA, QStringLiteral("A")));
        page->reset(store->openEditor());
        return (*page)->macroRows().size() == 2;
    };
    c.change = [page, change] { change(page->get()); };
    c.stored = [store] { return store->macroNames().join(QLatin1Char(' ')); };
    c.shown = [page] {
        QStringList names;
        for (DMacroListItem *row : (*page)->macroRows())
            names << row->macroIndex() + QLatin1Char(':') + row->macroName();
        return names.join(QLatin1Char(' '));
    };
    c.notice = [page] { return (*page)->lastNotice(); };
    return c;
}

SaveCase macrosCase()
{
    return macroEditorCase(QStringLiteral("save-macros"), [](DMacroPage *page) { page->form()->pushButton_Add->click(); });
}

SaveCase deletedMacroCase()
{
    return macroEditorCase(QStringLiteral("save-macro-delete"), [](DMacroPage *page) {
        DMacroListItem *row = page->macroRows().last();
        emit row->sigDeleteMacro(row->macroIndex(), row->macroName());
    });
}

// A macro file written with room, imported through the editor's Import button and its file dialog.
SaveCase macroImportCase()
{
    const QString file = tovrel::test::makeScratchDir(QStringLiteral("save-macro-import-file")) +
                         QStringLiteral("/Imported.xml");
    SaveCase c = macroEditorCase(QStringLiteral("save-macro-import"), [file](DMacroPage *page) {
        QTest::mouseClick(page->form()->pushButton_Import, Qt::LeftButton);
        QVERIFY(tovrel::test::chooseInOpenFileDialog(file));
    });
    const std::function<bool()> openEditor = c.open;
    c.open = [openEditor, file] {
        QString error;
        return DMacroFile::write(file, QStringLiteral("1"), QStringLiteral("Imported"),
                                 MacroStoreFixture::keyPair(1, KeyA, QStringLiteral("A")), &error) &&
               openEditor();
    };
    return c;
}

// One item of a macro row's menu, opened with the row's button and pressed as the user does.
void pressInMacroMenu(DMacroListItem *row, const char *item)
{
    QTest::mouseClick(row->findChild<QPushButton *>(QStringLiteral("pushButton_MacroOperate")),
                      Qt::LeftButton);
    QLabel *label = nullptr;
    for (auto *menu : row->findChildren<macroMenuToolWidget *>()) {
        if (menu->window()->isVisible())
            label = menu->findChild<QLabel *>(QLatin1String(item));
    }
    QVERIFY2(label, item);
    QTest::mousePress(label, Qt::LeftButton);
    QTest::mouseRelease(label, Qt::LeftButton);
}

// The files of the folder a macro is exported to, each with the events it holds.
QString exportedMacros(const QString &folder)
{
    QStringList items;
    for (const QString &name :
         QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        std::list<DMacroEvent> events;
        QString error;
        const bool read = DMacroFile::read(QDir(folder).filePath(name), &events, &error);
        items << name + QLatin1Char(':') + (read ? QString::number(events.size()) : error);
    }
    return items.join(QLatin1Char(' '));
}

// The editor's first macro exported through its row's menu into `folder`, which the file dialog is given.
SaveCase macroExportInto(const QString &folder)
{
    SaveCase c = macroEditorCase(QStringLiteral("save-macro-export"), [folder](DMacroPage *page) {
        pressInMacroMenu(page->macroRows().first(), "label_Export");
        QVERIFY(tovrel::test::chooseInOpenFileDialog(folder));
    });
    c.stored = [folder] { return exportedMacros(folder); };
    // The editor shows nothing of an export: the user sees it in the folder.
    c.shown = c.stored;
    return c;
}

SaveCase macroExportCase()
{
    return macroExportInto(tovrel::test::makeScratchDir(QStringLiteral("save-macro-export-files")));
}

// The advanced-key editor with one advanced key made with room; `change` acts on the editor.
SaveCase advancedKeysCase(const QString &tag, const std::function<void(DSeniorKeysPage *)> &change)
{
    SaveCase c;
    hold(c, new SeniorKeyStoreFixture(tag));
    auto *page = hold(c, new DSeniorKeysPage);
    auto *notices = hold(c, new QSignalSpy(page, &DSeniorKeysPage::sigNoticeShown));
    c.open = [page] {
        page->show();
        if (!QTest::qWaitFor([page] { return page->allKeysPage() != nullptr; }, 10000))
            return false;
        page->form().pushButton_NewCreate->click();
        return page->rows().size() == 1;
    };
    c.change = [page, change] { change(page); };
    c.stored = [] {
        char path[256] = {};
        DDataManager::instance()->getSeniorKeyXmlPath(path, sizeof path);
        std::list<seniorKeyInfoItem> items;
        CTovrelXML_SeniorKey_SelectAllInfoItem(path, &items);
        return QString::number(items.size());
    };
    c.shown = [page] { return QString::number(page->rows().size()); };
    c.notice = [notices] { return notices->isEmpty() ? QString() : notices->last().first().toString(); };
    return c;
}

SaveCase newAdvancedKeyCase()
{
    return advancedKeysCase(QStringLiteral("save"), [](DSeniorKeysPage *page) { page->form().pushButton_NewCreate->click(); });
}

SaveCase deletedAdvancedKeyCase()
{
    return advancedKeysCase(QStringLiteral("save-delete"), [](DSeniorKeysPage *page) {
        page->rows().first()->findChild<QPushButton *>(QStringLiteral("pushButton_DeleteEvent"))->click();
    });
}

// The SnapTap editor with one pair made with room; the editor is handed back in `editor`.
SaveCase snapTapCase(const QString &tag, DSnapTapPage **editor)
{
    SaveCase c;
    const QByteArray path = QFile::encodeName(tovrel::test::makeScratchDir(tag) + QStringLiteral("/SnapTapConfig.xml"));
    CTovrelXML_SnapTap_CreateXMLFile(path.constData());
    DDataManager::instance()->setSnapTapXmlPath(path.constData());
    auto *page = hold(c, new DSnapTapPage);
    auto *notices = hold(c, new QSignalSpy(page, &DSnapTapPage::sigNoticeShown));
    *editor = page;
    c.open = [page] {
        page->show();
        if (!QTest::qWaitFor([page] { return page->keyPicker() != nullptr; }, 10000))
            return false;
        page->on_pushButton_NewCreate_clicked();
        return page->rows().size() == 1;
    };
    c.notice = [notices] { return notices->isEmpty() ? QString() : notices->last().first().toString(); };
    return c;
}

std::list<snapTapNodeInfo> storedPairs()
{
    char path[DDataManager::pathBufferSize] = {};
    DDataManager::instance()->getSnapTapXmlPath(path);
    std::list<snapTapNodeInfo> pairs;
    CTovrelXML_SnapTap_SelectAllNodes(path, &pairs);
    return pairs;
}

SaveCase snapTapKeyCase()
{
    DSnapTapPage *page = nullptr;
    SaveCase c = snapTapCase(QStringLiteral("save-snaptap"), &page);
    c.change = [page] { page->onKeyListClicked(KeyA, QStringLiteral("A")); };
    c.stored = [] {
        const std::list<snapTapNodeInfo> pairs = storedPairs();
        return pairs.empty() ? QStringLiteral("none") : QString::fromLatin1(pairs.back().key1Name);
    };
    c.shown = [page] { return page->form().toolButton_Key01->text(); };
    return c;
}

SaveCase deletedSnapTapPairCase()
{
    DSnapTapPage *page = nullptr;
    SaveCase c = snapTapCase(QStringLiteral("save-snaptap-delete"), &page);
    c.change = [page] { page->rows().first()->deleteButton()->click(); };
    c.stored = [] { return QString::number(storedPairs().size()); };
    c.shown = [page] { return QString::number(page->rows().size()); };
    return c;
}

SaveCase settingsCase()
{
    SaveCase c;
    auto *notice = hold(c, new RecordingNotice);
    auto *dialog = hold(c, new DSettingsDia(nullptr, DDataManager::instance()->getEditionCode()));
    dialog->setNoticeInterface(notice);
    const auto box = [dialog] { return dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_Close")); };
    c.open = [] { return true; };
    c.change = [box] { box()->click(); };
    // Read from the disk: the settings objects of this process share what they hold.
    c.stored = [] {
        QFile file(DDataManager::instance()->getUserConfigFile());
        file.open(QIODevice::ReadOnly);
        return QString::number(file.readAll().contains("isCloseToTray=true") ? 1 : 0);
    };
    c.shown = [box] { return QString::number(box()->isChecked() ? 1 : 0); };
    c.notice = [notice] { return notice->last; };
    return c;
}
} // namespace

qint64 fileSize(const QByteArray &path)
{
    return QFileInfo(QFile::decodeName(path)).size();
}

// Fills the profile file, through the store's calls, to less than `bytes` below the bound of every read: a
// file no page makes (ten profiles are their most), as another program or a hand may leave it.
bool fillToWithin(const QByteArray &path, qint64 bytes)
{
    if (largeststore::makeProfileFile(path, 13) != 0)
        return false;
    const char *p = path.constData();
    const QByteArray value(int(sizeof(keyOperateInfo::value) - 1), 'a');
    const auto addKey = [p, &value](int code) {
        return CTovrelXML_AddProFileMacroWithKeyInfoItem(p, "14", QByteArray::number(code).constData(), "K", "6", "1",
                                                         "1", value.constData());
    };
    if (!CTovrelXML_CreateProFileXmlParentNode(p, "14", "Profile14", 0) || !addKey(0))
        return false;
    const qint64 before = fileSize(path);
    if (!addKey(1))
        return false;
    const qint64 perKey = fileSize(path) - before;
    const qint64 room = qint64(tovrel::storelimits::mostBytesRead) - fileSize(path);
    const qint64 more = room < bytes ? 0 : (room - bytes) / perKey + 1;
    tovrel::StoreFlushBatch batch;
    for (int code = 2; code < 2 + more; ++code)
        addKey(code);
    const qint64 left = batch.end() == 0 ? qint64(tovrel::storelimits::mostBytesRead) - fileSize(path) : -1;
    return left > 0 && left < bytes;
}

Q_DECLARE_METATYPE(std::function<SaveCase()>)
Q_DECLARE_METATYPE(Cause)

// Every page that saves, on a disk that takes nothing more (full, read-only, not the user's to write): the
// page shows what is stored and says the change was not saved and why, and a keyboard it talks to gets
// nothing it could not accept.
class TestSaveFailure : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        CTovrelXML_Init();
        qRegisterMetaType<colorInfoData>("colorInfoData");
    }

    void aRefusedWriteShowsTheStoredValueAndSaysWhy_data()
    {
        QTest::addColumn<std::function<SaveCase()>>("makeCase");
        QTest::addColumn<Cause>("cause");
        QTest::addColumn<QString>("message");
        // A control that exports or imports a file of the user's names that act's failure; every other
        // control that saves says the setting was not saved.
        const struct
        {
            const char *name;
            std::function<SaveCase()> make;
            const char *failed = nullptr;
        } controls[] = {{"keys", keysCase},
                        {"key reset to default", keyResetCase},
                        {"lighting effect", keyEffectCase},
                        {"side light effect", sideEffectCase},
                        {"lighting brightness", brightnessCase},
                        {"lighting speed", speedCase},
                        {"lighting direction", directionCase},
                        {"lighting colour", colourCase},
                        {"lighting full colour", fullColourCase},
                        {"custom scheme", customSchemeCase},
                        {"custom scheme in use", schemeInUseCase},
                        {"trigger", triggerCase},
                        {"Windows key lock", windowsKeyLockCase},
                        {"Alt+Tab lock", altTabLockCase},
                        {"Alt+F4 lock", altF4LockCase},
                        {"Shift+Tab lock", shiftTabLockCase},
                        {"sleep times", sleepTimesCase},
                        {"new macro", macrosCase},
                        {"deleted macro", deletedMacroCase},
                        {"new advanced key", newAdvancedKeyCase},
                        {"deleted advanced key", deletedAdvancedKeyCase},
                        {"SnapTap key", snapTapKeyCase},
                        {"deleted SnapTap pair", deletedSnapTapPairCase},
                        {"profile name", profilesCase},
                        {"new profile", newProfileCase},
                        {"deleted profile", deleteProfileCase},
                        {"profile in use", profileInUseCase},
                        {"profile import", profileImportCase, "Import profile failed"},
                        {"profile export", profileExportCase, "Export profile failed"},
                        {"macro import", macroImportCase, "Import macro failed"},
                        {"macro export", macroExportCase, "Export macro failed"},
                        {"settings", settingsCase}};
        const struct
        {
            const char *name;
            Cause cause;
            const char *reason;
        } causes[] = {{"full disk", Cause::FullDisk, "the disk is full"},
                      {"read-only file system", Cause::ReadOnly, "the file system is read-only"},
                      {"permission denied", Cause::PermissionDenied, "permission denied"}};
        tovrel::test::CaseShare share;
        for (const auto &cause : causes) {
            for (const auto &control : controls) {
                const QString message = QStringLiteral("%1: %2").arg(
                    QLatin1String(control.failed ? control.failed : "The setting was not saved"),
                    QLatin1String(cause.reason));
                if (share.takeNext())
                    QTest::newRow(qPrintable(
                        QStringLiteral("%1, %2").arg(QLatin1String(control.name), QLatin1String(cause.name))))
                        << control.make << cause.cause << message;
            }
        }
    }

    void aRefusedWriteShowsTheStoredValueAndSaysWhy()
    {
        QFETCH(std::function<SaveCase()>, makeCase);
        QFETCH(Cause, cause);
        QFETCH(QString, message);
        SaveCase c = makeCase();
        QVERIFY(c.open());
        const QString before = c.stored();
        QCOMPARE(c.shown(), before);
        const int sentBefore = c.sent ? c.sent() : 0;
        {
            NoRoom noRoom(cause);
            if (cause == Cause::ReadOnly && !noRoom.made())
                QSKIP(qPrintable(QStringLiteral("no read-only mount here: ") + noRoom.why()));
            QVERIFY(noRoom.made());
            c.change();
        }
        QCOMPARE(c.stored(), before);
        QCOMPARE(c.shown(), before);
        QCOMPARE(c.notice(), message);
        // What the store does not keep is not sent as if it were.
        if (c.sent)
            QCOMPARE(c.sent(), sentBefore);
        if (c.window)
            saveScreenshots(c.window(), QTest::currentDataTag());
        // With room again the same change is kept and sent: the row's change is one that saves.
        c.change();
        QVERIFY(c.stored() != before);
        if (c.sent)
            QTRY_VERIFY_WITH_TIMEOUT(c.sent() > sentBefore, DevicePageFixture::OpenTimeoutMs);
        if (c.keyboardErrors)
            QCOMPARE(c.keyboardErrors(), 0);
    }

    // A folder standing where the export's file would go is left as it is, and the export says what failed
    // and why in words true of the file it would write.
    void aFolderInTheExportFilesPlaceIsLeftAndTold_data()
    {
        QTest::addColumn<bool>("macro");
        tovrel::test::CaseShare share;
        if (share.takeNext())
            QTest::newRow("profile export") << false;
        if (share.takeNext())
            QTest::newRow("macro export") << true;
    }
    void aFolderInTheExportFilesPlaceIsLeftAndTold()
    {
        QFETCH(bool, macro);
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("save-export-blocked"));
        SaveCase c = macro ? macroExportInto(folder) : profileExportInto(folder);
        QVERIFY(c.open());
        // The names the profile in use and the editor's first macro are exported under.
        const QString file = macro ? QStringLiteral("Burst.xml") : QStringLiteral("Profile1.xml");
        QVERIFY(QDir(folder).mkdir(file));
        c.change();
        // The macro editor asks before it replaces what stands there; the user says yes.
        QMessageBox *replace = tovrel::test::openQuestion();
        QCOMPARE(replace != nullptr, macro);
        if (replace)
            replace->button(QMessageBox::Yes)->click();
        QCOMPARE(c.notice(), QStringLiteral("%1: the file to be written is not an ordinary file")
                                 .arg(macro ? QStringLiteral("Export macro failed")
                                            : QStringLiteral("Export profile failed")));
        // Nothing else is left beside it either.
        QVERIFY(QFileInfo(QDir(folder).filePath(file)).isDir());
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{file});
    }

    // A change that would make its file larger than any the program reads is not written, and the page says
    // so: a Text of the editor's length on a profile file already within that much of the bound.
    void aChangePastTheReadBoundSaysWhy()
    {
        if (!tovrel::test::CaseShare().takeNext())
            QSKIP("another part of the test runs this case");
        CustomKeysFixture f(QStringLiteral("save-too-large"));
        const QString typed(DKeyWithTextPage::MaxTextLength, QLatin1Char('"'));
        // Each quotation mark is written as "&quot;".
        QVERIFY(fillToWithin(f.profilePath(), qint64(typed.size()) * 6));
        const qint64 before = fileSize(f.profilePath());
        f.clickKey(KeyA, QStringLiteral("A"));
        f.page()->functionButton(DCustomKeysPage::FunctionText)->click();
        auto *text = qobject_cast<DKeyWithTextPage *>(f.page()->subPage(DCustomKeysPage::FunctionText));
        text->textEdit()->setPlainText(typed);
        text->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
        QCOMPARE(f.messageTexts().value(f.messageTexts().size() - 1),
                 QStringLiteral("The setting was not saved: its file would be larger than any the program reads"));
        keyOperateInfo stored;
        QVERIFY(!f.record(KeyA, &stored));
        QCOMPARE(fileSize(f.profilePath()), before);
    }

    // The system refuses the rename over a file (EPERM) for more than one cause: what the user is told
    // follows the owner and the file's attributes, not the error number alone.
    void aChangeTheSystemDoesNotPermitIsToldByItsCause_data()
    {
        QTest::addColumn<bool>("foreignOwner");
        QTest::addColumn<unsigned int>("flags");
        QTest::addColumn<int>("told");
        using tovrel::sdk::DataFile;
        QTest::newRow("the user's own file, immutable") << false << unsigned(FS_IMMUTABLE_FL) << DataFile::unchangeable;
        QTest::newRow("the user's own file, append-only") << false << unsigned(FS_APPEND_FL) << DataFile::unchangeable;
        QTest::newRow("another user's file") << true << 0U << EPERM;
        QTest::newRow("another user's file, immutable") << true << unsigned(FS_IMMUTABLE_FL) << EPERM;
        QTest::newRow("the user's own file, no attribute") << false << 0U << EACCES;
    }
    void aChangeTheSystemDoesNotPermitIsToldByItsCause()
    {
        QFETCH(bool, foreignOwner);
        QFETCH(unsigned int, flags);
        QFETCH(int, told);
        QCOMPARE(tovrel::sdk::DataFile::notPermittedCause(foreignOwner, flags), told);
    }

    // The user's own profile file made immutable (chattr +i) or append-only (chattr +a): sleep times submitted
    // are not saved, and the user is told that the file cannot be changed, in the language in use; not that
    // it belongs to another user.
    void anUnchangeableProfileFileIsToldSo_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<unsigned int>("flag");
        QTest::addColumn<QString>("message");
        const QString english = QStringLiteral("The setting was not saved: its file cannot be changed");
        const QString german =
            QStringLiteral("Die Einstellung wurde nicht gespeichert: Ihre Datei kann nicht geändert werden");
        QTest::newRow("immutable, English") << QStringLiteral("English") << unsigned(FS_IMMUTABLE_FL) << english;
        QTest::newRow("immutable, German") << QStringLiteral("German") << unsigned(FS_IMMUTABLE_FL) << german;
        QTest::newRow("append-only, German") << QStringLiteral("German") << unsigned(FS_APPEND_FL) << german;
    }
    void anUnchangeableProfileFileIsToldSo()
    {
        QFETCH(QString, language);
        QFETCH(unsigned int, flag);
        QFETCH(QString, message);
        QTranslator translator;
        QVERIFY(translator.load(qEnvironmentVariable("TOVREL_BIN_DIR") + QStringLiteral("/translation/") + language +
                                QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&translator);
        const auto untranslate = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        SaveCase c = sleepTimesCase();
        QVERIFY(c.open());
        const QString before = c.stored();
        const int sentBefore = c.sent();
        {
            UnchangeableFile unchangeable(QFile::decodeName(profilePath()), flag);
            if (!unchangeable.made())
                QSKIP(qPrintable(QStringLiteral("the attribute cannot be set here: ") + unchangeable.why()));
            c.change();
        }
        QCOMPARE(c.stored(), before);
        QCOMPARE(c.shown(), before);
        QCOMPARE(c.notice(), message);
        QCOMPARE(c.sent(), sentBefore);
        QCOMPARE(c.keyboardErrors(), 0);
    }
};

TOVREL_TEST_MAIN_MAY_MOUNT(TestSaveFailure)
#include "tst_savefailure.moc"
