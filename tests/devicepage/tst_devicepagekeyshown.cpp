#include "devicepagefixture.h"
#include "keyvaluesacts.h"
#include "testmain.h"
#include "ui/keyboard/keytriggerface.h"
#include "ui/mainwidget/devicePage/triggerSetting/daxialtypelistshowitem.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingcustomcontrol.h"
#include "ui/widgets/myslider.h"
#include "wait.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

// What the keys and the trigger page show of a key's values: what the keyboard told for that key or what the
// user chose, a dash while neither is known; never a placeholder, another key's value or the light. The
// keyboard's keys each hold values of their own and its answers come slower than half their bound.
using namespace keyvalues;

namespace {
// The keys that show a light colour on the trigger page, named.
QStringList litKeys()
{
    QStringList lit;
    for (keyboardButCustom *key : keysWithCodes()) {
        if (key->getLightColor().alpha() != 0)
            lit << QStringLiteral("%1 %2").arg(key->getKeyChar(), key->getLightColor().name());
    }
    return lit;
}

constexpr int kE = 8;

QSlider *sliderOf(DDevicePage *page, const char *name)
{
    return page->findChild<QSlider *>(QLatin1String(name));
}

// The text of the entry beside a slider.
QString entryText(DDevicePage *page, const char *placeholder)
{
    auto *widget = page->findChild<QWidget *>(QLatin1String(placeholder));
    auto *entry = widget ? widget->findChild<DTriggerSettingCustomControl *>() : nullptr;
    return entry ? entry->text() : QString();
}

// What a tab shows of the key shown: the values of its first slider and whether it takes a change, or a dash.
QString tabShows(DDevicePage *page, bool deadZones)
{
    QSlider *slider = sliderOf(page, deadZones ? "horizontalSlider_DeadZone_Top" : "horizontalSlider_TriggerTravel");
    const QString text = entryText(page, deadZones ? "widget_DeadZone_Top" : "widget_TriggerTravel");
    if (!slider->isEnabled())
        return QStringLiteral("refused ") + text;
    if (text == QString(QChar(0x2013)))
        return QStringLiteral("offered ") + text;
    if (deadZones)
        return QStringLiteral("%1 %2").arg(slider->value()).arg(sliderOf(page, "horizontalSlider_DeadZone_Bottom")->value());
    return QString::number(slider->value());
}

QString toldShown(int cell, bool deadZones)
{
    return deadZones ? QStringLiteral("%1 %2").arg(toldZones(cell).first).arg(toldZones(cell).second)
                     : QString::number(toldTravel(cell));
}

const QString kRefused = QStringLiteral("refused ") + QString(QChar(0x2013));
const QString kOffered = QStringLiteral("offered ") + QString(QChar(0x2013));

// What the switch-type tab shows: its note that the keyboard has not told the key's values, and the type
// buttons it offers.
QString axialTabShows(DDevicePage *page)
{
    auto *note = page->findChild<QLabel *>(QStringLiteral("label_AxialUnknown"));
    const int buttons =
        page->findChild<DTriggerSettingPage *>()->findChildren<DAxialTypeListShowItem *>().size();
    return QStringLiteral("%1, %2 type buttons")
        .arg(note && note->isVisibleTo(page) ? QStringLiteral("note \"%1\"").arg(note->text())
                                             : QStringLiteral("no note"))
        .arg(buttons);
}

// The texts a key's face shows, its legend left out.
QStringList valuesOnFace(keyboardButCustom *key)
{
    QStringList texts;
    for (const keyFaceText &text : key->faceTexts())
        texts << text.text;
    if (!texts.isEmpty() && texts.first() == key->getKeyChar())
        texts.removeFirst();
    return texts;
}
} // namespace

