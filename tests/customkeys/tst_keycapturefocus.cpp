#include "../input/xkeywitness.h"
#include "../input/xtestinjector.h"
#include "../macro/macrostorefixture.h"
#include "app/ddatamanager.h"
#include "customkeysfixture.h"
#include "platform/input/x11heldbackkeys.h"
#include "platform/input/x11inputsource.h"
#include "testmain.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspage.h"
#include "ui/mainwidget/devicePage/customKeys/dkeycapturepopup.h"
#include "ui/mainwidget/devicePage/customKeys/dkeycapturesubpage.h"
#include "ui/mainwidget/macro/dcatchkeyandmouseitem.h"
#include "ui/mainwidget/macro/dmacropage.h"
#include "ui/mainwidget/macro/dmacropageform.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/custombutton.h"
#include "wait.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>
#include <memory>

namespace {

constexpr int DecA = 4;
constexpr int DecC = 6;
constexpr int LinuxEscape = 1;
constexpr int LinuxQ = 16;
constexpr int LinuxLeftCtrl = 29;
constexpr int LinuxP = 25;
constexpr int LinuxA = 30;
constexpr int LinuxC = 46;
constexpr int LinuxX = 45;

// The places that take keys from the keyboard, as the user opens them.
enum class Site { RemapField, CombinationPopUp, MacroEnterKeyField, MacroPressKeyField, Recording };
// What happens while one is open.
enum class Road {
    FocusMoved,          // the focus moves to another program's window, and keys are typed there at once
    KeyboardHeldAtStart, // another program holds the keyboard when the capture starts, then lets it go
    OverlappingEscape,   // keydown Escape, keydown x, keyup Escape, keyup x, ends the recording
};

const char *siteName(Site site)
{
    switch (site) {
    case Site::RemapField:
        return "Remap Key field";
    case Site::CombinationPopUp:
        return "Key Combination pop-up";
    case Site::MacroEnterKeyField:
        return "macro editor's first key field";
    case Site::MacroPressKeyField:
        return "macro editor's second key field";
    case Site::Recording:
        return "recording";
    }
    return "";
}

void releaseOn(QWidget *widget)
{
    QTest::mouseRelease(widget, Qt::LeftButton, {}, widget->rect().center());
}

// "<name> <down|up>" for each row the editor shows.
QStringList rowTexts(const DMacroPage *page)
{
    QStringList texts;
    for (const DCatchKeyAndMouseItem *row : page->eventRowsInOrder())
        texts << row->getCodeName() + QLatin1Char(' ') + row->getOperateExplain();
    return texts;
}

QStringList eventTexts(const std::list<DMacroEvent> &events)
{
    QStringList texts;
    for (const DMacroEvent &event : events)
        texts << event.codeName + QLatin1Char(' ') + event.operateExplain;
    return texts;
}

QString recordText(const CustomKeysFixture &f, int keyCode)
{
    keyOperateInfo info;
    if (!f.record(keyCode, &info))
        return QStringLiteral("none");
    return QStringLiteral("type %1 value %2").arg(QLatin1String(info.type), QLatin1String(info.value));
}

} // namespace

Q_DECLARE_METATYPE(Site)
Q_DECLARE_METATYPE(Road)

// The key-assignment page (which owns the keyboard watch) and, for the macro sites, a macro editor on a
// store of its own; each site opened as the user opens it.
class CaptureSiteFixture
{
public:
    explicit CaptureSiteFixture(Site site, const QString &tag)
        : m_site(site)
        , m_keys(tag)
    {
        // A is remapped to B and has a combination stored before: neither may change.
        if (site == Site::RemapField)
            m_keys.storeRecord(DecA, 0, "1", "1", "5");
        if (site == Site::CombinationPopUp)
            m_keys.storeRecord(DecA, 2, "1", "1", "3,5");
        if (isMacroSite()) {
            m_macros = std::make_unique<MacroStoreFixture>(tag + QStringLiteral("-macros"));
            m_macros->addMacro(1, QStringLiteral("Macro1"));
        }
    }

    ~CaptureSiteFixture()
    {
        if (m_editor)
            m_editor->close();
    }

    bool isMacroSite() const { return m_site != Site::RemapField && m_site != Site::CombinationPopUp; }
    CustomKeysFixture &keys() { return m_keys; }
    DMacroPage *editor() const { return m_editor.data(); }

