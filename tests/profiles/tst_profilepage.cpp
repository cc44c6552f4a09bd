/*
 * Runs the device page against virtual keyboard processes and checks profiles, layers and reset
 * from both ends. A test starts a keyboard through the fixture, then the page, and then works the
 * page by clicks or by calling its slots. Results are read from the page's widgets and notice,
 * from the profile XML on disk and from the reports the keyboard received. Those reports pile up
 * over a keyboard's life, so a test notes their number first and looks at the later ones. Dialogs
 * are answered after the call that opened them has returned.
 */
#include "../devicepage/devicepagefixture.h"
#include "comboboxpick.h"
#include "filedialogchoice.h"
#include "openquestion.h"
#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "app/dtypedkeyfilter.h"
#include "device/ddevicekeyboardlink.h"
#include "renderedcolours.h"
#include "testmain.h"
#include "tovrelxml.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "ui/mainwidget/devicePage/dprofilemenutoolwidget.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/cbnotice.h"
#include "wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <list>
#include <vector>

using tovrel::test::VirtualKeyboardProcess;

namespace {
// An upper limit in milliseconds, as the waiting macros go on as soon as their condition holds.
constexpr int kReportMs = 5000;

// The folder is the user's config path, then the model, then the serial made from the tag. Each
// test uses a tag of its own, so its stored profiles do not mix with those of another.
QString folderOf(const QString &model, const QString &tag)
{
    return DDataManager::instance()->getUserConfigPath() + QLatin1Char('/') + model + QLatin1Char('/') +
           DevicePageFixture::serialFor(tag);
}

QByteArray defaultFileOf(const QString &model, const QString &tag)
{
    return QFile::encodeName(folderOf(model, tag) + QStringLiteral("/appProfile_Default.xml"));
}

// Gives each node as "index:name", for example "2:Profile2", so one comparison covers number, name
// and order.
QStringList profileNodes(const QByteArray &file)
{
    std::vector<profileNodeItem> nodes;
    CTovrelXML_SelectProFileAllNodes(file.constData(), &nodes);
    QStringList names;
    for (const profileNodeItem &node : nodes)
        names << QString::fromStdString(node.index + ":" + node.name);
    return names;
}

QString noticeText(DDevicePage *page)
{
    return page->findChild<CbNotice *>()->text();
}

// Returns null when the page has no child of both this type and this name.
template <typename T>
T *child(DDevicePage *page, const char *name)
{
    return page->findChild<T *>(QLatin1String(name));
}

// The reports a reset may send, as "command/selector-or-sub": 29/06, 29/05, 92/p<n>:<length>, 13/00, 13/02.
QStringList resetKinds(const QList<QByteArray> &reports)
{
    // Reports that fit no branch are left out, so other traffic between the reset's reports does
    // not disturb a comparison. What remains keeps the order in which the keyboard got it.
    QStringList kinds;
    for (const QByteArray &r : reports) {
        const auto byte = [&r](int i) { return static_cast<uint8_t>(r.at(i)); };
        // Selector 0 of the same command is passed over: it is what a profile switch sends for
        // each key, and no part of a reset.
        if (byte(1) == 0x29 && (byte(6) == 5 || byte(6) == 6))
            kinds << QStringLiteral("29/%1").arg(byte(6), 2, 16, QLatin1Char('0'));
        else if (byte(1) == 0x92 && byte(2) == 1)
            kinds << QStringLiteral("92/p%1:%2%3").arg(byte(4)).arg(byte(5)).arg(
                         r.mid(6, byte(5)).count('\0') == byte(5) ? QString() : QStringLiteral(" not zero"));
        else if (byte(1) == 0x13)
            kinds << QStringLiteral("13/%1").arg(byte(2), 2, 16, QLatin1Char('0'));
    }
    return kinds;
}

// Watches the lighting engine while a reset runs (`resetting` holds): every 10 ms of event loop whether
// the engine steps, and how many reset reports the keyboard has received by then.
class EngineWatch
{
public:
    struct Sample
    {
        bool running;
        int resetReports;
    };