class TestDevicePageKeyShown : public QObject
{
    Q_OBJECT
private slots:
    // A tab of the trigger page shown during the opening shows the keys' values as the keyboard tells them,
    // a dash until then, and never the light the opening gives the keys for the other pages.
    void aTabShownDuringTheOpeningShowsValuesNotLight_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::newRow("travel") << QStringLiteral("toolButton_Travel");
        QTest::newRow("switch types") << QStringLiteral("toolButton_Axial");
        QTest::newRow("dead zones") << QStringLiteral("toolButton_DeadZone");
    }

    void aTabShownDuringTheOpeningShowsValuesNotLight()
    {
        QFETCH(QString, tab);
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = startKeyboardOfOwnValues(fixture, QStringLiteral("Shown"));
        QVERIFY(keyboard);
        QVERIFY(keyboard->setAnswerDelay(kSlowAnswerMs));
        std::unique_ptr<WhenProbe> shown;
        QStringList seen;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!shown || !shown->ran() || !fixture.page())
                return;
            const QStringList lit = litKeys();
            if (!lit.isEmpty() && seen.size() < 5)
                seen << QStringLiteral("%1 keys lit after %2 key queries, first %3")
                            .arg(lit.size())
                            .arg(keyQueries(keyboard))
                            .arg(lit.first());
        });
        actDuringTheOpening(shown, fixture, keyboard, 10, [&] { QVERIFY(showTriggerTab(fixture.page(), qPrintable(tab))); });
        QTimer::singleShot(0, [&] { watch.start(10); });
        fixture.startPage();
        QVERIFY(openedSlowly(fixture, keyboard));
        QVERIFY(shown && shown->ran());
        watch.stop();
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QStringLiteral("; "))));
        // Once the opening is over every key shows what the keyboard told for it.
        QStringList wrong;
        for (keyboardButCustom *key : keysWithCodes()) {
            const QStringList values = valuesOnFace(key);
            if (values.isEmpty() || values.contains(QString(QChar(0x2013))))
                wrong << QStringLiteral("%1: %2").arg(key->getKeyChar(), values.join(QLatin1Char(' ')));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join(QStringLiteral("; "))));
        QCOMPARE(keyboard->protocolErrors(), 0);
    }

    // The switch-type tab shown during the first opening's read says, as the other tabs do, that the keyboard
    // has not told the key's values yet, and offers its type buttons once the keyboard told the types it has;
    // the note goes once the key's type is told. A type chosen then reaches the keyboard.
    void theSwitchTypeTabNeverStandsEmpty()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = startKeyboardOfOwnValues(fixture, QStringLiteral("Axial"));
        QVERIFY(keyboard);
        QVERIFY(keyboard->setAnswerDelay(kSlowAnswerMs));
        std::unique_ptr<WhenProbe> probe;
        QString shownDuringRead;
        QString shownForQ;
        actDuringTheOpening(probe, fixture, keyboard, 10, [&] {
            DDevicePage *page = fixture.page();
            QVERIFY(showTriggerTab(page, "toolButton_Axial"));
            shownDuringRead = axialTabShows(page);
            clickKey(page, kQ);
            shownForQ = axialTabShows(page);
            saveScreenshots(page, "axial-during-read");
        });
        DDevicePage *page = fixture.startPage();
        QVERIFY(openedSlowly(fixture, keyboard));
        QVERIFY(probe && probe->ran());
        const QString note =
            QStringLiteral("note \"The keyboard has not told this key's values yet\", 0 type buttons");
        QCOMPARE(shownDuringRead, note);
        QCOMPARE(shownForQ, note);
        QTRY_COMPARE_WITH_TIMEOUT(axialTabShows(page), QStringLiteral("no note, 8 type buttons"), kReadMs);
        saveScreenshots(page, "axial-after-read");
        QCOMPARE(keyOf(kQ)->getAxialType(), toldType(cellOf(kQ)));
        const QList<DAxialTypeListShowItem *> buttons =
            page->findChild<DTriggerSettingPage *>()->findChildren<DAxialTypeListShowItem *>();
        DAxialTypeListShowItem *other = nullptr;
        for (DAxialTypeListShowItem *button : buttons) {
            if (button->axialType() != toldType(cellOf(kQ)))
                other = button;
        }
        QVERIFY(other);
        QTest::mouseClick(other, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(int(stateBytes(keyboard, "switchTypes").at(cellOf(kQ))), other->axialType(),
                                  kReadMs);
        QCOMPARE(keyOf(kQ)->getAxialType(), other->axialType());
        QCOMPARE(keyboard->protocolErrors(), 0);
    }

    // A key clicked shows at once what the page knows of it, not the key shown before; while the keyboard
    // has not told its values the tab shows a dash (the travel tab takes a change as the key's own values,
    // the dead-zone tab none), and shows them once they come.
    void aClickedKeyShowsItsOwnValuesOrADash_data()
    {
        QTest::addColumn<bool>("deadZones");
        QTest::newRow("travel") << false;
        QTest::newRow("dead zones") << true;
    }

    void aClickedKeyShowsItsOwnValuesOrADash()
    {
        QFETCH(bool, deadZones);
        const char *tab = deadZones ? "toolButton_DeadZone" : "toolButton_Travel";
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = startKeyboardOfOwnValues(fixture, QStringLiteral("Click"));
        QVERIFY(keyboard);
        DDevicePage *page = fixture.startPage();
        QVERIFY(openedSlowly(fixture, keyboard));
        QVERIFY(showTriggerTab(page, tab));
        // Known keys: each click shows the key's own values before any answer could come.
        for (const int keyCode : {kQ, kW, kE}) {
            pictureOf(page)->selectKeysInArea(0, 0, 0, 0);
            clickKey(page, keyCode);
            QCOMPARE(tabShows(page, deadZones), toldShown(cellOf(keyCode), deadZones));
        }
        // During the next opening's read no key is known yet.
        fixture.closePage();
        QVERIFY(keyboard->setAnswerDelay(kSlowAnswerMs));
        std::unique_ptr<WhenProbe> probe;
        QString shownAtClick;
        actDuringTheOpening(probe, fixture, keyboard, 3, [&] {
            QVERIFY(showTriggerTab(fixture.page(), tab));
            clickKey(fixture.page(), kQ);
            shownAtClick = tabShows(fixture.page(), deadZones);
        });
        page = fixture.startPage();
        QVERIFY(openedSlowly(fixture, keyboard));
        QVERIFY(probe && probe->ran());
        // A key's travel without values of its own can be set alone; its dead zones cannot until told.
        QCOMPARE(shownAtClick, deadZones ? kRefused : kOffered);
        QTRY_COMPARE_WITH_TIMEOUT(tabShows(page, deadZones), toldShown(cellOf(kQ), deadZones), kReadMs);
        QCOMPARE(keyboard->protocolErrors(), 0);
    }

    // The keyboard's answer to a click, asked before the user changed the key, tells the value the user
    // replaced: neither the tab nor the key nor the store takes it.
    void anAnswerAskedBeforeAChangeDoesNotShowOverIt()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = startKeyboardOfOwnValues(fixture, QStringLiteral("Stale"));
        QVERIFY(keyboard);
        DDevicePage *page = fixture.startPage();
        QVERIFY(openedSlowly(fixture, keyboard));
        QVERIFY(showTriggerTab(page, "toolButton_Travel"));
        QVERIFY(keyboard->setAnswerDelay(kSlowAnswerMs));
        const int told = toldTravel(cellOf(kQ));
        QSignalSpy answers(DDataManager::instance(),
                           &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo);
        clickKey(page, kQ);
        QPushButton *plus = plusOf(page, "widget_TriggerTravel");
        QVERIFY(plus && plus->isEnabled());
        plus->click();
        QCOMPARE(tabShows(page, false), QString::number(told + 1));
        QVERIFY(answers.wait(kReadMs));
        QCOMPARE(tabShows(page, false), QString::number(told + 1));
        QCOMPARE(keyOf(kQ)->getTriggerTravel(), told + 1);
        QTRY_COMPARE_WITH_TIMEOUT(triggerOf(keyboard, cellOf(kQ)).value(1), told + 1, kReadMs);
        QCOMPARE(storedTravel(1, kQ), told + 1);
        QCOMPARE(keyboard->protocolErrors(), 0);
    }

    // Keys selected together take the value the user set on the key shown, whether the keyboard had told a
    // key's values yet or not: a key not told yet takes it on top of its answer, not as a step from its own.
    void aKeyNotToldYetTakesTheValueSetForTheSelection()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = startKeyboardOfOwnValues(fixture, QStringLiteral("Together"));
        QVERIFY(keyboard);
        QVERIFY(keyboard->setAnswerDelay(kSlowAnswerMs));
        std::unique_ptr<WhenProbe> probe;
        RaisedForAll raised;
        actDuringTheOpening(probe, fixture, keyboard, 3,
                            [&] { raiseTravelForAllOnQ(fixture.page(), &raised); });
        fixture.startPage();
        QVERIFY(openedSlowly(fixture, keyboard));
        QVERIFY(probe && probe->ran());
        QVERIFY(raised.lateUnknown);
        const int late = raised.late;
        const int set = raised.set;
        QCOMPARE(set, toldTravel(cellOf(kQ)) + 1);
        QVERIFY2(toldTravel(cellOf(late)) != set, "the last key must hold a travel of its own");
        QTRY_COMPARE_WITH_TIMEOUT(triggerOf(keyboard, cellOf(late)).value(1), set, kReadMs);
        QCOMPARE(keyOf(late)->getTriggerTravel(), set);
        QCOMPARE(storedTravel(1, late), set);
        QCOMPARE(keyboard->protocolErrors(), 0);
    }
};

TOVREL_TEST_MAIN(TestDevicePageKeyShown)
#include "tst_devicepagekeyshown.moc"