    // Opens the site with the focus in its window; true once it runs (or waits for the keyboard).
    bool open()
    {
        if (isMacroSite())
            return openEditorSite();
        m_keys.clickKey(DecA, QStringLiteral("A"));
        const int function = m_site == Site::RemapField ? DCustomKeysPage::FunctionRemap
                                                        : DCustomKeysPage::FunctionCombination;
        m_keys.page()->functionButton(function)->click();
        m_subPage = qobject_cast<DKeyCaptureSubPage *>(m_keys.page()->subPage(function));
        m_keys.page()->show();
        m_keys.page()->activateWindow();
        if (!QTest::qWaitForWindowActive(m_keys.page()))
            return false;
        QLineEdit *edit = m_subPage->captureEdit();
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
        const int mode = m_site == Site::RemapField ? 2 : 3;
        return tovrel::test::waitUntil([&] {
            return m_subPage->capturePopup()->isShown() && m_keys.page()->isHookRunning() &&
                   m_keys.page()->hookMode() == mode;
        });
    }

    // What the site shows: the field's text, or the recording's rows.
    QString shown() const
    {
        if (m_site == Site::Recording)
            return rowTexts(m_editor).join(QLatin1String(", "));
        if (isMacroSite())
            return keyField()->text();
        return m_subPage->captureEdit()->text();
    }

    // What the store holds for the site: A's function, or the macro's events.
    QString stored() const
    {
        if (isMacroSite())
            return eventTexts(m_macros->events(QStringLiteral("1"))).join(QLatin1String(", "));
        return recordText(m_keys, DecA);
    }

    // Ends the capture as the user does: closes the pop-up, stops the recording, leaves the editor.
    void end()
    {
        if (!isMacroSite()) {
            m_subPage->capturePopup()->popup()->hide();
            return;
        }
        if (m_editor && m_editor->isRecording())
            releaseOn(m_editor->form()->frame_Record);
        if (m_editor)
            m_editor->close();
    }

    std::list<DMacroEvent> storedEvents() const { return m_macros->events(QStringLiteral("1")); }

private:
    QLineEdit *keyField() const
    {
        return m_site == Site::MacroEnterKeyField ? m_editor->form()->lineEdit_EnterKey
                                                  : m_editor->form()->lineEdit_PressKey;
    }

    bool openEditorSite()
    {
        m_editor = m_macros->openEditor();
        m_editor->setAttribute(Qt::WA_DeleteOnClose);
        m_editor->move(400, 0);
        m_editor->show();
        m_editor->activateWindow();
        if (!QTest::qWaitForWindowActive(m_editor))
            return false;
        if (m_site == Site::Recording) {
            releaseOn(m_editor->form()->frame_Record);
            return m_editor->isRecording() && m_keys.page()->isHookRunning();
        }
        keyField()->setFocus();
        return tovrel::test::waitUntil(
            [&] { return m_keys.page()->isHookRunning() && m_keys.page()->hookMode() == 1; });
    }

    Site m_site;
    CustomKeysFixture m_keys;
    std::unique_ptr<MacroStoreFixture> m_macros;
    QPointer<DMacroPage> m_editor;
    DKeyCaptureSubPage *m_subPage = nullptr;
};

// Every place that takes keys, against a real X server with another client (the key witness) whose window
// the user turns to: a key is taken only by a site whose window has the focus when the key comes; a
// refused keyboard is said; no window gets a release without its press.
class TestKeyCaptureFocus : public QObject
{
    Q_OBJECT

private:
    XTestInjector m_injector;

    // Types 1 to 0, each key's press `pauseMs` after the key before; returns what a window gets of them.
    QStringList typeDigits(int pauseMs)
    {
        QStringList whole;
        for (int code = 2; code <= 11; ++code) {
            m_injector.keyAfter(code, true, pauseMs);
            m_injector.keyAfter(code, false, 0);
            const QString name = QString::number((code - 1) % 10);
            whole << name + QStringLiteral(" down") << name + QStringLiteral(" up");
        }
        return whole;
    }

