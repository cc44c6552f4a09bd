#include "caseshare.h"
#include "devicepagefixture.h"
#include "filedialogchoice.h"
#include "profilesupport.h"
#include "testmain.h"
#include "wait.h"

#include "app/qtlinguist.h"
#include "ui/mainwidget/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspage.h"
#include "ui/mainwidget/devicePage/customKeys/doptionlistpage.h"
#include "ui/mainwidget/firmware/dfirmwarekeyboardname.h"
#include "ui/widgets/custombutton.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>
#include <memory>

// Acts on profiles while the profile in use cannot change yet: while a profile chosen during the keyboard's
// first read waits for the keyboard's own values to be stored, while a reset runs, and while another keyboard
// is being opened. The box goes on showing the profile in use and every act applies to the profile it shows
// (while it shows none, an act is refused and says why); a reset ends whole; the keyboard's own values stay
// in a profile of the store unless the user deleted or reset, seeing it, the profile that held them. The
// TK75HE's keys differ in every field and answer at 150 ms; page, store and keyboard are compared key by key,
// and again after a restart.
using namespace keyvalues;

namespace {
constexpr int kE = 8;
// The multimedia function the Key Custom page offers as its 15th option.
constexpr int kMultimediaOption = 15;

const QString kChoiceWaits = QStringLiteral(
    "Reading the keyboard's values into Profile1: the page switches to Profile2 once they are stored");
const QString kDeletionWaits =
    QStringLiteral("Reading the keyboard's values into Profile1: it is deleted once they are stored");
const QString kChoiceGivenUp = QStringLiteral("The choice of Profile2 was given up");

// What the user does while Profile2, chosen during the first read, waits.
enum class WhileWaiting {
    Delete,      // Delete while the box shows Profile1, the profile in use
    DeleteShown, // Delete once the box shows Profile2
    Reset,       // Reset, answered Yes
    Edit,        // a travel on Q and a function on E
    FnLayer,     // the FN layer shown on the Key Custom page
};

QString boxText(DDevicePage *page)
{
    return profileBox(page)->currentText();
}

// The function a profile of the store holds for a key: its type and value, empty without one.
QByteArray functionOf(int profile, int keyCode)
{
    keyOperateInfo info{};
    if (!CTovrelXML_SelectProFileKeyOperateInfo(profileFile().constData(),
                                                QByteArray::number(profile).constData(),
                                                QByteArray::number(keyCode).constData(), &info))
        return {};
    return QByteArray(info.type) + ' ' + QByteArray(info.value);
}

// E is given a multimedia function on the Key Custom page, as the user does it.
bool giveEAFunction(DDevicePage *page)
{
    auto *tab = page->findChild<CustomButton *>(QStringLiteral("toolButton_CustomKey"));
    if (!tab)
        return false;
    tab->click();
    QTest::mouseClick(keyOf(kE), Qt::LeftButton);
    DCustomKeysPage *keys = page->customKeysPage();
    CustomButton *function = keys->functionButton(DCustomKeysPage::FunctionMultimedia);
    auto *options = qobject_cast<DOptionListPage *>(keys->subPage(DCustomKeysPage::FunctionMultimedia));
    if (!function || !options)
        return false;
    function->click();
    options->optionButton(kMultimediaOption)->click();
    return page->lastNoticeText() == QLatin1String("Operate successful");
}

// With TOVREL_SCREENSHOT_DIR set: the page with what `tell` has it tell, at the two screen sizes the window
// must fit, in English, German and Arabic.
void shootNotice(DDevicePage *page, const QString &name, const std::function<void()> &tell)
{
    const QString folder = qEnvironmentVariable("TOVREL_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QtLinguist linguist(qEnvironmentVariable("TOVREL_BIN_DIR") + QStringLiteral("/translation"));
    const QSize original = page->size();
    for (const int language : {QtLinguist::English, QtLinguist::German, QtLinguist::Arabic}) {
        QVERIFY(linguist.setLanguage(language));
        page->retranslate();
        QCoreApplication::processEvents();
        for (const QSize &size : {QSize(1366, 768), QSize(1920, 1080)}) {
            page->resize(size);
            QCoreApplication::processEvents();
            tell();
            QVERIFY(page->grab().save(
                QStringLiteral("%1/%2-%3-%4x%5.png")
                    .arg(
                        folder, name,
                        QString::fromLatin1(QMetaEnum::fromType<QtLinguist::Language>().valueToKey(language)))
                    .arg(size.width())
                    .arg(size.height())));
        }
    }
    QVERIFY(linguist.setLanguage(QtLinguist::English));
    page->retranslate();
    page->resize(original);
}

// Profile1 in use holds `trigger(cell)` at the keyboard, in the store and on the page, and the keyboard's own
// switch types, dead zones and lights; Profile2 holds what a new profile holds.
void verifyProfile1(VirtualKeyboardProcess *keyboard, const std::function<QList<int>(int)> &trigger)
{
    QCOMPARE(DDataManager::instance()->getProfileIndex(), 1);
    const QStringList lines = settledDisagreements(keyboard, 1);
    QVERIFY2(lines.isEmpty(), qPrintable(linesText(lines)));
    const QStringList changed = notOwnBut(keyboard, trigger);
    QVERIFY2(changed.isEmpty(),
             qPrintable(QStringLiteral("the keyboard holds other values: ") + linesText(changed)));
    const QStringList stored = storedOtherThan(1, [&trigger](int cell) { return trigger(cell); });
    QVERIFY2(stored.isEmpty(), qPrintable(linesText(stored)));
    const QStringList second = storedOtherThan(2, [](int) { return kNewProfile; });
    QVERIFY2(second.isEmpty(), qPrintable(linesText(second)));
    QCOMPARE(keyboard->protocolErrors(), 0);
}

// Profile1 in use was reset whole: factory values on every key at the keyboard and in the store, agreeing
// with the page; Profile2 keeps what a new profile holds.
void verifyProfile1Reset(VirtualKeyboardProcess *keyboard)
{
    QCOMPARE(DDataManager::instance()->getProfileIndex(), 1);
    const QStringList lines = settledDisagreements(keyboard, 1);
    QVERIFY2(lines.isEmpty(), qPrintable(linesText(lines)));
    const QStringList held = triggersOtherThan(keyboard->dumpState(), everyCell(), [](int) { return kFactory; });
    QVERIFY2(held.isEmpty(), qPrintable(linesText(held)));
    const QStringList stored = storedOtherThan(1, [](int) { return kFactory; });
    QVERIFY2(stored.isEmpty(), qPrintable(linesText(stored)));
    const QStringList second = storedOtherThan(2, [](int) { return kNewProfile; });
    QVERIFY2(second.isEmpty(), qPrintable(linesText(second)));
    QCOMPARE(keyboard->protocolErrors(), 0);
}

// Answers any file or folder dialog that opens while it lives with `choice`, and any question with Yes;
// counts them.
class ModalWatch
{
public:
    explicit ModalWatch(const QString &choice)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, choice] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                ++m_opened;
                for (QAbstractButton *button : box->buttons()) {
                    if (button->text() == QLatin1String("Yes"))
                        button->click();
                }
                return;
            }
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return;
            ++m_opened;
            tovrel::test::pickInFileDialog(dialog, choice);
        });
        m_timer.start(20);
    }
    int opened() const { return m_opened; }