    // The lambda keeps the bare engine and keyboard pointers, so both must outlive the watch. The
    // timer is a member, so sampling ends with the object. `before` is the number of reports
    // received earlier, which are cut off before counting.
    EngineWatch(const lightDealMain *engine, const VirtualKeyboardProcess *keyboard, int before,
                const std::function<bool()> &resetting)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, engine, keyboard, before, resetting] {
            // Ticks outside the reset leave no sample; otherwise the engine's normal running
            // before and after would count against it.
            if (!resetting())
                return;
            m_samples.push_back({engine->isKeyEngineRunning() || engine->isPreviewEnabled(),
                                 int(resetKinds(DevicePageFixture::receivedReports(keyboard).mid(before)).size())});
        });
        m_timer.start(10);
    }
    // The reference is good for as long as the watch lives, so a caller that needs the samples
    // later has to copy them.
    const std::vector<Sample> &samples() const { return m_samples; }

private:
    QTimer m_timer;
    std::vector<Sample> m_samples;
};

using tovrel::test::answerOpenQuestion;
using tovrel::test::chooseInOpenFileDialog;

// Writes to the folder named in the environment, or to the temp folder when the variable is unset.
// A failed save marks the test as failed, but QVERIFY leaves just this helper and the caller goes
// on.
void saveShot(QWidget *widget, const QString &name)
{
    const QString file = qEnvironmentVariable("TOVREL_SCREENSHOT_DIR", QDir::tempPath()) + QLatin1Char('/') + name;
    QVERIFY(widget->grab().save(file));
    qInfo() << "screenshot:" << file;
}

// Calls the slot by name through the meta-object, whatever its access level. Page and test share a
// thread, so the slot has finished when this returns, though a dialog it opened may still be
// waiting for its answer.
void invoke(DDevicePage *page, const char *slot)
{
    QVERIFY(QMetaObject::invokeMethod(page, slot));
}
} // namespace

// Profiles, layers and the reset of the device page against virtual keyboards.
class TestProfilePage : public QObject
{
    Q_OBJECT
private slots:
    void profileMenuAndOperations()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(QStringLiteral("TK104"), QStringLiteral("Menu"));
        QVERIFY(keyboard);
        DDevicePage *page = fixture.startPage();
        // Themed once, as the main window does with the page it has built.
        page->applyTheme();
        page->resize(1366, 768);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        const QByteArray file = defaultFileOf(QStringLiteral("TK104"), QStringLiteral("Menu"));
        QComboBox *combo = child<QComboBox>(page, "comboBox_profileList");

        // The menu: a press does nothing, the release closes it and then creates.
        QTest::mouseClick(child<QPushButton>(page, "pushButton_ProfileOperate"), Qt::LeftButton);
        auto *menu = page->findChild<DProfileMenuToolWidget *>();
        QVERIFY(menu);
        // The menu lies inside a popup that is its top-level window, so visibility is asked of the
        // popup.
        auto *popup = qobject_cast<ArrowWidget *>(menu->window());
        QVERIFY(popup);
        QTRY_VERIFY(popup->isVisible());
        saveShot(popup, QStringLiteral("profile-menu.png"));
        QLabel *create = menu->findChild<QLabel *>(QStringLiteral("label_CreateNew"));
        QTest::mousePress(create, Qt::LeftButton);
        QCOMPARE(profileNodes(file).size(), 1);
        // This runs while the signal is being emitted and so sees the popup as it is at that
        // moment, not after the whole release has been handled.
        connect(menu, &DProfileMenuToolWidget::sigProfileCreate, this,
                [popup] { QVERIFY2(!popup->isVisible(), "the menu closes before the operation runs"); });
        QTest::mouseRelease(create, Qt::LeftButton);
        QCOMPARE(profileNodes(file), (QStringList{"1:Profile1", "2:Profile2"}));
        QCOMPARE(noticeText(page), QStringLiteral("Create profile successful"));
        QCOMPARE(combo->count(), 2);
        // Creating does not switch: the list has grown to two, yet profile 1 is still in use. The
        // deletions further down rely on this.
        QCOMPARE(combo->currentData().toInt(), 1);