    // The site loses the focus to the witness and 1 to 0 are typed at once: every key reaches the witness
    // whole, the site shows and stores nothing of them. A recording takes keys again once the focus is
    // back in its editor.
    void focusMoved(CaptureSiteFixture &f, XKeyWitness &witness, int pauseMs)
    {
        QVERIFY(f.open());
        const QString shown = f.shown();
        const QString stored = f.stored();
        QVERIFY(witness.takeFocus());
        const QStringList typed = typeDigits(pauseMs);
        const bool arrived =
            tovrel::test::waitUntil([&] { return witness.events().size() >= typed.size(); }, 10000);
        QVERIFY2(arrived && witness.events() == typed, qPrintable(witness.events().join(", ")));
        // The watch decides each key before it lets the next one come: a key it had taken would be shown
        // and stored by now.
        QCOMPARE(f.shown(), shown);
        QCOMPARE(f.stored(), stored);
        if (f.editor() && f.editor()->isRecording()) {
            m_injector.giveFocusTo(f.editor()->winId());
            QTRY_VERIFY_WITH_TIMEOUT(f.keys().page()->isKeyboardHeld(), 5000);
            m_injector.tap(LinuxA);
            QTRY_COMPARE_WITH_TIMEOUT(rowTexts(f.editor()), (QStringList{"A down", "A up"}), 5000);
            f.end();
            QCOMPARE(f.stored(), QStringLiteral("A down, A up"));
        } else {
            f.end();
            QCOMPARE(f.stored(), stored);
        }
        QCOMPARE(witness.events(), typed);
    }

    // Another program (the witness) holds the keyboard as the site opens: the site says so and takes
    // nothing; once the keyboard is free it says that and takes keys; keys typed in the witness's window
    // after that reach it, and no key is both taken and delivered.
    void keyboardHeldAtStart(CaptureSiteFixture &f, XKeyWitness &witness, Site site)
    {
        const QString held =
            site == Site::Recording
                ? QStringLiteral("Another program holds the keyboard: the recording starts once it lets go")
                : QStringLiteral("Another program holds the keyboard: keys are taken once it lets go");
        const QString free = site == Site::Recording ? QStringLiteral("The keyboard is free: recording")
                                                     : QStringLiteral("The keyboard is free: press a key");
        const auto told = [&] {
            return f.isMacroSite() ? QStringList{f.editor()->lastNotice()} : f.keys().messageTexts();
        };
        QVERIFY(witness.grabKeyboard());
        QVERIFY(f.open());
        QVERIFY2(told().contains(held), qPrintable(told().join(" | ")));
        if (site == Site::Recording) {
            QVERIFY(f.editor()->isRecording());
            QCOMPARE(f.editor()->form()->label->text(), QStringLiteral("Waiting for the keyboard"));
        }
        const QString shown = f.shown();
        const QString stored = f.stored();
        m_injector.tap(LinuxP);
        QTRY_COMPARE_WITH_TIMEOUT(witness.events(), (QStringList{"p down", "p up"}), 5000);
        QCOMPARE(f.shown(), shown);
        witness.ungrabKeyboard();
        QTRY_VERIFY2_WITH_TIMEOUT(told().contains(free), qPrintable(told().join(" | ")), 5000);
        if (site == Site::Recording)
            QCOMPARE(f.editor()->form()->label->text(), QStringLiteral("Stop record"));
        // A combination starts with a modifier.
        if (site == Site::CombinationPopUp)
            m_injector.key(LinuxLeftCtrl, true);
        m_injector.tap(LinuxC);
        if (site == Site::CombinationPopUp)
            m_injector.key(LinuxLeftCtrl, false);
        const QString expected = site == Site::Recording          ? QStringLiteral("C down, C up")
                                 : site == Site::CombinationPopUp ? QStringLiteral("L_CTRL+C")
                                                                  : QStringLiteral("C");
        QTRY_COMPARE_WITH_TIMEOUT(f.shown(), expected, 5000);
        const QString taken = f.shown();

        QVERIFY(witness.takeFocus());
        m_injector.tap(LinuxP);
        m_injector.tap(LinuxQ);
        const QStringList delivered{"p down", "p up", "p down", "p up", "q down", "q up"};
        QTRY_VERIFY2_WITH_TIMEOUT(witness.events() == delivered, qPrintable(witness.events().join(", ")),
                                  5000);
        QCOMPARE(f.shown(), taken);
        f.end();
        QVERIFY(!f.stored().contains(QLatin1Char('P')) && !f.stored().contains(QLatin1Char('Q')));
        if (f.isMacroSite() && site == Site::Recording)
            QCOMPARE(f.stored(), QStringLiteral("C down, C up"));
        else if (!f.isMacroSite())
            QVERIFY2(f.stored() != stored, qPrintable(f.stored()));
    }