private:
    QTimer m_timer;
    int m_opened = 0;
};

// The profile acts of the menu and the page, as the user starts them.
enum class ProfileAct { Create, Delete, Rename, Export, Import, Reset, Restore };

void startProfileAct(DDevicePage *page, ProfileAct act)
{
    switch (act) {
    case ProfileAct::Create:
        pressInProfileMenu(page, "label_CreateNew");
        break;
    case ProfileAct::Delete:
        pressInProfileMenu(page, "label_Delete");
        break;
    case ProfileAct::Rename:
        pressInProfileMenu(page, "label_ModifyNanme");
        // Whatever the name field offers is saved under a name of the user's.
        page->findChild<QLineEdit *>(QStringLiteral("lineEdit_profileName"))
            ->setText(QStringLiteral("Renamed"));
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("pushButton_Save")), Qt::LeftButton);
        break;
    case ProfileAct::Export:
        pressInProfileMenu(page, "label_Export");
        break;
    case ProfileAct::Import:
        pressInProfileMenu(page, "label_Import");
        break;
    case ProfileAct::Reset:
        page->findChild<QPushButton *>(QStringLiteral("pushButton_Reset"))->click();
        break;
    case ProfileAct::Restore:
        // As the performance page asks for it.
        QVERIFY(invoke(page, "onResetoreCurrentProfile"));
        break;
    }
}
} // namespace