        for (int n = 3; n <= 10; ++n)
            invoke(page, "onProfileCreate");
        QCOMPARE(combo->count(), 10);
        // The open list reads: dark rows in the page's colours, the highlighted one in the selection colour.
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        tovrel::test::checkDropDownList(
            combo, DThemeColor::color(DDataManager::instance()->getThemeColorInfo().DeviceRightBgColor));
        // The eleventh is refused, and the file is checked as well as the notice, so nothing was
        // stored on the way.
        invoke(page, "onProfileCreate");
        QCOMPARE(noticeText(page), QStringLiteral("The number of profile has reached the maximum"));
        QCOMPARE(profileNodes(file).size(), 10);

        // Switching with the box and at the keyboard's request.
        QVERIFY(tovrel::test::pickInComboBox(combo, 2));
        // Rows count from 0 and profile numbers from 1, so row 2 is profile 3. This holds until a
        // profile is deleted; after that the number has to be read from the row's data.
        QCOMPARE(CTovrelXML_GetCreateXMLFileProfileIndex(file.constData()), 3);
        DDeviceKeyboardLink *link = page->getKeyboardLinkMap().value(keyboard->devicePath());
        QVERIFY(link);
        // Emitting the link's signal takes the place of a key press on the keyboard that asks for
        // another profile.
        emit link->sigCustomEventChangProfile(5);
        QCOMPARE(CTovrelXML_GetCreateXMLFileProfileIndex(file.constData()), 5);
        QCOMPARE(combo->currentData().toInt(), 5);
        // Has to be registered before the signal is emitted. It also demands the message: the test
        // fails if the refusal is not logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("keyboard asked for profile 42 .*refused")));
        emit link->sigCustomEventChangProfile(42);
        QCOMPARE(CTovrelXML_GetCreateXMLFileProfileIndex(file.constData()), 5);
        QCOMPARE(combo->currentData().toInt(), 5);

        // Deleting the profile in use puts the first one in use.
        invoke(page, "onProfileDelete");
        QCOMPARE(noticeText(page), QStringLiteral("Delete profile successful"));
        QCOMPARE(CTovrelXML_GetCreateXMLFileProfileIndex(file.constData()), 1);
        QCOMPARE(combo->count(), 9);
        QCOMPARE(combo->currentText(), QStringLiteral("Profile1"));

        // Renaming: an empty name keeps the entry open; Cancel stores nothing.
        QStackedWidget *stack = child<QStackedWidget>(page, "stackedWidget_2");
        QLineEdit *edit = child<QLineEdit>(page, "lineEdit_profileName");
        invoke(page, "onProfileModifyName");
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_ModifyName"));
        // The entry opens filled with the current name, which is why later edits clear or select
        // the text first.
        QCOMPARE(edit->text(), QStringLiteral("Profile1"));
        edit->setText(QStringLiteral("Rennen – 赛车"));
        saveShot(page, QStringLiteral("profile-rename-1366x768.png"));
        page->resize(1920, 1080);
        saveShot(page, QStringLiteral("profile-rename-1920x1080.png"));
        edit->clear();
        QTest::mouseClick(child<QPushButton>(page, "pushButton_Save"), Qt::LeftButton);
        QCOMPARE(noticeText(page), QStringLiteral("Profile name can't empty"));
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_ModifyName"));
        edit->setText(QStringLiteral("Never"));
        QTest::mouseClick(child<QPushButton>(page, "pushButton_Cancel"), Qt::LeftButton);
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_ProfileList"));
        QCOMPARE(combo->currentText(), QStringLiteral("Profile1"));
        invoke(page, "onProfileModifyName");
        // A name may look like a path. It is stored and shown unchanged, but the export must take
        // just its last part as the file name, which gives Rennen.xml.
        edit->setText(QStringLiteral("../../Rennen"));
        QTest::mouseClick(child<QPushButton>(page, "pushButton_Save"), Qt::LeftButton);
        QCOMPARE(noticeText(page), QStringLiteral("Modify profile info successful"));
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_ProfileList"));
        QCOMPARE(combo->currentText(), QStringLiteral("../../Rennen"));