    // keydown Escape, keydown x, keyup Escape, keyup x, `pauseMs` apart, end a recording while the key-press
    // lighting is on; the witness takes the focus as the editor closes. x reaches it whole, Escape not at
    // all (a later Escape does), nothing is stored, and the lighting's watch runs again.
    void overlappingEscape(XKeyWitness &witness, int pauseMs)
    {
        constexpr int kRuns = 10;
        for (int run = 1; run <= kRuns; ++run) {
            CaptureSiteFixture f(Site::Recording, QStringLiteral("overlap%1-%2").arg(pauseMs).arg(run));
            f.keys().page()->setInteractLightHook(true);
            QVERIFY(f.open());
            m_injector.tap(LinuxA);
            QTRY_COMPARE_WITH_TIMEOUT(rowTexts(f.editor()), (QStringList{"A down", "A up"}), 5000);
            QPointer<DMacroPage> editor = f.editor();
            connect(editor.data(), &DMacroPage::sigMacroPageClose, this, [&] { witness.takeFocus(); });
            witness.forget();
            m_injector.keyAfter(LinuxEscape, true, 0);
            m_injector.keyAfter(LinuxX, true, pauseMs);
            m_injector.keyAfter(LinuxEscape, false, pauseMs);
            m_injector.keyAfter(LinuxX, false, pauseMs);
            const bool xCame =
                tovrel::test::waitUntil([&] { return witness.events().contains("x up"); }, 10000);
            const bool closed = tovrel::test::waitUntil([&] { return editor.isNull(); }, 5000);
            m_injector.tap(LinuxEscape);
            tovrel::test::waitUntil([&] { return witness.events().contains("Escape up"); }, 10000);
            const QString what =
                QStringLiteral("run %1: the window got \"%2\"").arg(run).arg(witness.events().join(", "));
            QVERIFY2(xCame && closed, qPrintable(what));
            QVERIFY2(witness.events() == (QStringList{"x down", "x up", "Escape down", "Escape up"}),
                     qPrintable(what));
            QCOMPARE(f.stored(), QString());
            QTRY_VERIFY_WITH_TIMEOUT(f.keys().page()->isHookRunning() && f.keys().page()->hookMode() == 5,
                                     5000);
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_injector.isOpen());
        qRegisterMetaType<Site>();
        qRegisterMetaType<Road>();
    }

    void eachKeyIsDecidedAsItComes_data()
    {
        QTest::addColumn<Site>("site");
        QTest::addColumn<Road>("road");
        QTest::addColumn<int>("pauseMs");
        for (const Site site : {Site::RemapField, Site::CombinationPopUp, Site::MacroEnterKeyField,
                                Site::MacroPressKeyField, Site::Recording}) {
            for (const int pause : {0, 10, 40})
                QTest::addRow("%s, focus moved, keys %d ms apart", siteName(site), pause)
                    << site << Road::FocusMoved << pause;
            QTest::addRow("%s, keyboard held by another program", siteName(site))
                << site << Road::KeyboardHeldAtStart << 0;
        }
        for (const int pause : {1, 12})
            QTest::addRow("recording, Escape and x overlapping %d ms apart, 10 runs", pause)
                << Site::Recording << Road::OverlappingEscape << pause;
    }

    void eachKeyIsDecidedAsItComes()
    {
        QFETCH(Site, site);
        QFETCH(Road, road);
        QFETCH(int, pauseMs);
        XKeyWitness witness;
        QVERIFY(witness.isOpen());
        if (road == Road::OverlappingEscape) {
            overlappingEscape(witness, pauseMs);
            return;
        }
        CaptureSiteFixture f(site,
                             QStringLiteral("capture-%1").arg(QTest::currentDataTag()).replace(' ', '_'));
        if (road == Road::FocusMoved)
            focusMoved(f, witness, pauseMs);
        else
            keyboardHeldAtStart(f, witness, site);
    }

    // A key taken by the remap field is held while the user types into another window: the keys typed wait
    // for it; past what is kept for it they are lost, and the user is told how many.
    void keysLostWhileATakenKeyIsHeldAreTold()
    {
        XKeyWitness witness;
        QVERIFY(witness.isOpen());
        CaptureSiteFixture f(Site::RemapField, QStringLiteral("lost"));
        QVERIFY(f.open());
        m_injector.key(LinuxC, true);
        QTRY_COMPARE_WITH_TIMEOUT(f.shown(), QStringLiteral("C"), 5000);
        QVERIFY(witness.takeFocus());
        constexpr int kTyped = X11HeldBackKeys::kCapacity + 44;
        for (int i = 0; i < kTyped; ++i) {
            m_injector.keyAfter(LinuxX, true, 0);
            m_injector.keyAfter(LinuxX, false, 0);
        }
        m_injector.keyAfter(LinuxC, false, 0);
        QTRY_COMPARE_WITH_TIMEOUT(witness.events().size(), 2 * X11HeldBackKeys::kCapacity, 20000);
        const QString told = QStringLiteral("Too many keys were typed while a key was held: 44 of them were lost");
        QTRY_VERIFY2_WITH_TIMEOUT(f.keys().messageTexts().contains(told),
                                  qPrintable(f.keys().messageTexts().join(" | ")), 5000);
        QCOMPARE(f.shown(), QStringLiteral("C"));
        f.end();
    }

