#include "devicepagefixture.h"
#include "keyvaluesupport.h"
#include "testmain.h"
#include "wait.h"

#include "ui/mainwidget/ddevicelistitem.h"

#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

// Acts of the user at random moments of slow openings and resets of a keyboard whose keys each hold values of
// their own; afterwards every key is compared: page, store and keyboard agree, and a key the user did not touch
// holds what the keyboard told for it (or what a reset gave it). The seed is printed; TOVREL_RANDOM_SEED
// repeats a run.
using namespace relaytest;
using namespace keyvalues;

namespace {
constexpr int kRounds = 6;
constexpr int kActsPerRound = 9;

enum Setting { Trigger, Type, Zones, SettingCount };

struct Expectation
{
    // Cells the user touched, per setting, since the keyboard's values were last known to be its own.
    std::array<QSet<int>, SettingCount> touched;
    bool reset = false;

    QList<int> trigger(int cell) const
    {
        if (reset)
            return {0, 200, 200, 5, 5};
        return {0, toldTravel(cell), toldTravel(cell), toldQuick(cell), toldQuick(cell)};
    }
    QPair<int, int> zones(int cell) const { return reset ? QPair<int, int>(0, 0) : toldZones(cell); }
};

// The keys the user did not touch whose values at the keyboard are not the ones they should hold.
QStringList untouchedChanged(VirtualKeyboardProcess *keyboard, const Expectation &expected)
{
    const QJsonObject state = keyboard->dumpState();
    const QJsonArray triggers = state.value(QStringLiteral("triggers")).toArray();
    const QByteArray types = QByteArray::fromHex(state.value(QStringLiteral("switchTypes")).toString().toLatin1());
    const QByteArray zones = QByteArray::fromHex(state.value(QStringLiteral("deadZones")).toString().toLatin1());
    QStringList lines;
    for (keyboardButCustom *key : keysWithCodes()) {
        const int cell = key->getKeyPointX() * p::kColumns + key->getKeyPointY();
        QList<int> held;
        for (const QJsonValue &value : triggers.at(cell).toArray())
            held << value.toInt();
        if (!expected.touched[Trigger].contains(cell) && held != expected.trigger(cell))
            lines << QStringLiteral("cell %1 untouched trigger %2").arg(cell).arg(listText(held));
        if (!expected.touched[Type].contains(cell) && uchar(types.at(cell)) != toldType(cell))
            lines << QStringLiteral("cell %1 untouched type %2").arg(cell).arg(uchar(types.at(cell)));
        const QPair<int, int> zone(zones.at(2 * cell), zones.at(2 * cell + 1));
        if (!expected.touched[Zones].contains(cell) && zone != expected.zones(cell))
            lines << QStringLiteral("cell %1 untouched zones %2 %3").arg(cell).arg(zone.first).arg(zone.second);
    }
    return lines;
}
} // namespace

class TestDevicePageKeyRandom : public QObject
{
    Q_OBJECT
private:
    QRandomGenerator m_random;
    Expectation m_expected;
    int m_acts = 0;
    QStringList m_actLog;

    // One act on a random key, as the user does it; touched cells are noted.
    void actAtRandom(DDevicePage *page)
    {
        const QList<keyboardButCustom *> keys = keysWithCodes();
        if (!page || keys.isEmpty() || !keyOf(kQ))
            return;
        keyboardButCustom *key = keys.at(int(m_random.bounded(keys.size())));
        const int code = key->getKeyCode();
        const int cell = key->getKeyPointX() * p::kColumns + key->getKeyPointY();
        const int kind = int(m_random.bounded(5));
        switch (kind) {
        case 0: // a key clicked on the trigger page
            if (!showTriggerTab(page, "toolButton_Travel"))
                return;
            clickKey(page, code);
            break;
        case 1: { // its travel moved
            if (!showTriggerTab(page, "toolButton_Travel"))
                return;
            clickKey(page, code);
            QPushButton *plus = plusOf(page, "widget_TriggerTravel");
            if (!plus)
                return;
            for (int i = 1 + int(m_random.bounded(3)); i > 0; --i)
                plus->click();
            m_expected.touched[Trigger].insert(cell);
            break;
        }
        case 2: { // quick trigger switched
            if (!showTriggerTab(page, "toolButton_Travel"))
                return;
            clickKey(page, code);
            auto *quick = page->findChild<QCheckBox *>(QStringLiteral("checkBox_QuickTrigger"));
            if (!quick)
                return;
            quick->click();
            m_expected.touched[Trigger].insert(cell);
            break;
        }
        case 3: { // its top dead zone raised
            if (!showTriggerTab(page, "toolButton_DeadZone"))
                return;
            clickKey(page, code);
            QPushButton *plus = plusOf(page, "widget_DeadZone_Top");
            if (!plus)
                return;
            plus->click();
            m_expected.touched[Zones].insert(cell);
            break;
        }
        case 4: // a switch type chosen
            if (!showTriggerTab(page, "toolButton_Axial") || DDataManager::instance()->getAxialTypeIdList().isEmpty())
                return;
            clickKey(page, code);
            emit DDataManager::instance()->sigMagneticSwitchKeysAxialType(1 + int(m_random.bounded(8)), 34);
            m_expected.touched[Type].insert(cell);
            break;
        }
        ++m_acts;
        m_actLog << QStringLiteral("%1:%2").arg(kind).arg(cell);
    }