class TestDevicePageProfileActs : public QObject
{
    Q_OBJECT
    tovrel::test::CaseShare m_share;
private slots:
    void init()
    {
        if (!m_share.takeNext())
            QSKIP("a case of another part of this test's run");
    }

    // Profile2 created and chosen during the TK75HE's first read; the box goes on showing Profile1, and the
    // user is told that Profile2 waits for the keyboard's values. Then, during the read, or once Profile2 is
    // in use, one act.
    void anActWhileAChosenProfileWaitsAppliesToTheProfileShown_data()
    {
        QTest::addColumn<int>("act");
        QTest::newRow("Delete while the box shows Profile1") << int(WhileWaiting::Delete);
        QTest::newRow("Delete while the box shows Profile2, chosen during the first read")
            << int(WhileWaiting::DeleteShown);
        QTest::newRow("Reset while Profile2 waits") << int(WhileWaiting::Reset);
        QTest::newRow("a travel and a key function given while Profile2 waits") << int(WhileWaiting::Edit);
        QTest::newRow("the FN layer shown while Profile2 waits") << int(WhileWaiting::FnLayer);
    }

    void anActWhileAChosenProfileWaitsAppliesToTheProfileShown()
    {
        QFETCH(int, act);
        const WhileWaiting what = WhileWaiting(act);
        DevicePageFixture fixture;
        VirtualKeyboardProcess *shown =
            fixture.startKeyboard(QStringLiteral("TK104"), QStringLiteral("Shown"));
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(
            QStringLiteral("TK75HE"), QStringLiteral("Acts%1").arg(act), false, everyFieldState());
        QVERIFY(shown && keyboard);
        DDevicePage *page = fixture.startPage();
        QVERIFY(shownFromItsRow(fixture, shown));
        QVERIFY(keyboard->setAnswerDelay(kSlowAnswerMs));
        const int queriesBefore = keyQueries(keyboard);
        const auto reading = [&](int asked) {
            return page->isOpeningKeyboard() && page->currentHidPath() == keyboard->devicePath() &&
                   keyOf(kQ) && keyQueries(keyboard) >= queriesBefore + asked;
        };
        QString boxOnChoice;
        QString toldOnChoice;
        WhenProbe choose([&] { return reading(10); },
                         [&] {
                             createProfileFromMenu(page);
                             chooseProfile(page, 2);
                             boxOnChoice = boxText(page);
                             toldOnChoice = page->lastNoticeText();
                             if (what == WhileWaiting::Delete)
                                 shootNotice(page, QStringLiteral("profile-choice-waits"),
                                             [page] { chooseProfile(page, 2); });
                         });
        // The act during the read, while Profile2 waits: what the box showed, and what the user was told.
        QString boxOnAct;
        QString toldOnAct;
        bool acted = false;
        QList<int> ownOfQ;
        std::unique_ptr<WhenProbe> during;
        if (what != WhileWaiting::DeleteShown)
            during = std::make_unique<WhenProbe>(
                [&] { return choose.ran() && reading(25); },
                [&] {
                    switch (what) {
                    case WhileWaiting::Delete:
                        boxOnAct = boxText(page);
                        pressInProfileMenu(page, "label_Delete");
                        acted = true;
                        break;
                    case WhileWaiting::Reset:
                        page->findChild<QPushButton *>(QStringLiteral("pushButton_Reset"))->click();
                        boxOnAct = boxText(page);
                        QVERIFY(answerOpenQuestion(QStringLiteral("Yes")));
                        acted = true;
                        break;
                    case WhileWaiting::Edit: {
                        ownOfQ = triggerOf(keyboard, cellOf(kQ));
                        const std::function<bool()> raise = readyToActOnQ(page, keyvalues::Act::Travel);
                        boxOnAct = boxText(page);
                        acted = raise && raise() && giveEAFunction(page);
                        break;
                    }
                    case WhileWaiting::FnLayer:
                        page->findChild<CustomButton *>(QStringLiteral("toolButton_CustomKey"))->click();
                        page->findChild<QPushButton *>(QStringLiteral("pushButton_FnLayer"))->click();
                        boxOnAct = boxText(page);
                        acted = true;
                        break;
                    case WhileWaiting::DeleteShown:
                        break;
                    }
                    toldOnAct = page->lastNoticeText();
                });
        QTest::mouseClick(DevicePageFixture::rowOf(page, keyboard), Qt::LeftButton);
        QVERIFY(openedSlowly(fixture, keyboard));
        QVERIFY(choose.ran());
        QTRY_VERIFY_WITH_TIMEOUT(!during || during->ran(), kReadMs);
        QTRY_VERIFY_WITH_TIMEOUT(
            page->findChild<QPushButton *>(QStringLiteral("pushButton_Reset"))->isEnabled(), kReadMs);
        QVERIFY2(!during || acted, "the act could not be done during the read");

        for (const bool restarted : {false, true}) {
            if (restarted)
                QVERIFY(startedAgain(fixture, keyboard));
            switch (what) {
            case WhileWaiting::Delete: {
                // The profile the box showed is deleted: the keyboard's own values with it, as the user saw.
                if (!restarted)
                    QTRY_COMPARE_WITH_TIMEOUT(DProfileStore(profileFile()).numbers(), QList<int>{2}, kReadMs);
                QCOMPARE(DProfileStore(profileFile()).numbers(), QList<int>{2});
                QCOMPARE(DDataManager::instance()->getProfileIndex(), 2);
                const QStringList lines = settledDisagreements(keyboard, 2);
                QVERIFY2(lines.isEmpty(), qPrintable(linesText(lines)));
                const QStringList held =
                    triggersOtherThan(keyboard->dumpState(), cellsOfKeys(), [](int) { return kNewProfile; });
                QVERIFY2(held.isEmpty(), qPrintable(linesText(held)));
                break;
            }
            case WhileWaiting::DeleteShown:
                if (!restarted) {
                    // Profile2 comes into use once the keyboard's values are stored, and the box shows it.
                    QTRY_COMPARE_WITH_TIMEOUT(DDataManager::instance()->getProfileIndex(), 2, kReadMs);
                    QCOMPARE(boxText(page), QStringLiteral("Profile2"));
                    QTRY_COMPARE_WITH_TIMEOUT(triggerOf(keyboard, cellOf(kQ)), kNewProfile, kReadMs);
                    boxOnAct = boxText(page);
                    pressInProfileMenu(page, "label_Delete");
                    toldOnAct = page->lastNoticeText();
                }
                // The keyboard's own values are in Profile1, key by key.
                QCOMPARE(DProfileStore(profileFile()).numbers(), QList<int>{1});
                QCOMPARE(DDataManager::instance()->getProfileIndex(), 1);
                {
                    const QStringList lines = settledDisagreements(keyboard, 1);
                    QVERIFY2(lines.isEmpty(), qPrintable(linesText(lines)));
                    const QStringList changed = notOwn(keyboard, 0);
                    QVERIFY2(changed.isEmpty(), qPrintable(linesText(changed)));
                    const QStringList stored = storedOtherThan(1, [](int cell) { return ownTrigger(cell); });
                    QVERIFY2(stored.isEmpty(), qPrintable(linesText(stored)));
                }
                break;
            case WhileWaiting::Reset:
                // Profile1, shown when the question was answered, is reset whole; Profile2 keeps its own.
                verifyProfile1Reset(keyboard);
                break;
            case WhileWaiting::Edit: {
                // The edits went to Profile1, which the box showed: the keyboard holds them there, and
                // Profile2, taken later, holds none of them.
                const int cellQ = cellOf(kQ);
                if (!restarted) {
                    QTRY_COMPARE_WITH_TIMEOUT(DDataManager::instance()->getProfileIndex(), 2, kReadMs);
                    QTRY_COMPARE_WITH_TIMEOUT(triggerOf(keyboard, cellQ), kNewProfile, kReadMs);
                    QCOMPARE(functionOf(2, kE), QByteArray());
                    chooseProfile(page, 1);
                }
                // Q's travel is three steps up (the trigger page decides what its other fields take).
                const QStringList lines = settledDisagreements(keyboard, 1);
                QVERIFY2(lines.isEmpty(), qPrintable(linesText(lines)));
                const QList<int> heldOfQ = triggerOf(keyboard, cellQ);
                QCOMPARE(heldOfQ.value(1), ownOfQ.value(1) + 3);
                verifyProfile1(keyboard,
                               [&](int cell) { return cell == cellQ ? heldOfQ : ownTrigger(cell); });
                QCOMPARE(functionOf(1, kE).split(' ').value(0), QByteArray("3"));
                break;
            }
            case WhileWaiting::FnLayer:
                // The choice was given up: Profile1 stays in use with the keyboard's own values.
                verifyProfile1(keyboard, [](int cell) { return ownTrigger(cell); });
                break;
            }
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(boxOnChoice, QStringLiteral("Profile1"));
        QCOMPARE(toldOnChoice, kChoiceWaits);
        switch (what) {
        case WhileWaiting::Delete:
            QCOMPARE(boxOnAct, QStringLiteral("Profile1"));
            QCOMPARE(toldOnAct, kChoiceGivenUp + QLatin1Char('\n') + kDeletionWaits);
            break;
        case WhileWaiting::DeleteShown:
            QCOMPARE(boxOnAct, QStringLiteral("Profile2"));
            QCOMPARE(toldOnAct, QStringLiteral("Delete profile successful"));
            break;
        case WhileWaiting::Reset:
            QCOMPARE(boxOnAct, QStringLiteral("Profile1"));
            QCOMPARE(toldOnAct, kChoiceGivenUp);
            break;
        case WhileWaiting::Edit:
            QCOMPARE(boxOnAct, QStringLiteral("Profile1"));
            break;
        case WhileWaiting::FnLayer:
            QCOMPARE(boxOnAct, QStringLiteral("ProfileFN1"));
            QCOMPARE(toldOnAct, kChoiceGivenUp);
            break;
        }
    }

    // A profile chosen while a reset reads the keyboard's defaults back waits until the reset is over: the
    // profile reset holds the whole reset, never some keys reset and the others their own, and the keyboard
    // gets it back whole when that profile is chosen again.
    void aProfileChosenDuringAResetWaitsForItsEnd()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = fixture.startKeyboard(
            QStringLiteral("TK75HE"), QStringLiteral("ResetCut"), false, everyFieldState());
        QVERIFY(keyboard);
        DDevicePage *page = fixture.startPage();
        QVERIFY(openedSlowly(fixture, keyboard));
        createProfileFromMenu(page);
        QCOMPARE(DProfileStore(profileFile()).numbers(), (QList<int>{1, 2}));
        QVERIFY(keyboard->setAnswerDelay(kSlowAnswerMs));
        const int queriesBefore = keyQueries(keyboard);
        QString boxOnChoice;
        QString toldOnChoice;
        // About two seconds into the reset's read.
        WhenProbe choose([&] { return keyQueries(keyboard) >= queriesBefore + 12; },
                         [&] {
                             chooseProfile(page, 2);
                             boxOnChoice = boxText(page);
                             toldOnChoice = page->lastNoticeText();
                         });
        auto *reset = page->findChild<QPushButton *>(QStringLiteral("pushButton_Reset"));
        reset->click();
        QVERIFY(answerOpenQuestion(QStringLiteral("Yes")));
        QTRY_VERIFY_WITH_TIMEOUT(choose.ran(), kReadMs);
        QTRY_COMPARE_WITH_TIMEOUT(DDataManager::instance()->getProfileIndex(), 2, kReadMs);
        QVERIFY(reset->isEnabled());
        const QString toldAtTheEnd = page->lastNoticeText();
        QTRY_COMPARE_WITH_TIMEOUT(triggerOf(keyboard, cellOf(kQ)), kNewProfile, kReadMs);
        const QStringList stored = storedOtherThan(1, [](int) { return kFactory; });
        QVERIFY2(stored.isEmpty(), qPrintable(linesText(stored)));

        chooseProfile(page, 1);
        for (const bool restarted : {false, true}) {
            if (restarted)
                QVERIFY(startedAgain(fixture, keyboard));
            verifyProfile1Reset(keyboard);
        }
        // The box went on showing Profile1 while Profile2 waited, and the user was told so; the reset was not
        // told as cut short.
        QCOMPARE(boxOnChoice, QStringLiteral("Profile1"));
        QCOMPARE(toldOnChoice, kChoiceWaits);
        QVERIFY(toldAtTheEnd != QLatin1String("The reset did not finish: another profile was chosen"));
    }

