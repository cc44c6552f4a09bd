#include "../input/keyeventlog.h"
#include "../input/xkeywitness.h"
#include "../input/xtestinjector.h"
#include "app/ddatamanager.h"
#include "app/windowshookinterface.h"
#include "macrostorefixture.h"
#include "testmain.h"
#include "ui/mainwidget/macro/dcatchkeyandmouseitem.h"
#include "ui/mainwidget/macro/dmacrolistitem.h"
#include "ui/mainwidget/macro/dmacropage.h"
#include "ui/mainwidget/macro/dmacropageform.h"
#include "wait.h"

#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <memory>

namespace {

constexpr int KeyEscape = 1;
constexpr int KeyLeftCtrl = 29;
constexpr int KeyA = 30;
constexpr int KeyC = 46;
constexpr int KeyX = 45;

// Starts and stops the hook in macro-record mode when the editor asks, as the key-assignment page does.
class HookOwner : public QObject
{
public:
    HookOwner()
    {
        connect(DDataManager::instance(), &DDataManager::sigHookRuningStrtusCtrl_MacroRecord, this,
                [this](bool start) {
                    m_hook.stopHook();
                    DDataManager::instance()->setMacroRecordHookResult(start ? m_hook.startHook(1) : true);
                    m_running = start;
                });
    }
    bool running() const { return m_running; }

private:
    WindowsHookInterface m_hook;
    bool m_running = false;
};

// "<name> <down|up>" for each row the editor shows.
QStringList rowTexts(const DMacroPage *page)
{
    QStringList texts;
    for (const DCatchKeyAndMouseItem *row : page->eventRowsInOrder())
        texts << row->getCodeName() + QLatin1Char(' ') + row->getOperateExplain();
    return texts;
}

void releaseOn(QWidget *widget)
{
    QTest::mouseRelease(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Another window of this process, active, to see which keys reach applications.
bool focusOn(QLineEdit *other)
{
    other->show();
    other->activateWindow();
    if (!QTest::qWaitForWindowActive(other))
        return false;
    other->setFocus();
    return true;
}

// An editor on `store` with Macro1 in it, deleted when closed as the main window's is.
QPointer<DMacroPage> openDeletedOnClose(MacroStoreFixture &store)
{
    store.addMacro(1, "Macro1");
    QPointer<DMacroPage> page(store.openEditor());
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->move(400, 0);
    page->show();
    return page;
}

// The hook let go of the keyboard: a key typed now reaches the other window, and nothing came before it.
bool keysReach(QLineEdit *other, XTestInjector &injector)
{
    if (!focusOn(other))
        return false;
    injector.tap(KeyX);
    return tovrel::test::waitUntil([other] { return other->text() == QLatin1String("x"); }, 5000);
}

} // namespace

// Recording against a real X server: keys and clicks typed with XTest, another window of this process to
// see what reaches applications.
class TestMacroRecord : public QObject
{
    Q_OBJECT

private:
    XTestInjector m_injector;

private slots:
    void recordsCtrlCAndAClickWithoutLeakingKeys()
    {
        QVERIFY(m_injector.isOpen());
        HookOwner owner;
        QLineEdit other;
        QVERIFY(focusOn(&other));

        MacroStoreFixture store(QStringLiteral("record"));
        store.addMacro(1, "Macro1");
        std::unique_ptr<DMacroPage> page(store.openEditor());
        page->move(400, 0);
        page->show();
        QSignalSpy changed(page.get(), &DMacroPage::sigMacroListHaveChanged);

        releaseOn(page->form()->frame_Record);
        QVERIFY(page->isRecording());
        QVERIFY(owner.running());
        const auto rows = [&] { return page->eventRowsInOrder().size(); };
        m_injector.key(KeyLeftCtrl, true);
        QTRY_COMPARE_WITH_TIMEOUT(rows(), 1, 5000);
        m_injector.key(KeyC, true);
        QTRY_COMPARE_WITH_TIMEOUT(rows(), 2, 5000);
        m_injector.key(KeyC, false);
        QTRY_COMPARE_WITH_TIMEOUT(rows(), 3, 5000);
        m_injector.key(KeyLeftCtrl, false);
        QTRY_COMPARE_WITH_TIMEOUT(rows(), 4, 5000);
        m_injector.button(1, true);
        m_injector.button(1, false);
        QTRY_COMPARE_WITH_TIMEOUT(rows(), 6, 5000);

        releaseOn(page->form()->frame_Record);
        QVERIFY(!page->isRecording());
        QVERIFY(!owner.running());
        QCOMPARE(changed.count(), 1);

        const std::list<DMacroEvent> events = store.events("1");
        QStringList texts;
        int sum = 0;
        for (const DMacroEvent &e : events) {
            texts << e.mark + ':' + e.type + ':' + e.keyCode + ':' + e.codeName + ':' + e.operateExplain;
            QVERIFY(e.delay.toInt() >= 0);
            sum += e.delay.toInt();
        }
        QCOMPARE(events.front().delay, QStringLiteral("0"));
        QCOMPARE(texts.size(), 6);
        QCOMPARE(texts.mid(4), (QStringList{"3:mouse:513:Left Click:down", "3:mouse:514:Left Click:up"}));
        QVERIFY2(texts.at(0).startsWith("1:key:224:") && texts.at(0).endsWith(":down"), qPrintable(texts.join(' ')));
        QCOMPARE(texts.at(1), QStringLiteral("2:key:6:C:down"));
        QCOMPARE(texts.at(2), QStringLiteral("2:key:6:C:up"));
        QVERIFY(texts.at(3).startsWith("1:key:224:") && texts.at(3).endsWith(":up"));
        QCOMPARE(page->totalTime(), sum);

        QVERIFY(keysReach(&other, m_injector));
    }

    // A recording stopped while Ctrl is still held keeps Ctrl's press without a release; the file the
    // editor exports from it imports as an equal macro.
    void aKeyHeldWhenTheRecordingStopsExportsAndImportsEqual()
    {
        QVERIFY(m_injector.isOpen());
        HookOwner owner;
        QLineEdit other;
        QVERIFY(focusOn(&other));
        MacroStoreFixture store(QStringLiteral("held"));
        store.addMacro(1, "Held");
        std::unique_ptr<DMacroPage> page(store.openEditor());
        page->move(400, 0);
        page->show();

        releaseOn(page->form()->frame_Record);
        QVERIFY(page->isRecording());
        m_injector.key(KeyLeftCtrl, true);
        QTRY_COMPARE_WITH_TIMEOUT(page->eventRowsInOrder().size(), 1, 5000);
        m_injector.tap(KeyC);
        QTRY_COMPARE_WITH_TIMEOUT(page->eventRowsInOrder().size(), 3, 5000);
        releaseOn(page->form()->frame_Record);
        QVERIFY(!page->isRecording());
        m_injector.key(KeyLeftCtrl, false);

        const std::list<DMacroEvent> recorded = store.events("1");
        QStringList operations;
        for (const DMacroEvent &e : recorded)
            operations << e.mark + QLatin1Char(':') + e.operateExplain;
        QCOMPARE(operations, (QStringList{"1:down", "2:down", "2:up"}));

        const QString folder = store.folder() + QStringLiteral("/exchange");
        QVERIFY(QDir().mkpath(folder));
        page->setFileChoosers([&] { return folder; }, [&] { return folder + QStringLiteral("/Held.xml"); },
                              [](const QString &) { return true; });
        emit page->macroRows().at(0)->sigExportMacroChildList("1", "Held");
        QCOMPARE(page->lastNotice(), QStringLiteral("Export macro successful"));
        page->form()->pushButton_Import->click();
        QCOMPARE(page->lastNotice(), QStringLiteral("Import macro successful"));
        QCOMPARE(store.macroNames(), (QStringList{"1:Held", "2:Held"}));
        const std::list<DMacroEvent> imported = store.events("2");
        QCOMPARE(imported.size(), recorded.size());
        for (auto a = recorded.cbegin(), b = imported.cbegin(); a != recorded.cend(); ++a, ++b) {
            QCOMPARE(b->mark, a->mark);
            QCOMPARE(b->delay, a->delay);
            QCOMPARE(b->type, a->type);
            QCOMPARE(b->keyCode, a->keyCode);
            QCOMPARE(b->codeName, a->codeName);
            QCOMPARE(b->operateExplain, a->operateExplain);
        }
    }

    void closingMidRecordingDropsTheEventsAndLetsGo()
    {
        QVERIFY(m_injector.isOpen());
        HookOwner owner;
        QLineEdit other;
        QVERIFY(focusOn(&other));
        MacroStoreFixture store(QStringLiteral("close"));
        QPointer<DMacroPage> page = openDeletedOnClose(store);
        releaseOn(page->form()->frame_Record);
        QVERIFY(page->isRecording());
        m_injector.tap(KeyC);
        QTRY_COMPARE_WITH_TIMEOUT(page->eventRowsInOrder().size(), 2, 5000);
        QTest::keyClick(page.data(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(page.isNull(), 5000);
        QVERIFY(!owner.running());
        QVERIFY(store.events("1").empty());
        QVERIFY(keysReach(&other, m_injector));
    }

    // Escape typed while the hook withholds every key from the editor: during a recording it closes the
    // editor as its × does, recorded as no event and keeping none of the recording; in a key field it is a
    // key like any other, written into the field, and the editor stays.
    void escapeUnderTheHook_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::newRow("during a recording") << true;
        QTest::newRow("in a key field") << false;
    }

    void escapeUnderTheHook()
    {
        QFETCH(bool, recording);
        QVERIFY(m_injector.isOpen());
        HookOwner owner;
        QLineEdit other;
        QVERIFY(focusOn(&other));
        MacroStoreFixture store(QStringLiteral("escape"));
        QPointer<DMacroPage> page = openDeletedOnClose(store);
        QStringList rowsAtClose;
        connect(page.data(), &DMacroPage::sigMacroPageClose, [&] { rowsAtClose = rowTexts(page); });
        QLineEdit *field = page->form()->lineEdit_PressKey;
        if (recording) {
            releaseOn(page->form()->frame_Record);
            QVERIFY(page->isRecording());
            m_injector.tap(KeyA);
            QTRY_COMPARE_WITH_TIMEOUT(rowTexts(page), (QStringList{"A down", "A up"}), 5000);
        } else {
            page->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(page));
            field->setFocus();
            QTRY_VERIFY_WITH_TIMEOUT(owner.running(), 5000);
        }

        m_injector.tap(KeyEscape);
        if (recording) {
            QTRY_VERIFY_WITH_TIMEOUT(page.isNull(), 5000);
            QCOMPARE(rowsAtClose, (QStringList{"A down", "A up"}));
            QVERIFY(store.events("1").empty());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(field->text(), QStringLiteral("Esc"), 5000);
            QVERIFY(page->isVisible());
            QVERIFY(rowTexts(page).isEmpty());
            page->form()->pushButton_Close->click();
            QTRY_VERIFY_WITH_TIMEOUT(page.isNull(), 5000);
        }
        QVERIFY(!owner.running());
        QVERIFY(keysReach(&other, m_injector));
    }

    // Escape closes the editor on its press, while it is still held; its release belongs to it and reaches
    // no window, not the one the user is back in. A second Escape typed at once is the user's next key and
    // reaches that window whole, as any other key does.
    void recordingEscapeIsSwallowedWhole()
    {
        QVERIFY(m_injector.isOpen());
        HookOwner owner;
        QLineEdit other;
        QVERIFY(focusOn(&other));
        KeyEventLog reached(&other, Qt::Key_Escape);
        MacroStoreFixture store(QStringLiteral("escapewhole"));
        QPointer<DMacroPage> page = openDeletedOnClose(store);
        releaseOn(page->form()->frame_Record);
        QVERIFY(page->isRecording());

        m_injector.key(KeyEscape, true);
        QTRY_VERIFY_WITH_TIMEOUT(page.isNull(), 5000);
        QVERIFY(!owner.running());
        QVERIFY(focusOn(&other));
        m_injector.key(KeyEscape, false);
        QTRY_VERIFY_WITH_TIMEOUT(m_injector.keyboardIsFree(), 10000);
        m_injector.tap(KeyEscape);
        QVERIFY(keysReach(&other, m_injector));
        QCOMPARE(reached.events(), (QStringList{"press", "release"}));
        QVERIFY(store.events("1").empty());
    }

    // Escape ends a recording and x follows it `pauseMs` later (xdotool key --delay), with the focus in
    // another application's window, while the editor is still closing. Each time x reaches that window
    // whole and an Escape typed next reaches it too; the recording's keys and Escape reach no window.
    void keysTypedRightAfterTheRecordingsEscapeReachTheWindow_data()
    {
        QTest::addColumn<int>("pauseMs");
        for (const int pause : {0, 1, 10, 30})
            QTest::addRow("%d ms", pause) << pause;
    }

    void keysTypedRightAfterTheRecordingsEscapeReachTheWindow()
    {
        QFETCH(int, pauseMs);
        QVERIFY(m_injector.isOpen());
        XKeyWitness witness;
        QVERIFY(witness.isOpen());
        HookOwner owner;
        constexpr int kRuns = 3;
        for (int run = 1; run <= kRuns; ++run) {
            MacroStoreFixture store(QStringLiteral("escapethenx%1").arg(run));
            QPointer<DMacroPage> page = openDeletedOnClose(store);
            releaseOn(page->form()->frame_Record);
            QVERIFY(page->isRecording());
            QVERIFY(witness.takeFocus());
            witness.forget();
            m_injector.tap(KeyA);
            QTRY_COMPARE_WITH_TIMEOUT(rowTexts(page), (QStringList{"A down", "A up"}), 5000);

            m_injector.keyAfter(KeyEscape, true, 0);
            m_injector.keyAfter(KeyEscape, false, 0);
            m_injector.keyAfter(KeyX, true, pauseMs);
            m_injector.keyAfter(KeyX, false, 0);
            const bool xCame =
                tovrel::test::waitUntil([&] { return witness.events().contains("x up"); }, 10000);
            const bool closed = tovrel::test::waitUntil([&] { return page.isNull(); }, 5000);
            m_injector.tap(KeyEscape);
            const bool escapeCame =
                tovrel::test::waitUntil([&] { return witness.events().contains("Escape up"); }, 10000);
            const QString what =
                QStringLiteral("run %1: the window got \"%2\"").arg(run).arg(witness.events().join(", "));
            QVERIFY2(xCame && escapeCame, qPrintable(what));
            QVERIFY2(witness.events() == (QStringList{"x down", "x up", "Escape down", "Escape up"}),
                     qPrintable(what));
            QVERIFY(closed);
            QVERIFY(!owner.running());
            QVERIFY(store.events("1").empty());
        }
    }
};

TOVREL_TEST_MAIN(TestMacroRecord)
#include "tst_macrorecord.moc"