        // Export of that name lands in the chosen folder; import while ten are stored is refused.
        const QString exports = tovrel::test::makeScratchDir(QStringLiteral("exports")) + QStringLiteral("/chosen");
        // The chosen folder lies one level below the scratch folder so that the level above can be
        // listed too: a file that strayed there would show up beside "chosen".
        QVERIFY(QDir().mkpath(exports));
        invoke(page, "onProfileExport");
        // An empty choice stands for a dialog left without a folder, which must end in a notice
        // and no file.
        QVERIFY(chooseInOpenFileDialog(QString()));
        QCOMPARE(noticeText(page), QStringLiteral("Please select save directory first"));
        invoke(page, "onProfileExport");
        QVERIFY(chooseInOpenFileDialog(exports));
        QCOMPARE(noticeText(page), QStringLiteral("Export profile successful"));
        QCOMPARE(QDir(exports).entryList(QDir::Files), QStringList{"Rennen.xml"});
        QCOMPARE(QDir(exports + "/..").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"chosen"});
        invoke(page, "onProfileCreate");
        QCOMPARE(combo->count(), 10);
        invoke(page, "onProfileImport");
        QVERIFY(chooseInOpenFileDialog(exports + QStringLiteral("/Rennen.xml")));
        QCOMPARE(noticeText(page), QStringLiteral("The number of profile has reached the maximum"));
        // Makes room for the import. The create just before took number 11 without switching to
        // it, so this removes profile 1, which is in use, and nine remain.
        invoke(page, "onProfileDelete");
        invoke(page, "onProfileImport");
        QVERIFY(chooseInOpenFileDialog(exports + QStringLiteral("/Rennen.xml")));
        QCOMPARE(noticeText(page), QStringLiteral("Import profile successful"));
        QCOMPARE(combo->count(), 10);
        // The import gets number 12, one above the highest in the file. The freed 5 and 1 are not
        // handed out again, and the name comes back with its path parts.
        QCOMPARE(profileNodes(file).last(), QStringLiteral("12:../../Rennen"));

        // The last profile stays.
        for (int n = 0; n < 9; ++n)
            invoke(page, "onProfileDelete");
        // Nine deletions bring ten profiles down to one; the next must be refused and leave the
        // file as it is.
        QCOMPARE(combo->count(), 1);
        invoke(page, "onProfileDelete");
        QCOMPARE(noticeText(page), QStringLiteral("Need keep at least one profile"));
        QCOMPARE(profileNodes(file).size(), 1);

        // A name typed through the application-wide key rule keeps its space. Escape drops the edit as the
        // cross does and Enter keeps it as the tick does: renaming needs no mouse.
        DTypedKeyFilter keyRule;
        // A filter on the application object sees key events before the line edit does, so the
        // typing below passes through the same rule as a user's. It is taken off again once the
        // last key is sent.
        qApp->installEventFilter(&keyRule);
        const QStringList kept = profileNodes(file);
        invoke(page, "onProfileModifyName");
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Never"));
        QTest::keyClick(edit, Qt::Key_Escape);
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_ProfileList"));
        // The full list is compared, so Escape may change neither this name nor any other profile.
        QCOMPARE(profileNodes(file), kept);
        invoke(page, "onProfileModifyName");
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("My Game"));
        saveShot(page, QStringLiteral("profile-rename-typed-1920x1080.png"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_ProfileList"));
        QCOMPARE(noticeText(page), QStringLiteral("Modify profile info successful"));
        QCOMPARE(combo->currentText(), QStringLiteral("My Game"));
        // Only the name is compared here, because the number of the one profile left depends on
        // the deletions before.
        QVERIFY(profileNodes(file).constFirst().endsWith(QStringLiteral(":My Game")));
        page->resize(1366, 768);
        saveShot(page, QStringLiteral("profile-renamed-by-enter-1366x768.png"));
        // The keypad's Enter confirms alike.
        invoke(page, "onProfileModifyName");
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Pad"));
        // Qt tells the two keys apart: Key_Return is the main one and Key_Enter the keypad's.
        // Handling one does not cover the other.
        QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
        qApp->removeEventFilter(&keyRule);
        QCOMPARE(combo->currentText(), QStringLiteral("Pad"));
    }

    void layerSwitchMarksTheKeysOfTheKeyboardsMap()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(QStringLiteral("TK104"), QStringLiteral("Layer"));
        QVERIFY(keyboard);
        DDevicePage *page = fixture.startPage();
        // Cells as (row, column), read from the key map the keyboard itself sent.
        QSet<QPair<int, int>> mapped;
        for (const QByteArray &report : DevicePageFixture::sentReports(keyboard)) {
            if (static_cast<uint8_t>(report.at(1)) != 0x0E)
                continue;
            // Emptied for each map report, so the last one counts if the keyboard sent several.
            mapped.clear();
            for (int column = 0; column < 22; ++column)
                for (int row = 0; row < 6; ++row)
                    if (static_cast<uint8_t>(report.at(6 + column)) & (1 << row))
                        mapped.insert(qMakePair(row, column));
        }
        QVERIFY(!mapped.isEmpty());
        const QList<keyboardButCustom *> keys = DDataManager::instance()->getKeyButtonList();
        // Reads the marks back from the key buttons. X of a key point is its row and Y its column,
        // the reverse of what the letters suggest, so pairs match those in `mapped`.
        const auto unassignable = [&keys] {
            QSet<QPair<int, int>> cells;
            for (keyboardButCustom *key : keys)
                if (!key->isRemappable())
                    cells.insert(qMakePair(key->getKeyPointX(), key->getKeyPointY()));
            return cells;
        };
        QCOMPARE(unassignable(), (QSet<QPair<int, int>>{}));
        QComboBox *combo = child<QComboBox>(page, "comboBox_profileList");

        QVERIFY(QMetaObject::invokeMethod(page, "onDefaultLayerAndFnLayerSwitch", Q_ARG(int, 1)));
        // The map may name cells for which the picture has no button. Those can never be marked,
        // so the expectation is cut down to cells that are in both.
        QSet<QPair<int, int>> onPicture;
        for (keyboardButCustom *key : keys)
            if (mapped.contains(qMakePair(key->getKeyPointX(), key->getKeyPointY())))
                onPicture.insert(qMakePair(key->getKeyPointX(), key->getKeyPointY()));
        QVERIFY(!onPicture.isEmpty());
        QCOMPARE(unassignable(), onPicture);
        QCOMPARE(combo->currentText(), QStringLiteral("ProfileFN1"));
        // The same slot now works on the Fn layer's file: that one gains a second profile while
        // the default layer's file stays at one.
        invoke(page, "onProfileCreate");
        QCOMPARE(profileNodes(QFile::encodeName(folderOf("TK104", "Layer") + "/appProfile_FN.xml")),
                 (QStringList{"1:ProfileFN1", "2:ProfileFN2"}));
        QCOMPARE(profileNodes(defaultFileOf("TK104", "Layer")), QStringList{"1:Profile1"});

        // Going back must lift the marks again and bring back the default layer's own profile
        // list.
        QVERIFY(QMetaObject::invokeMethod(page, "onDefaultLayerAndFnLayerSwitch", Q_ARG(int, 0)));
        QCOMPARE(unassignable(), (QSet<QPair<int, int>>{}));
        QCOMPARE(combo->currentText(), QStringLiteral("Profile1"));
    }

    void resetAnsweredNoSendsNothingAndYesResetsAPlainKeyboard()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(QStringLiteral("TK104"), QStringLiteral("Plain"));
        QVERIFY(keyboard);
        DDevicePage *page = fixture.startPage();
        const QByteArray file = defaultFileOf(QStringLiteral("TK104"), QStringLiteral("Plain"));
        // Puts a record for key 4 into profile 1. It serves as the trace to look for: kept after
        // No, gone after Yes.
        QVERIFY(CTovrelXML_AddProFileMacroWithKeyInfoItem(file.constData(), "1", "4", "A", "1", "0", "0", "5"));
        QPushButton *reset = child<QPushButton>(page, "pushButton_Reset");
        const int before = DevicePageFixture::receivedReports(keyboard).size();

        reset->click();
        QVERIFY(answerOpenQuestion(QStringLiteral("No")));
        QVERIFY(CTovrelXML_IsExistenceSelectProfileNode(file.constData(), "1"));
        keyOperateInfo key{};
        QVERIFY(CTovrelXML_SelectProFileKeyOperateInfo(file.constData(), "1", "4", &key));
        // Nothing was queued: a marker report is the next one the keyboard gets.
        DDeviceKeyboardLink *link = page->getKeyboardLinkMap().value(keyboard->devicePath());
        QVERIFY(link);
        // This makes the link send the report listed as 13/02. Anything the refused reset had
        // queued would reach the keyboard before it and show up in front.
        link->checkSleepTime();
        QTRY_COMPARE_WITH_TIMEOUT(resetKinds(DevicePageFixture::receivedReports(keyboard).mid(before)),
                                  QStringList{"13/02"}, kReportMs);

        reset->click();
        QVERIFY(answerOpenQuestion(QStringLiteral("Yes")));
        // The reset waits for the keyboard with the window running; the button is back once it is over.
        QVERIFY(!reset->isEnabled());
        // The button stays disabled for as long as the reset runs, so its return is the sign that
        // the store and the notice can be read.
        QTRY_VERIFY_WITH_TIMEOUT(reset->isEnabled(), DevicePageFixture::OpenTimeoutMs);
        QCOMPARE(noticeText(page), QStringLiteral("Operate successful"));
        // The first 13/02 is still the marker from above; the reset itself adds 13/00 and 13/02.
        // This model gets none of the 29 or 92 reports.
        QTRY_COMPARE_WITH_TIMEOUT(resetKinds(DevicePageFixture::receivedReports(keyboard).mid(before)),
                                  (QStringList{"13/02", "13/00", "13/02"}), kReportMs);
        // The key record is gone, but the profile that held it is still there under its old number
        // and name.
        QVERIFY(!CTovrelXML_SelectProFileKeyOperateInfo(file.constData(), "1", "4", &key));
        QCOMPARE(profileNodes(file), QStringList{"1:Profile1"});
    }

    void profilesOfAMagneticKeyboardKeepTheirTriggerData()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(QStringLiteral("TK68HE"), QStringLiteral("Trig"));
        QVERIFY(keyboard);
        DDevicePage *page = fixture.startPage();
        char path[DDataManager::pathBufferSize] = {};
        DDataManager::instance()->getAxisTriggerXmlPath(path);
        // Tells three cases apart: -1 when the profile has no node, 0 when the node is there but
        // empty, and otherwise the number of keys stored.
        const auto records = [&path](int profile) {
            std::list<axisTriggerKeyData> list;
            const bool found = CTovrelXML_AxisTriggerData_SelectAllKeysDataInfo(path, QByteArray::number(profile).constData(), &list);
            return found ? int(list.size()) : -1;
        };
        // Keys with code 0 get no trigger record and no report, so they are left out. Adding the
        // comparison counts 1 for each key that has a code.
        int keysWithCodes = 0;
        for (keyboardButCustom *key : DDataManager::instance()->getKeyButtonList())
            keysWithCodes += key->getKeyCode() != 0;
        // Nine creations fill the list to ten; profile 5 then has a full set of records and 11 has
        // no node yet.
        for (int n = 2; n <= 10; ++n)
            invoke(page, "onProfileCreate");
        QCOMPARE(records(5), keysWithCodes);
        QCOMPARE(records(11), -1);

        // Switching sends the profile's stored values, one report per key.
        const int before = DevicePageFixture::receivedReports(keyboard).size();
        QComboBox *combo = child<QComboBox>(page, "comboBox_profileList");
        // The row is looked up by profile number, which stays right even where rows and numbers
        // differ.
        QVERIFY(tovrel::test::pickInComboBox(combo, combo->findData(5)));
        QCOMPARE(CTovrelXML_GetCreateXMLFileProfileIndex(defaultFileOf("TK68HE", "Trig").constData()), 5);
        // Counts the 0x29 reports with selector 0 that came after the switch, the ones resetKinds
        // leaves out.
        const auto applied = [keyboard, before] {
            const QList<QByteArray> reports = DevicePageFixture::receivedReports(keyboard).mid(before);
            return int(std::count_if(reports.cbegin(), reports.cend(), [](const QByteArray &r) {
                return uint8_t(r.at(1)) == 0x29 && uint8_t(r.at(6)) == 0;
            }));
        };
        QTRY_COMPARE_WITH_TIMEOUT(applied(), keysWithCodes, kReportMs);

        // Deleting 5 empties its trigger node; the next profile is 11 and gets a node of its own.
        invoke(page, "onProfileDelete");
        QCOMPARE(records(5), 0);
        invoke(page, "onProfileCreate");
        QCOMPARE(noticeText(page), QStringLiteral("Create profile successful"));
        QCOMPARE(profileNodes(defaultFileOf("TK68HE", "Trig")).last(), QStringLiteral("11:Profile11"));
        // The new profile is filled afresh with one record per key and does not take over the
        // emptied node of profile 5.
        QCOMPARE(records(11), keysWithCodes);
    }

    void resetOfAMagneticKeyboardSendsItsReportsInOrder()
    {
        DevicePageFixture fixture;
        // One entry for each of the 6 × 22 = 132 cells, with values that depend on the cell so
        // they can be recognised later. Cell 45, for example, gets mode 1 and the strengths 145
        // and 65 (60 + 45 % 40).
        QJsonArray cells;
        for (int cell = 0; cell < 132; ++cell)
            cells.append(QJsonArray{1, 100 + cell, 60 + cell % 40, 3, 4});
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(
            QStringLiteral("TK75HE"), QStringLiteral("Magnet"), false,
            QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("triggers"), cells}}).toJson()));
        QVERIFY(keyboard);
        DDevicePage *page = fixture.startPage();
        const QByteArray file = defaultFileOf(QStringLiteral("TK75HE"), QStringLiteral("Magnet"));
        int keysWithCodes = 0;
        for (keyboardButCustom *key : DDataManager::instance()->getKeyButtonList())
            keysWithCodes += key->getKeyCode() != 0;
        // With few or no keys the per-key comparisons below would pass without showing anything,
        // so a full board is demanded first.
        QVERIFY(keysWithCodes > 60);
        const int before = DevicePageFixture::receivedReports(keyboard).size();

        // An effect the reset profile does not hold: the engine shows the profile's own effect only when it
        // is handed the reset profile.
        lightDealMain *engine = page->lightEngine();
        QVERIFY(engine->isKeyEngineRunning());
        // The effect is given to the engine alone and not stored, so after the reset it must have
        // given way to the stored one.
        colorInfoData custom{};
        custom.ledType = 10;
        custom.brightness = 3;
        custom.speed = 3;
        engine->setKeyLightConfig(custom);

        // Declared outside the block because the watch, and the list it owns, ends with it.
        std::vector<EngineWatch::Sample> samples;
        {
            QPushButton *reset = child<QPushButton>(page, "pushButton_Reset");
            // The disabled button is what marks the reset as running, so sampling begins and ends
            // with it.
            EngineWatch watch(engine, keyboard, before, [reset] { return !reset->isEnabled(); });
            reset->click();
            QVERIFY(answerOpenQuestion(QStringLiteral("Yes")));
            QTRY_VERIFY_WITH_TIMEOUT(reset->isEnabled(), DevicePageFixture::OpenTimeoutMs);
            samples = watch.samples();
        }
        QCOMPARE(noticeText(page), QStringLiteral("Operate successful"));
        // The engine stood still while the keyboard took the reset reports (the one-key answers arrive only
        // after the trigger-defaults command, inside the reset's waits)...
        const auto duringReports = [](const EngineWatch::Sample &s) { return s.resetReports > 0; };
        // At least one sample has to fall between the reports. Without it the loop below would
        // find nothing to object to and pass unseen.
        QVERIFY(std::any_of(samples.cbegin(), samples.cend(), duringReports));
        for (const EngineWatch::Sample &sample : samples)
            QVERIFY2(!duringReports(sample) || !sample.running, "the lighting engine ran during the reset reports");
        // ...and runs again afterwards, with the effect of the reset profile.
        QVERIFY(engine->isKeyEngineRunning());
        QVERIFY(engine->isPreviewEnabled());
        char profilePath[DDataManager::pathBufferSize] = {};
        DDataManager::instance()->getXmlProfilePath(profilePath);
        const QByteArray profile = QByteArray::number(DDataManager::instance()->getProfileIndex());
        const int storedEffect = CTovrelXML_SelectProFileMouseLightTypeUsingIndex(profilePath, profile.constData(), 0);
        // The comparison that follows means something only if the stored effect is not the 10 set
        // before the reset.
        QVERIFY(storedEffect != custom.ledType);
        QCOMPARE(engine->keyRunConfig().mode, storedEffect);

        // The exact order is part of the check: one 29/06, then a 29/05 for each key with a code,
        // the five 92 pages, and 13/00 and 13/02 at the end.
        QStringList expected{"29/06"};
        for (int i = 0; i < keysWithCodes; ++i)
            expected << QStringLiteral("29/05");
        // Four pages of 58 bytes and one of 32 make 264 bytes, all of them zero, or the texts
        // would carry the " not zero" ending.
        expected << "92/p0:58" << "92/p1:58" << "92/p2:58" << "92/p3:58" << "92/p4:32" << "13/00" << "13/02";
        QTRY_COMPARE_WITH_TIMEOUT(resetKinds(DevicePageFixture::receivedReports(keyboard).mid(before)), expected, kReportMs);

        // The store holds what the keyboard answered after going back to its defaults.
        const QJsonArray triggers = keyboard->dumpState().value(QStringLiteral("triggers")).toArray();
        std::list<axisTriggerKeyData> stored;
        char triggerPath[DDataManager::pathBufferSize] = {};
        DDataManager::instance()->getAxisTriggerXmlPath(triggerPath);
        QVERIFY(CTovrelXML_AxisTriggerData_SelectAllKeysDataInfo(triggerPath, "1", &stored));
        QCOMPARE(int(stored.size()), keysWithCodes);
        for (const axisTriggerKeyData &record : stored) {
            // The list is flat with 22 cells to a row: row 2, column 1 is entry 45. The first
            // three fields are the mode and the left and right strengths.
            const QJsonArray t = triggers.at(record.row * 22 + record.column).toArray();
            QCOMPARE(record.selMode, t.at(0).toInt());
            QCOMPARE(record.strengthNum_L, t.at(1).toInt());
            QCOMPARE(record.strengthNum_R, t.at(2).toInt());
            // Not the values the keyboard had before the reset.
            const int cell = record.row * 22 + record.column;
            // Guards against a keyboard that never went back to its defaults, where store and
            // keyboard would agree on the old values. All three must match the old ones to count
            // as unchanged, as a default may equal one of them by chance.
            QVERIFY(!(record.selMode == 1 && record.strengthNum_L == 100 + cell && record.strengthNum_R == 60 + cell % 40));
        }
        QCOMPARE(profileNodes(file), QStringList{"1:Profile1"});
    }
};

TOVREL_TEST_MAIN(TestProfilePage)
#include "tst_profilepage.moc"