    // The TK104 shown; the TK75HE plugged in again with its serial answer 4.5 s late, its row clicked, and at
    // once a profile act. The title names the TK75HE, whose profiles are not loaded yet: the act is refused,
    // acts on neither keyboard's files and says why; the box shows no profile of the TK104 meanwhile.
    void aProfileActDuringAnotherKeyboardsOpeningIsRefusedUntilItIsOpen_data()
    {
        QTest::addColumn<int>("act");
        QTest::newRow("Create") << int(ProfileAct::Create);
        QTest::newRow("Delete") << int(ProfileAct::Delete);
        QTest::newRow("Rename") << int(ProfileAct::Rename);
        QTest::newRow("Export") << int(ProfileAct::Export);
        QTest::newRow("Import") << int(ProfileAct::Import);
        QTest::newRow("Reset") << int(ProfileAct::Reset);
        QTest::newRow("Restore") << int(ProfileAct::Restore);
    }

    void aProfileActDuringAnotherKeyboardsOpeningIsRefusedUntilItIsOpen()
    {
        QFETCH(int, act);
        DevicePageFixture fixture;
        VirtualKeyboardProcess *shown =
            fixture.startKeyboard(QStringLiteral("TK104"), QStringLiteral("Before%1").arg(act));
        VirtualKeyboardProcess *keyboard =
            fixture.startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("Late%1").arg(act));
        QVERIFY(shown && keyboard);
        DDevicePage *page = fixture.startPage();
        QVERIFY(shownFromItsRow(fixture, keyboard));
        QVERIFY(shownFromItsRow(fixture, shown));
        // The TK104 holds two profiles, so that a Delete could take one.
        createProfileFromMenu(page);
        const QByteArray before = profileFile();
        QCOMPARE(DProfileStore(before).numbers(), (QList<int>{1, 2}));
        const QString folderBefore = QFileInfo(QFile::decodeName(before)).absolutePath();
        const QMap<QString, QByteArray> filesBefore = DevicePageFixture::snapshot(folderBefore);

