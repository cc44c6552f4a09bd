#include "caseshare.h"
#include "devicepagefixture.h"
#include "fulldisk.h"
#include "keyvaluesacts.h"
#include "sim/factorykeytable.h"
#include "testmain.h"
#include "ui/mainwidget/devicePage/ddevicedatafolder.h"
#include "ui/mainwidget/devicePage/dprofilestore.h"
#include "ui/widgets/cbnotice.h"
#include "wait.h"

#include <QtTest>
#include <algorithm>
#include <memory>

// The profile in use and the keyboard agree whichever way the profile came into use, and no profile takes
// another's values as its own: a profile chosen with the keyboard's own profile key sends its values as the
// box's choice does; a change held for a key the keyboard has not told belongs to the profile it was made
// under; a held change the store refuses is not sent. The TK75HE's keys hold values of their own in every
// field (modes, release and rapid values, switch types, dead zones, lights).
using namespace keyvalues;

namespace {
constexpr int kTab = 43;
constexpr int kSpace = 44;
// What a new profile holds for every key.
const QList<int> kNewProfile{0, 200, 200, 1, 1};
const QString kDiskFull = QStringLiteral("The setting was not saved: the disk is full");
const QString kLost = QStringLiteral("The keyboard had not told these keys' values before another profile's were "
                                     "sent; their own values are lost: ");

int factoryCell(int keyCode)
{
    const FactoryKeyTable table = FactoryKeyTable::forModel(QStringLiteral("TK75HE"));
    for (int cell = 0; cell < p::kCells; ++cell) {
        if (table.code(cell) == keyCode)
            return cell;
    }
    return -1;
}

// The keyboard of everyFieldState whose F1 is a key the program carries out (as a download of a profile-switch
// key leaves it).
QString stateWithProfileKey()
{
    QJsonObject state = QJsonDocument::fromJson(everyFieldState().toUtf8()).object();
    QByteArray entries = FactoryKeyTable::forModel(QStringLiteral("TK75HE")).entries();
    const char hostSide[p::onboard::KeyEntrySize] = {0x16, 0, 0, char(kF1)};
    entries.replace(factoryCell(kF1) * p::onboard::KeyEntrySize, p::onboard::KeyEntrySize, hostSide,
                    p::onboard::KeyEntrySize);
    state.insert(QStringLiteral("keyTableDefault"), QString::fromLatin1(entries.toHex()));
    return stateText(state);
}

// F1 switches to `profile` under profile 1, as the key-function page stores it.
bool giveF1TheSwitchTo(int profile)
{
    const QByteArray value = QByteArray::number(profile);
    CTovrelXML_DeleteProFileMacroWithKeyInfoItem(profileFile().constData(), "1", "58", "F1");
    return CTovrelXML_AddProFileMacroWithKeyInfoItem(profileFile().constData(), "1", "58", "F1", "7", "0", "0",
                                                     value.constData());
}

bool tapF1(VirtualKeyboardProcess *keyboard)
{
    const int cell = factoryCell(kF1);
    const QString at = QStringLiteral("%1 %2").arg(cell / p::kColumns).arg(cell % p::kColumns);
    return keyboard->commandOk(QStringLiteral("press ") + at) && keyboard->commandOk(QStringLiteral("release ") + at);
}

QList<int> shownOf(int keyCode)
{
    const keyboardButCustom *key = keyOf(keyCode);
    return {key->getTravelKind(), key->getTriggerTravel(), key->getReleaseTravel(), key->getQuickPress(),
            key->getQuickRelease()};
}

// The effect a profile has in use for the keys and for the side lights, with its stored settings.
QStringList lightsOf(int profile)
{
    QStringList lights;
    const QByteArray index = QByteArray::number(profile);
    for (const int target : {0, 1}) {
        const int effect =
            CTovrelXML_SelectProFileMouseLightTypeUsingIndex(profileFile().constData(), index.constData(), target);
        colorInfoData info{};
        CTovrelXML_SelectProfileColorDataInfo(profileFile().constData(), index.constData(), target, effect, &info);
        lights << QStringLiteral("%1:%2:%3").arg(target).arg(effect).arg(QString::fromLatin1(
                                                 QByteArray(reinterpret_cast<const char *>(&info), sizeof info).toHex()));
    }
    return lights;
}

// The effects the keyboard has in use, for the keys and for the side lights.
QList<int> keyboardEffects(VirtualKeyboardProcess *keyboard)
{
    const QJsonObject state = keyboard->dumpState();
    return {state.value(QStringLiteral("keyLight")).toObject().value(QStringLiteral("current")).toInt(),
            state.value(QStringLiteral("sideLight")).toObject().value(QStringLiteral("current")).toInt()};
}

QList<int> profileEffects(int profile)
{
    const QByteArray index = QByteArray::number(profile);
    return {CTovrelXML_SelectProFileMouseLightTypeUsingIndex(profileFile().constData(), index.constData(), 0),
            CTovrelXML_SelectProFileMouseLightTypeUsingIndex(profileFile().constData(), index.constData(), 1)};
}

// Every key with a code whose values at the keyboard are not `expected(cell)`.
QStringList notHolding(VirtualKeyboardProcess *keyboard, const std::function<QList<int>(int cell)> &expected)
{
    const QJsonArray triggers = keyboard->dumpState().value(QStringLiteral("triggers")).toArray();
    QStringList lines;
    for (keyboardButCustom *key : keysWithCodes()) {
        const int cell = cellOf(key->getKeyCode());
        QList<int> held;
        for (const QJsonValue &value : triggers.at(cell).toArray())
            held << value.toInt();
        if (held != expected(cell))
            lines << QStringLiteral("key %1: %2").arg(key->getKeyCode()).arg(listText(held));
    }
    return lines;
}

QString joined(const QStringList &lines)
{
    return QStringLiteral("%1: %2").arg(lines.size()).arg(lines.mid(0, 12).join(QStringLiteral("; ")));
}

// The trigger changes the file of held changes keeps for `profile`; 0: in the list of a file without profiles,
// or under any profile.
QJsonArray heldInFile(const QString &serialTag, int profile)
{
    QFile file(DDeviceDataFolder::serialFolder(DDataManager::instance()->getUserConfigPath(),
                                               QStringLiteral("TK75HE"), DevicePageFixture::serialFor(serialTag)) +
               QStringLiteral("/HeldKeyChanges.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject document = QJsonDocument::fromJson(file.readAll()).object();
    QJsonArray keys = profile == 0 ? document.value(QStringLiteral("keys")).toArray() : QJsonArray();
    for (const QJsonValue &entry : document.value(QStringLiteral("profiles")).toArray()) {
        const int number = entry.toObject().value(QStringLiteral("profile")).toInt();
        if (profile != 0 && number != profile)
            continue;
        for (const QJsonValue &key : entry.toObject().value(QStringLiteral("keys")).toArray())
            keys.append(key);
    }
    return keys;
}

// What a key holds after the user raised the travel of a key in the mode of one travel to `set` over `told`:
// the press and release travel; a key that keeps press and release apart keeps its two sensitivities.
QList<int> travelOnTop(const QList<int> &told, int set)
{
    QList<int> record = told;
    record[1] = set;
    record[2] = set;
    if (record[0] != 1 && record[0] != 13)
        record[4] = record[3];
    return record;
}
} // namespace

class TestDevicePageProfileKey : public QObject
{
    Q_OBJECT
    tovrel::test::CaseShare m_share;
private slots:
    void init()
    {
        if (!m_share.takeNext())
            QSKIP("a case of another part of this test's run");
    }

    // Profile1 gives F1 the switch to Profile2; F1 is pressed on the keyboard at rest, or while the page opens
    // it. Profile2 comes into use and the keyboard gets its trigger values on every key and its lights;
    // Profile1 keeps the keyboard's own values. After a restart Profile2 is still in use and holds what it
    // held before, key by key and light by light.
    void theKeyboardsProfileKeySendsTheProfile_data()
    {
        QTest::addColumn<bool>("duringOpening");
        QTest::newRow("at rest") << false;
        QTest::newRow("during an opening") << true;
    }

    void theKeyboardsProfileKeySendsTheProfile()
    {
        QFETCH(bool, duringOpening);
        DevicePageFixture fixture;
        const QString tag = duringOpening ? QStringLiteral("KeyOpening") : QStringLiteral("KeyRest");
        VirtualKeyboardProcess *keyboard =
            fixture.startKeyboard(QStringLiteral("TK75HE"), tag, false, stateWithProfileKey());
        QVERIFY(keyboard);
        DDevicePage *page = fixture.startPage();
        QVERIFY(openedSlowly(fixture, keyboard));
        createProfileFromMenu(page);
        QCOMPARE(DProfileStore(profileFile()).numbers(), (QList<int>{1, 2}));
        QVERIFY(giveF1TheSwitchTo(2));
        const QStringList second = lightsOf(2);
        const QList<int> secondEffects = profileEffects(2);
        QVERIFY2(secondEffects != keyboardEffects(keyboard), "Profile2's lights must differ from the keyboard's");
        if (duringOpening) {
            fixture.closePage();
            QVERIFY(keyboard->setAnswerDelay(kSlowAnswerMs));
            std::unique_ptr<WhenProbe> pressed;
            bool openingWhenPressed = false;
            actDuringTheOpening(pressed, fixture, keyboard, keyQueries(keyboard) + 10, [&] {
                openingWhenPressed = fixture.page()->isOpeningKeyboard();
                QVERIFY(tapF1(keyboard));
            });
            page = fixture.startPage();
            QVERIFY(openedSlowly(fixture, keyboard));
            QVERIFY(pressed && pressed->ran() && openingWhenPressed);
        } else {
            QVERIFY(tapF1(keyboard));
        }
        for (const bool restarted : {false, true}) {
            if (restarted)
                QVERIFY(startedAgain(fixture, keyboard));
            QTRY_COMPARE_WITH_TIMEOUT(DDataManager::instance()->getProfileIndex(), 2, kReadMs);
            QStringList lines;
            tovrel::test::waitUntil(
                [&] {
                    lines = notHolding(keyboard, [](int) { return kNewProfile; });
                    return lines.isEmpty();
                },
                kReadMs);
            QVERIFY2(lines.isEmpty(), qPrintable(QStringLiteral("keys not holding Profile2's values ") + joined(lines)));
            QTRY_COMPARE_WITH_TIMEOUT(keyboardEffects(keyboard), secondEffects, kReadMs);
            lines = settledDisagreements(keyboard, 2);
            QVERIFY2(lines.isEmpty(), qPrintable(joined(lines)));
            const QMap<int, QList<int>> stored = storedRecords(2);
            QCOMPARE(stored.size(), keysWithCodes().size());
            for (auto it = stored.cbegin(); it != stored.cend(); ++it)
                QVERIFY2(it.value() == kNewProfile,
                         qPrintable(QStringLiteral("Profile2 cell %1: %2").arg(it.key()).arg(listText(it.value()))));
            QCOMPARE(lightsOf(2), second);
            // Profile1 keeps the keyboard's own values.
            const QMap<int, QList<int>> first = storedRecords(1);
            QCOMPARE(first.size(), keysWithCodes().size());
            for (auto it = first.cbegin(); it != first.cend(); ++it)
                QCOMPARE(it.value(), ownTrigger(it.key()));
            QCOMPARE(keyboard->protocolErrors(), 0);
        }
    }

    // The keyboard stops answering key questions partway through the opening's read; on the trigger page the
    // user selects Space (not told) and Tab (told) and raises the travel; Profile2 is created and chosen, then
    // Profile1 again. A keyboard that answers at the switch tells the keys first: they are stored in Profile1
    // with Space's change on top. A silent one cannot: Space keeps its change with the values the page showed
    // it with, kept under Profile1 meanwhile; the keys it never told are named to the user once and show no
    // values under Profile1, whose store takes nothing of Profile2's for them, also after a restart.
    void aHeldChangeBelongsToItsProfile_data()
    {
        QTest::addColumn<bool>("answering");
        QTest::newRow("the keyboard answers at the switch") << true;
        QTest::newRow("the keyboard is silent at the switch") << false;
    }

    void aHeldChangeBelongsToItsProfile()
    {
        QFETCH(bool, answering);
        DevicePageFixture fixture;
        const QString tag = answering ? QStringLiteral("HeldAnswering") : QStringLiteral("HeldSilent");
        VirtualKeyboardProcess *keyboard =
            fixture.startKeyboard(QStringLiteral("TK75HE"), tag, false, everyFieldState());
        QVERIFY(keyboard);
        QVERIFY(keyboard->setAnswerDelay(120));
        std::unique_ptr<WhenProbe> silence;
        actDuringTheOpening(silence, fixture, keyboard, 62, [&] {
            QVERIFY(keyboard->commandOk(QStringLiteral("key-query-answers off")));
        });
        DDevicePage *page = fixture.startPage();
        QVERIFY(openedSlowly(fixture, keyboard, kSilentReadMs));
        QVERIFY(silence && silence->ran());
        QList<int> untold;
        for (keyboardButCustom *key : keysWithCodes()) {
            if (!key->isTravelKnown())
                untold << key->getKeyCode();
        }
        QVERIFY2(untold.contains(kSpace) && !untold.contains(kTab) && untold.size() >= 10,
                 qPrintable(listText(untold)));

        QVERIFY(showTriggerTab(page, "toolButton_Travel"));
        clickKey(page, kSpace);
        clickKey(page, kTab);
        QPushButton *plus = plusOf(page, "widget_TriggerTravel");
        QVERIFY(offered(plus));
        QVERIFY(keyOf(kSpace)->isDragSelected() && keyOf(kTab)->isDragSelected());
        plus->click();
        const QList<int> tab = shownOf(kTab);
        const QList<int> spaceShown = shownOf(kSpace);
        QCOMPARE(tab.at(1), ownTrigger(cellOf(kTab)).at(1) + 1);
        const QList<int> space =
            answering ? travelOnTop(ownTrigger(cellOf(kSpace)), tab.at(1)) : spaceShown;
        createProfileFromMenu(page);
        // The program asks the keys it misses again and again while the keyboard is silent: a question asked in
        // vain is on its way when the keyboard answers again and the profile is chosen.
        if (answering)
            QVERIFY(keyboard->commandOk(QStringLiteral("key-query-answers on")));
        chooseProfile(page, 2);
        QTRY_COMPARE_WITH_TIMEOUT(DDataManager::instance()->getProfileIndex(), 2, kReadMs);
        // What the switch told, as the toast shows it now (each message for the time it takes to read).
        const QStringList told = page->findChild<CbNotice *>()->shownTexts();
        QTRY_COMPARE_WITH_TIMEOUT(triggerOf(keyboard, cellOf(kQ)), kNewProfile, kReadMs);
        QList<int> lost;
        for (const int code : untold) {
            if (!answering && code != kSpace)
                lost << code;
        }
        if (answering) {
            QVERIFY(heldInFile(tag, 1).isEmpty());
        } else {
            // Named once; Space's change is kept under Profile1, whole.
            QVERIFY2(std::count_if(told.cbegin(), told.cend(),
                                   [](const QString &text) { return text.startsWith(kLost); }) == 1,
                     qPrintable(told.join(QStringLiteral(" | "))));
            const QJsonArray kept = heldInFile(tag, 1);
            QCOMPARE(kept.size(), 1);
            QCOMPARE(kept.at(0).toObject().value(QStringLiteral("keyCode")).toInt(), kSpace);
            QVERIFY(keyboard->commandOk(QStringLiteral("key-query-answers on")));
        }
        const QString mark = QStringLiteral("(notices before Profile1 came back)");
        page->onEveryPageBackTip(mark);
        chooseProfile(page, 1);
        QTRY_COMPARE_WITH_TIMEOUT(DDataManager::instance()->getProfileIndex(), 1, kReadMs);
        QVERIFY2(!page->lastNoticeText().startsWith(kLost), "the lost keys are told once");

        for (const bool restarted : {false, true}) {
            if (restarted)
                QVERIFY(startedAgain(fixture, keyboard));
            const QStringList lines = settledDisagreements(keyboard, 1);
            QVERIFY2(lines.isEmpty(), qPrintable(joined(lines)));
            QTRY_COMPARE_WITH_TIMEOUT(triggerOf(keyboard, cellOf(kSpace)), space, kReadMs);
            const QMap<int, QList<int>> first = storedRecords(1);
            QCOMPARE(first.value(cellOf(kSpace)), space);
            QCOMPARE(shownOf(kSpace), space);
            QCOMPARE(triggerOf(keyboard, cellOf(kTab)), tab);
            // Every other key holds its own values under Profile1, or, where they were lost, shows none and the
            // store keeps nothing for it; the keyboard keeps Profile2's there.
            const QStringList others = notHolding(keyboard, [&](int cell) {
                if (cell == cellOf(kSpace))
                    return space;
                if (cell == cellOf(kTab))
                    return tab;
                for (const int code : lost) {
                    if (cellOf(code) == cell)
                        return kNewProfile;
                }
                return ownTrigger(cell);
            });
            QVERIFY2(others.isEmpty(), qPrintable(joined(others)));
            for (const int code : lost) {
                QVERIFY2(!keyOf(code)->isTravelKnown(), qPrintable(QStringLiteral("key %1 shown").arg(code)));
                QVERIFY2(!first.contains(cellOf(code)), qPrintable(QStringLiteral("key %1 stored").arg(code)));
            }
            int unknown = -1;
            disagreements(keyboard, 1, &unknown);
            QCOMPARE(unknown, lost.size());
            const QMap<int, QList<int>> second = storedRecords(2);
            QCOMPARE(second.size(), keysWithCodes().size());
            for (auto it = second.cbegin(); it != second.cend(); ++it)
                QCOMPARE(it.value(), kNewProfile);
            QCOMPARE(keyboard->protocolErrors(), 0);
        }
    }

    // A file of held changes in the earlier format (no profiles) holds a change of Esc; the data folder's disk
    // is full when the page opens the keyboard. The store refuses the change: it is not sent, it stays held
    // (the file keeps it) and the user is told, as for a change made on the page. Once the disk takes it, the
    // change reaches the store and the keyboard; page, store and keyboard agree, also after a restart.
    void aHeldChangeTheStoreRefusesIsNotSent()
    {
        DevicePageFixture fixture;
        const QString tag = QStringLiteral("Refused");
        VirtualKeyboardProcess *keyboard =
            fixture.startKeyboard(QStringLiteral("TK75HE"), tag, false, everyFieldState());
        QVERIFY(keyboard);
        fixture.startPage();
        QVERIFY(openedSlowly(fixture, keyboard));
        const int esc = cellOf(kEsc);
        const QList<int> own = ownTrigger(esc);
        const int set = own.at(1) + 37;
        const QList<int> changed = travelOnTop(own, set);
        const QString file = DDeviceDataFolder::serialFolder(DDataManager::instance()->getUserConfigPath(),
                                                             QStringLiteral("TK75HE"), DevicePageFixture::serialFor(tag)) +
                             QStringLiteral("/HeldKeyChanges.json");
        fixture.closePage();
        {
            QFile held(file);
            QVERIFY(held.open(QIODevice::WriteOnly));
            const QJsonObject key{{QStringLiteral("row"), esc / p::kColumns},
                                  {QStringLiteral("column"), esc % p::kColumns},
                                  {QStringLiteral("keyCode"), kEsc},
                                  {QStringLiteral("trigger"),
                                   QJsonArray{QJsonObject{{QStringLiteral("press"), set}, {QStringLiteral("release"), set}}}}};
            QVERIFY(held.write(QJsonDocument(QJsonObject{{QStringLiteral("format"), 1},
                                                         {QStringLiteral("keys"), QJsonArray{key}}})
                                   .toJson()) > 0);
        }
        {
            tovrel::test::FullDisk full;
            QVERIFY(full.limited());
            DDevicePage *page = fixture.startPage();
            QVERIFY(openedSlowly(fixture, keyboard));
            QTRY_COMPARE_WITH_TIMEOUT(page->lastNoticeText(), kDiskFull, kReadMs);
            QCOMPARE(triggerOf(keyboard, esc), own);
            QCOMPARE(storedRecords(1).value(esc), own);
            QCOMPARE(shownOf(kEsc), own);
            const QJsonArray kept = heldInFile(tag, 0);
            QFile shown(file);
            QVERIFY(shown.open(QIODevice::ReadOnly));
            QVERIFY2(kept.size() == 1, shown.readAll().constData());
            QCOMPARE(kept.at(0).toObject().value(QStringLiteral("keyCode")).toInt(), kEsc);
        }
        for (const bool restarted : {false, true}) {
            if (restarted)
                QVERIFY(startedAgain(fixture, keyboard));
            QTRY_COMPARE_WITH_TIMEOUT(triggerOf(keyboard, esc), changed, kReadMs);
            QTRY_COMPARE_WITH_TIMEOUT(storedRecords(1).value(esc), changed, kReadMs);
            QCOMPARE(shownOf(kEsc), changed);
            const QStringList lines = settledDisagreements(keyboard, 1);
            QVERIFY2(lines.isEmpty(), qPrintable(joined(lines)));
            QStringList others = notHolding(keyboard, [&](int cell) { return cell == esc ? changed : ownTrigger(cell); });
            QVERIFY2(others.isEmpty(), qPrintable(joined(others)));
            QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(file), kReadMs);
            QCOMPARE(keyboard->protocolErrors(), 0);
        }
    }
};

TOVREL_TEST_MAIN(TestDevicePageProfileKey)
#include "tst_devicepageprofilekey.moc"