    // The key-press lighting's watch runs again when a capture ends: a key pressed then lights its place.
    void theKeyPressLightingRunsAgainAfterACapture_data()
    {
        QTest::addColumn<Site>("site");
        for (const Site site :
             {Site::RemapField, Site::CombinationPopUp, Site::MacroEnterKeyField, Site::Recording})
            QTest::newRow(siteName(site)) << site;
    }

    void theKeyPressLightingRunsAgainAfterACapture()
    {
        QFETCH(Site, site);
        CaptureSiteFixture f(site, QStringLiteral("lighting-%1").arg(int(site)));
        keyboardButCustom key;
        key.setKeyInfo(DecC, QStringLiteral("C"));
        key.setMatrixIndex(3, 4);
        DDataManager::instance()->setDecKeyButtonMap({{DecC, &key}});
        DCustomKeysPage *page = f.keys().page();
        QSignalSpy lit(page, &DCustomKeysPage::sigInteractLightsPointXY);
        page->setInteractLightHook(true);
        QVERIFY(page->isHookRunning());
        QCOMPARE(page->hookMode(), 5);
        QVERIFY(f.open());
        QVERIFY(page->hookMode() != 5);
        f.end();
        QTRY_VERIFY_WITH_TIMEOUT(page->isHookRunning() && page->hookMode() == 5, 5000);
        m_injector.tap(LinuxC);
        QTRY_COMPARE_WITH_TIMEOUT(lit.count(), 1, 5000);
        QCOMPARE(lit.at(0).at(0).toInt(), 3);
        QCOMPARE(lit.at(0).at(1).toInt(), 4);
        DDataManager::instance()->setDecKeyButtonMap({});
    }

    // A recording typed at 150 keys a second while the editor's thread is slower than the typing keeps
    // the delays between the keys as the display server timed them.
    void aRecordingKeepsTheKeysOwnTimes()
    {
        X11InputSource watcher;
        QList<quint32> serverTimes;
        connect(&watcher, &GlobalInputSource::keyEvent, this,
                [&](const HostKeyEvent &e) { serverTimes << e.time; });
        QVERIFY(watcher.start({}));
        CaptureSiteFixture f(Site::Recording, QStringLiteral("timing"));
        QVERIFY(f.open());
        // As a window busy drawing: each event is handled 12 ms after the one before at the earliest.
        connect(DDataManager::instance(), &DDataManager::sigRecviveStreamEX_MacroKeyboard, this,
                [] { QThread::msleep(12); });
        constexpr int kKeys = 20;
        for (int i = 0; i < kKeys; ++i) {
            const int code = LinuxA + (i % 3); // a, s, d
            m_injector.keyAfter(code, true, i == 0 ? 0 : 4);
            m_injector.keyAfter(code, false, 3);
        }
        QTRY_COMPARE_WITH_TIMEOUT(f.editor()->eventRowsInOrder().size(), 2 * kKeys, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(serverTimes.size(), 2 * kKeys, 10000);
        f.end();
        const std::list<DMacroEvent> recorded = f.storedEvents();
        QCOMPARE(int(recorded.size()), 2 * kKeys);
        qint64 recordedSum = 0;
        qint64 serverSum = 0;
        int worst = 0;
        int i = 0;
        for (const DMacroEvent &event : recorded) {
            const int server = i == 0 ? 0 : int(serverTimes.at(i) - serverTimes.at(i - 1));
            const int delay = event.delay.toInt();
            recordedSum += delay;
            serverSum += server;
            worst = qMax(worst, qAbs(delay - server));
            ++i;
        }
        qInfo("recorded delays add up to %lld ms, the server's times to %lld ms (%.2f times); the largest "
              "difference of one delay %d ms",
              recordedSum, serverSum, serverSum ? double(recordedSum) / double(serverSum) : 0.0, worst);
        QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
        QVERIFY2(qAbs(recordedSum - serverSum) <= 3,
                 qPrintable(QStringLiteral("%1 %2").arg(recordedSum).arg(serverSum)));
    }
};

TOVREL_TEST_MAIN(TestKeyCaptureFocus)
#include "tst_keycapturefocus.moc"