        QVERIFY(keyboard->unplug());
        QVERIFY(DevicePageFixture::passHotplugNotice(page, DDevicePage::DeviceRemoved));
        QVERIFY(keyboard->commandOk(QStringLiteral("ack-delay 15 4500")));
        QVERIFY(keyboard->plug());
        QVERIFY(keyboard->refreshInfo());
        QVERIFY(DevicePageFixture::passHotplugNotice(page, DDevicePage::DeviceArrived));
        DDeviceListItem *row = DevicePageFixture::rowOf(page, keyboard);
        QVERIFY(row);
        const QString title = DFirmwareKeyboardName::of(row->getHidInfo());
        QVERIFY(!title.isEmpty());

        // A file of the TK104's profile to import, and a folder to export to.
        const QString exports = tovrel::test::makeScratchDir(QStringLiteral("exports%1").arg(act));
        QString exportFile;
        QVERIFY(DProfileStore(before).exportTo(exports, 1, &exportFile) == DProfileStore::Outcome::Ok);
        const QStringList exported = QDir(exports).entryList(QDir::Files);
        QCOMPARE(exported.size(), 1);
        const QMap<QString, QByteArray> filesWithExport = DevicePageFixture::snapshot(folderBefore);
        QCOMPARE(filesWithExport, filesBefore);
        ModalWatch dialogs(act == int(ProfileAct::Import) ? exports + QLatin1Char('/') + exported.first()
                                                          : exports);