    // Acts at random moments while `running` holds, at most `count`.
    void actWhile(DevicePageFixture &fixture, const std::function<bool()> &running, int count)
    {
        int done = 0;
        QElapsedTimer since;
        since.start();
        int next = 100 + int(m_random.bounded(900));
        tovrel::test::waitUntil(
            [&] {
                if (done < count && since.elapsed() >= next && fixture.page() && keyOf(kQ)) {
                    actAtRandom(fixture.page());
                    ++done;
                    since.restart();
                    next = 100 + int(m_random.bounded(900));
                }
                return !running();
            },
            kReadMs);
    }

    int countDisagreements(VirtualKeyboardProcess *keyboard, const char *when)
    {
        const QStringList consistent = settledDisagreements(keyboard, 1);
        const QStringList untouched = untouchedChanged(keyboard, m_expected);
        int unknown = 0;
        disagreements(keyboard, 1, &unknown);
        if (!consistent.isEmpty() || !untouched.isEmpty())
            qWarning().noquote() << when << ":" << (consistent + untouched).mid(0, 16).join(QStringLiteral("; "));
        qInfo().noquote() << QStringLiteral("%1: %2 disagreements, %3 keys the page does not know, %4 acts so far")
                                 .arg(QLatin1String(when))
                                 .arg(consistent.size() + untouched.size())
                                 .arg(unknown)
                                 .arg(m_acts);
        return consistent.size() + untouched.size();
    }

private slots:
    void actsAtRandomMomentsLeaveEveryKeyAgreeing()
    {
        bool seeded = false;
        const quint32 seed = qEnvironmentVariableIntValue("TOVREL_RANDOM_SEED", &seeded);
        m_random.seed(seeded ? seed : 79);
        qInfo() << "seed" << (seeded ? seed : 79);
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = startKeyboardOfOwnValues(fixture, QStringLiteral("Random"));
        QVERIFY(keyboard);
        int total = 0;
        for (int round = 0; round < kRounds; ++round) {
            const bool reset = round % 2 == 1;
            QVERIFY(keyboard->setAnswerDelay(kSlowAnswerMs));
            if (!reset) {
                fixture.closePage();
                QTimer::singleShot(0, [&] {
                    actWhile(fixture, [&] { return !fixture.page() || fixture.page()->isOpeningKeyboard() ||
                                                   fixture.page()->currentHidPath() != keyboard->devicePath(); },
                             kActsPerRound);
                });
                fixture.startPage();
                QVERIFY(tovrel::test::waitUntil([&] { return !fixture.page()->isOpeningKeyboard(); }, kReadMs));
            } else {
                DDevicePage *page = fixture.page();
                auto *button = page->findChild<QPushButton *>(QStringLiteral("pushButton_Reset"));
                button->click();
                QVERIFY(answerOpenQuestion(QStringLiteral("Yes")));
                // From the yes on, the keyboard takes its defaults: what the user changes after that stands.
                m_expected.reset = true;
                m_expected.touched[Trigger].clear();
                m_expected.touched[Zones].clear();
                actWhile(fixture, [&] { return !button->isEnabled(); }, kActsPerRound);
                QVERIFY(tovrel::test::waitUntil([&] { return button->isEnabled(); }, kReadMs));
            }
            // Acts left for this round happen after the read, on keys the page knows.
            for (int late = m_acts; late < (round + 1) * kActsPerRound; ++late)
                actAtRandom(fixture.page());
            total += countDisagreements(keyboard, reset ? "after a reset" : "after an opening");
        }
        QVERIFY2(m_acts >= 50, qPrintable(QString::number(m_acts)));
        fixture.closePage();
        QVERIFY(keyboard->setAnswerDelay(0));
        fixture.startPage();
        QVERIFY(tovrel::test::waitUntil([&] { return !fixture.page()->isOpeningKeyboard(); }, kReadMs));
        total += countDisagreements(keyboard, "after a restart");
        qInfo().noquote() << "acts:" << m_actLog.join(QLatin1Char(' '));
        QCOMPARE(keyboard->protocolErrors(), 0);
        QCOMPARE(total, 0);
    }
};

TOVREL_TEST_MAIN(TestDevicePageKeyRandom)
#include "tst_devicepagekeyrandom.moc"