        QTest::mouseClick(row, Qt::LeftButton);
        QVERIFY(page->isOpeningKeyboard());
        const int shownInBox = profileBox(page)->count();
        startProfileAct(page, ProfileAct(act));
        const QString told = page->lastNoticeText();
        if (act == int(ProfileAct::Create))
            shootNotice(page, QStringLiteral("profile-act-during-opening"),
                        [page] { startProfileAct(page, ProfileAct::Create); });
        QVERIFY(openedSlowly(fixture, keyboard));

        // Nothing of the TK104's files changed, the TK75HE has its one profile, and nothing asked for a file.
        QCOMPARE(DevicePageFixture::snapshot(folderBefore), filesBefore);
        QCOMPARE(QDir(exports).entryList(QDir::Files), exported);
        QVERIFY(profileFile() != before);
        QCOMPARE(DProfileStore(profileFile()).numbers(), QList<int>{1});
        QCOMPARE(boxText(page), QStringLiteral("Profile1"));
        QCOMPARE(dialogs.opened(), 0);
        QCOMPARE(shownInBox, 0);
        QCOMPARE(
            told,
            QStringLiteral("%1 is being opened: its profiles can be changed once it is open").arg(title));
        QCOMPARE(keyboard->protocolErrors(), 0);
    }
};

TOVREL_TEST_MAIN(TestDevicePageProfileActs)
#include "tst_devicepageprofileacts.moc"
