#include "../input/xkeywitness.h"
#include "../input/xtestinjector.h"
#include "../look/lookroad.h"
#include "app/dappllication.h"
#include "app/dcapturebound.h"
#include "app/ddatamanager.h"
#include "caseshare.h"
#include "realclick.h"
#include "screenlockerprocess.h"
#include "screenshot.h"
#include "testmain.h"
#include "tovrelxml.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspage.h"
#include "ui/mainwidget/devicePage/customKeys/dkeycapturepopup.h"
#include "ui/mainwidget/devicePage/customKeys/dkeycapturesubpage.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/mainwidget/macro/dcatchkeyandmouseitem.h"
#include "ui/mainwidget/macro/dmacroevent.h"
#include "ui/mainwidget/macro/dmacrolistitem.h"
#include "ui/mainwidget/macro/dmacropage.h"
#include "ui/mainwidget/macro/dmacropageform.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/dcaptureidlenote.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <cstring>

using looktest::LookRoad;
using tovrel::test::askWindowManagerToActivate;
using tovrel::test::realClick;
using tovrel::test::ScreenLockerProcess;
using tovrel::test::VirtualKeyboardProcess;

namespace {

// The bound the rows set through the user configuration, as a user may: shorter than the user's 30 s, so
// that the rows take seconds.
constexpr int kBoundSeconds = 3;
constexpr int kLookBoundSeconds = 1;
constexpr int kListedMs = 30000;
// The languages the settings list.
constexpr int kLanguageCount = 17;
constexpr int kOpenMs = 15000;
// How much later than the bound the locker may get the keyboard on a loaded machine: its own period
// between requests (250 ms) and the turns of the program's and the locker's threads.
constexpr int kLateMs = 4000;
// Both sides count whole milliseconds.
constexpr int kRoundingMs = 2;
// How long the locker keeps the screen locked, as a user away for a while; and how long after the
// keyboard came back nothing of the program may take it.
constexpr int kLockedMs = 3000;
constexpr int kNothingTakenMs = 1500;

constexpr int LinuxLeftCtrl = 29;
constexpr int LinuxB = 48;
constexpr int LinuxC = 46;
constexpr int LinuxX = 45;

// The places that take the keyboard, as the user opens them, and those whose key fields take a key by a
// click on a listed key instead.
enum class Site {
    RemapPopUp,
    CombinationPopUp,
    MacroOperateField,
    MacroPressKeyField,
    Recording,
    AdvancedKeyField,
    SnapTapKeyField
};
// What the user did last before leaving.
enum class LastAct {
    Key,          // typed the key the capture took
    KeyHalfway,   // typed another key half the bound after the first
    ClickHalfway, // clicked in the capture half the bound after the key
};

const char *siteName(Site site)
{
    switch (site) {
    case Site::RemapPopUp:
        return "Remap with key?";
    case Site::CombinationPopUp:
        return "Key Combination's Enter key?";
    case Site::MacroOperateField:
        return "macro editor's Operate field";
    case Site::MacroPressKeyField:
        return "macro editor's Press Key field";
    case Site::Recording:
        return "macro recording";
    case Site::AdvancedKeyField:
        return "advanced keys' key field";
    case Site::SnapTapKeyField:
        return "SnapTap's key field";
    }
    return "";
}

// The system's monotonic clock in milliseconds, as the screen locker tells its times.
qint64 now()
{
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}

// Counts the releases of a key that reach the program's widgets as Qt's own key events: a key the capture
// did not take.
class KeyArrivals : public QObject
{
public:
    explicit KeyArrivals(int qtKey)
        : m_key(qtKey)
    {
        qApp->installEventFilter(this);
    }
    ~KeyArrivals() override { qApp->removeEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A key goes to the focus widget first (the window when none has the focus) and may travel up to
        // its parents: counted once, where it came first.
        QWidget *first = QApplication::focusWidget();
        if (event->type() == QEvent::KeyRelease && watched->isWidgetType() &&
            (watched == first || (!first && static_cast<QWidget *>(watched)->isWindow())) &&
            static_cast<QKeyEvent *>(event)->key() == m_key &&
            !static_cast<QKeyEvent *>(event)->isAutoRepeat())
            ++m_count;
        return QObject::eventFilter(watched, event);
    }

private:
    int m_key;
    int m_count = 0;
};

// The whole text of a label is shown: wrapped within it, and the label within its window.
QString cutText(const QLabel *label)
{
    const QRect room = label->contentsRect();
    const int flags =
        label->wordWrap() ? int(label->alignment()) | Qt::TextWordWrap : int(label->alignment());
    const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
    const QRect inWindow(label->mapTo(label->window(), QPoint(0, 0)), label->size());
    if (needed.width() > room.width() || needed.height() > room.height())
        return QStringLiteral("\"%1\" needs %2x%3 and has %4x%5")
            .arg(label->text())
            .arg(needed.width())
            .arg(needed.height())
            .arg(room.width())
            .arg(room.height());
    if (!label->window()->rect().contains(inWindow))
        return QStringLiteral("\"%1\" lies outside its window").arg(label->text());
    return QString();
}

} // namespace

Q_DECLARE_METATYPE(Site)
Q_DECLARE_METATYPE(LastAct)

// Every capture of the keyboard, opened under a window manager by real clicks, against a screen locker of
// the test's own (another X client asking for the keyboard every 250 ms): the locker gets the keyboard
// once the user has left the capture alone for its bound, not before; the capture says that it no longer
// listens, has stored nothing, and a click takes the keyboard again, after which a key works.
class TestCaptureLetsGo : public QObject
{
    Q_OBJECT
private:
    VirtualKeyboardProcess m_keyboard;
    DMainWidget *m_window = nullptr;
    std::unique_ptr<LookRoad> m_road;
    XTestInjector m_keys;
    QPointer<DMacroPage> m_editor;
    tovrel::test::CaseShare m_share;

    DCustomKeysPage *keysPage() const { return m_window->findChild<DCustomKeysPage *>(); }

    static bool isMacroSite(Site site)
    {
        return site == Site::MacroOperateField || site == Site::MacroPressKeyField || site == Site::Recording;
    }

    static bool isPopUp(Site site) { return site == Site::RemapPopUp || site == Site::CombinationPopUp; }

    static void setBound(int seconds)
    {
        QSettings settings(DDataManager::instance()->getUserConfigFile(), QSettings::IniFormat);
        settings.setValue(DCaptureBound::settingKey(), seconds);
        settings.sync();
    }

    DKeyCaptureSubPage *capturePage(Site site) const
    {
        return qobject_cast<DKeyCaptureSubPage *>(
            keysPage()->subPage(site == Site::RemapPopUp ? DCustomKeysPage::FunctionRemap
                                                         : DCustomKeysPage::FunctionCombination));
    }

    QLineEdit *macroField(Site site) const
    {
        return site == Site::MacroOperateField ? m_editor->form()->lineEdit_EnterKey
                                               : m_editor->form()->lineEdit_PressKey;
    }

    // The macro editor opened by a click on its button, its macro chosen by a click on the row.
    bool openMacroEditor()
    {
        char path[DDataManager::pathBufferSize] = {};
        DDataManager::instance()->getMacroXmlPath(path, sizeof path);
        CTovrelXML_DeleteMacroNode(path, "1");
        if (!CTovrelXML_CreateMacroXmlParentNode(path, "1", "Macro1"))
            return false;
        m_road->showTab("toolButton_CustomKey");
        if (!realClick(m_window->findChild<QWidget *>(QStringLiteral("toolButton_MacroDialog"))))
            return false;
        tovrel::test::waitUntil(
            [&] {
                return (m_editor = qobject_cast<DMacroPage *>(LookRoad::shownWindow("DMacroPage"))) !=
                       nullptr;
            },
            kOpenMs);
        if (!m_editor ||
            !tovrel::test::waitUntil([&] { return QApplication::activeWindow() == m_editor; }, kOpenMs))
            return false;
        DMacroListItem *row = nullptr;
        tovrel::test::waitUntil(
            [&] { return (row = m_editor->findChild<DMacroListItem *>()) && row->isVisible(); }, kOpenMs);
        return realClick(row) &&
               tovrel::test::waitUntil([&] { return m_editor->currentMacroIndex() == QLatin1String("1"); },
                                       kOpenMs);
    }

    // Opens the site as the user does; true once it holds the keyboard.
    bool open(Site site)
    {
        if (site == Site::RemapPopUp || site == Site::CombinationPopUp) {
            const int function = site == Site::RemapPopUp ? DCustomKeysPage::FunctionRemap
                                                          : DCustomKeysPage::FunctionCombination;
            // The page is built again after a change of language: the key and the function are clicked
            // until it shows them.
            const bool shown = tovrel::test::waitUntil(
                [&] {
                    return m_road->showKeyFunction(function) && keysPage()->currentFunctionId() == function &&
                           capturePage(site)->captureEdit()->isVisible();
                },
                kListedMs);
            if (!shown || !realClick(capturePage(site)->captureEdit()))
                return false;
        } else {
            if (!openMacroEditor())
                return false;
            QWidget *target = site == Site::Recording ? static_cast<QWidget *>(m_editor->form()->frame_Record)
                                                      : macroField(site);
            if (!realClick(target))
                return false;
        }
        return tovrel::test::waitUntil([&] { return keysPage()->isKeyboardHeld(); }, kOpenMs);
    }

    void typeInto(Site site, int key)
    {
        if (site == Site::CombinationPopUp)
            m_keys.key(LinuxLeftCtrl, true);
        m_keys.tap(key);
        if (site == Site::CombinationPopUp)
            m_keys.key(LinuxLeftCtrl, false);
    }

    // What the site shows of the key `name` once it took it.
    static QString takenText(Site site, const QString &name)
    {
        if (site == Site::CombinationPopUp)
            return QStringLiteral("L_CTRL+") + name;
        return name;
    }

    QString shown(Site site) const
    {
        if (site == Site::Recording) {
            QStringList rows;
            for (const DCatchKeyAndMouseItem *row : m_editor->eventRowsInOrder())
                rows << row->getCodeName() + QLatin1Char(' ') + row->getOperateExplain();
            return rows.join(QLatin1String(", "));
        }
        if (isMacroSite(site))
            return macroField(site)->text();
        return capturePage(site)->captureEdit()->text();
    }

    // The last key the site took, as shown() shows it.
    static QString shownAfter(Site site, const QStringList &names)
    {
        if (site != Site::Recording)
            return takenText(site, names.last());
        QStringList rows;
        for (const QString &name : names)
            rows << name + QStringLiteral(" down") << name + QStringLiteral(" up");
        return rows.join(QLatin1String(", "));
    }

    // What the store holds for the site: key A's function, or the macro's events.
    QString stored(Site site) const
    {
        if (isMacroSite(site)) {
            char path[DDataManager::pathBufferSize] = {};
            DDataManager::instance()->getMacroXmlPath(path, sizeof path);
            std::list<keyOrMouseEventItem> items;
            CTovrelXML_SelectAllKeyOrMouseEvent(path, "1", &items);
            QStringList events;
            for (const DMacroEvent &event : DMacroEvent::fromItems(items))
                events << event.codeName + QLatin1Char(' ') + event.operateExplain;
            return events.join(QLatin1String(", "));
        }
        char path[DDataManager::pathBufferSize] = {};
        DDataManager::instance()->getXmlProfilePath(path);
        keyOperateInfo record;
        std::memset(&record, 0, sizeof record);
        std::strcpy(record.keyIndex, "-1");
        const QByteArray profile = QByteArray::number(DDataManager::instance()->getProfileIndex());
        CTovrelXML_SelectProFileKeyOperateInfo(path, profile.constData(), "4", &record);
        return QStringLiteral("type %1 value %2")
            .arg(QLatin1String(record.type), QLatin1String(record.value));
    }

    // Where the site says that it no longer listens.
    DCaptureIdleNote *note(Site site) const
    {
        switch (site) {
        case Site::RemapPopUp:
        case Site::CombinationPopUp:
            return capturePage(site)->capturePopup()->idleNote();
        case Site::MacroOperateField:
            return m_editor->form()->label_EnterKeyIdleNote;
        case Site::MacroPressKeyField:
            return m_editor->form()->label_PressKeyIdleNote;
        default:
            return m_editor->form()->label_RecordIdleNote;
        }
    }

    // Where the note tells the user to click.
    QWidget *clickToListen(Site site) const
    {
        if (site == Site::Recording)
            return m_editor->form()->frame_Record;
        if (isMacroSite(site))
            return macroField(site);
        return note(site);
    }

    // A click in the capture that changes nothing there: the pop-up's title, the field itself.
    QWidget *clickInside(Site site) const
    {
        if (isMacroSite(site))
            return macroField(site);
        return capturePage(site)->capturePopup()->popup()->findChild<QFrame *>(QStringLiteral("frame_255"));
    }

    bool stillOpen(Site site) const
    {
        if (site == Site::Recording)
            return m_editor && m_editor->isRecording();
        if (isMacroSite(site))
            return m_editor && macroField(site)->hasFocus();
        return capturePage(site)->capturePopup()->popup()->isVisible();
    }

    // Ends the capture as the user does: a click beside the pop-up, the recording stopped by its button, the
    // editor closed by its button.
    void end(Site site)
    {
        if (!isMacroSite(site)) {
            QVERIFY(realClick(m_window->findChild<QWidget *>(QStringLiteral("toolButton_CustomKey"))));
            QTRY_VERIFY_WITH_TIMEOUT(!capturePage(site)->capturePopup()->popup()->isVisible(), kOpenMs);
        } else {
            if (site == Site::Recording) {
                QVERIFY(realClick(m_editor->form()->frame_Record));
                QTRY_VERIFY_WITH_TIMEOUT(!m_editor->isRecording(), kOpenMs);
            }
            QVERIFY(realClick(m_editor->form()->pushButton_Close));
            QTRY_VERIFY_WITH_TIMEOUT(!m_editor, kOpenMs);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!keysPage()->isKeyboardHeld(), kOpenMs);
    }

    // The user came back to a capture that had let the keyboard go (a locker unlocked, the window manager
    // gave the window back): nothing takes the keyboard and no key reaches the capture until a click in
    // it, which takes the keyboard again; a key then works. A pop-up closed when the program lost the focus,
    // its capture with it: the click into its field opens it listening.
    void nothingTakenUntilAClick(Site site, QStringList typed, const QString &storedBefore)
    {
        QVERIFY2(tovrel::test::holdsFor([&] { return !keysPage()->isKeyboardHeld(); }, kNothingTakenMs),
                 "the keyboard was taken again with no click");
        QVERIFY(m_keys.keyboardIsFree());
        if (isPopUp(site)) {
            QVERIFY(!stillOpen(site));
        } else {
            QVERIFY(stillOpen(site));
            QVERIFY(keysPage()->isCaptureIdle());
            QVERIFY(note(site)->isVisible());
            QCOMPARE(note(site)->text(),
                     QStringLiteral("No longer listening to the keyboard: click here to listen again"));
        }
        if (site == Site::Recording)
            QCOMPARE(m_editor->form()->label->text(), QStringLiteral("Go on recording"));
        // A key typed before the click reaches the program as an ordinary key, and the capture does not
        // take it.
        {
            KeyArrivals arrivals(Qt::Key_X);
            m_keys.tap(LinuxX);
            QTRY_COMPARE_WITH_TIMEOUT(arrivals.count(), 1, kOpenMs);
        }
        QCOMPARE(shown(site), shownAfter(site, typed));
        QCOMPARE(stored(site), storedBefore);
        QVERIFY(!keysPage()->isKeyboardHeld());

        QVERIFY(realClick(isPopUp(site) ? capturePage(site)->captureEdit() : clickToListen(site)));
        QTRY_VERIFY_WITH_TIMEOUT(keysPage()->isKeyboardHeld() && !keysPage()->isCaptureIdle(), kOpenMs);
        QVERIFY(!note(site)->isVisible());
        QVERIFY(stillOpen(site));
        typed << QStringLiteral("C");
        typeInto(site, LinuxC);
        QTRY_COMPARE_WITH_TIMEOUT(shown(site), shownAfter(site, typed), kOpenMs);
        if (!isMacroSite(site))
            QTRY_VERIFY2_WITH_TIMEOUT(stored(site) != storedBefore, qPrintable(stored(site)), kOpenMs);
        else
            QCOMPARE(stored(site), storedBefore);
        end(site);
        if (site == Site::Recording)
            QCOMPARE(stored(site), shownAfter(site, typed));
        QCOMPARE(m_keyboard.protocolErrors(), 0);
    }

    // The window manager activates `window` as when the user picks it; true once `done` holds.
    static bool activate(unsigned long window, const std::function<bool()> &done)
    {
        return tovrel::test::waitUntil(
            [&] { return done() || (askWindowManagerToActivate(window) && tovrel::test::waitUntil(done, 1000)); },
            kOpenMs);
    }

    // Waits, with the event loop running, until the monotonic clock reads `at`.
    static void waitUntilTime(qint64 at)
    {
        tovrel::test::waitUntil([at] { return now() >= at; }, int(at - now()) + 1000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_keys.isOpen());
        qRegisterMetaType<Site>();
        qRegisterMetaType<LastAct>();
        QVERIFY((m_window = LookRoad::awaitMainWindow(kListedMs)) != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        const QString folder = qEnvironmentVariable("TOVREL_VIRTUAL_KEYBOARD_DIR");
        QVERIFY2(m_keyboard.start(QStringLiteral("TK75HE"), QString(), folder),
                 qPrintable(m_keyboard.errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(m_window->devicePage()->currentHidPath(), m_keyboard.devicePath(),
                                  kListedMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->devicePage()->isOpeningKeyboard(), kListedMs);
        m_road = std::make_unique<LookRoad>(m_window);
        m_road->showTab("toolButton_CustomKey");
        // The window manager gives the window the focus on the user's first click into it.
        QVERIFY(realClick(m_window->findChild<QWidget *>(QStringLiteral("toolButton_CustomKey"))));
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == m_window, kOpenMs);
    }

    void init()
    {
        if (!m_share.takeNext())
            QSKIP("a case of another part of this test's run");
    }

    void eachCaptureLetsTheKeyboardGoAtItsBound_data()
    {
        QTest::addColumn<Site>("site");
        QTest::addColumn<LastAct>("last");
        const auto add = [&](Site site, LastAct last, const char *how) {
            QTest::addRow("%s, left after %s", siteName(site), how) << site << last;
        };
        for (const Site site : {Site::RemapPopUp, Site::CombinationPopUp, Site::MacroOperateField,
                                Site::MacroPressKeyField, Site::Recording})
            add(site, LastAct::Key, "a key");
        add(Site::RemapPopUp, LastAct::ClickHalfway, "a click in it");
        add(Site::MacroOperateField, LastAct::KeyHalfway, "a second key");
    }

    void eachCaptureLetsTheKeyboardGoAtItsBound()
    {
        QFETCH(Site, site);
        QFETCH(LastAct, last);
        setBound(kBoundSeconds);
        const int boundMs = kBoundSeconds * 1000;
        // Started before the user's last act: on a loaded machine a locker started after it may still be
        // starting when the bound passes, and ask only once the keyboard is free.
        ScreenLockerProcess locker;
        QVERIFY2(locker.start(), qPrintable(locker.errorString()));
        QVERIFY(open(site));
        QStringList typed{QStringLiteral("B")};
        // Measured from just before the key or click went out (the capture saw it later), and from when the
        // test saw it taken (the capture saw it sooner).
        qint64 sentAt = now();
        typeInto(site, LinuxB);
        QTRY_COMPARE_WITH_TIMEOUT(shown(site), shownAfter(site, typed), kOpenMs);
        qint64 seenAt = now();
        if (last != LastAct::Key) {
            waitUntilTime(sentAt + boundMs / 2);
            QVERIFY(!keysPage()->isCaptureIdle());
            sentAt = now();
            if (last == LastAct::KeyHalfway) {
                typed << QStringLiteral("C");
                typeInto(site, LinuxC);
                QTRY_COMPARE_WITH_TIMEOUT(shown(site), shownAfter(site, typed), kOpenMs);
            } else {
                QVERIFY(realClick(clickInside(site)));
            }
            seenAt = now();
        }
        const QString storedBefore = stored(site);
        QVERIFY(locker.lock());
        const qint64 lockedAt = locker.waitLocked(boundMs + kLateMs);
        QVERIFY2(lockedAt >= 0, "the screen locker never got the keyboard");
        const QString when =
            QStringLiteral("the locker got the keyboard %1 ms after the user's last act (bound %2 ms)")
                .arg(lockedAt - sentAt)
                .arg(boundMs);
        qInfo("%s", qPrintable(when));
        QVERIFY2(lockedAt - sentAt >= boundMs - kRoundingMs, qPrintable(when));
        QVERIFY2(lockedAt - seenAt <= boundMs + kLateMs, qPrintable(when));
        QVERIFY2(locker.refusedBeforeLocked() > 0, "the capture held no keyboard for the locker to wait for");

        // The user is away while the screen is locked, and comes back.
        waitUntilTime(lockedAt + kLockedMs);
        QVERIFY(locker.isLocked());
        QVERIFY(locker.unlock());
        nothingTakenUntilAClick(site, typed, storedBefore);
    }

    // The window manager gives the focus to another program's window and back after the capture let the
    // keyboard go: the focus coming back takes nothing, a click in the capture does.
    void theFocusComingBackTakesNothing_data()
    {
        QTest::addColumn<Site>("site");
        for (const Site site : {Site::RemapPopUp, Site::CombinationPopUp, Site::MacroOperateField,
                                Site::MacroPressKeyField, Site::Recording})
            QTest::newRow(siteName(site)) << site;
    }

    void theFocusComingBackTakesNothing()
    {
        QFETCH(Site, site);
        setBound(kBoundSeconds);
        QVERIFY(open(site));
        const QStringList typed{QStringLiteral("B")};
        typeInto(site, LinuxB);
        QTRY_COMPARE_WITH_TIMEOUT(shown(site), shownAfter(site, typed), kOpenMs);
        const QString storedBefore = stored(site);
        QTRY_VERIFY_WITH_TIMEOUT(keysPage()->isCaptureIdle(), kBoundSeconds * 1000 + kOpenMs);

        QWidget *window = isMacroSite(site) ? static_cast<QWidget *>(m_editor) : m_window;
        {
            XKeyWitness other;
            QVERIFY(other.isOpen());
            QVERIFY2(activate(other.window(), [] { return !QApplication::activeWindow(); }),
                     "the program kept the focus");
            QVERIFY2(activate(window->winId(), [&] { return QApplication::activeWindow() == window; }),
                     "the window manager did not give the window back");
        }
        nothingTakenUntilAClick(site, typed, storedBefore);
    }

    // The advanced keys' and SnapTap's key fields take a key by a click on a listed key: chosen, they hold
    // no keyboard, and a locker gets it at its first request.
    void keyFieldsChosenByClickHoldNoKeyboard_data()
    {
        QTest::addColumn<QString>("editorButton");
        QTest::addColumn<QString>("editorClass");
        QTest::addColumn<QString>("field");
        QTest::newRow(siteName(Site::AdvancedKeyField)) << "toolButton_SeniorKey"
                                                        << "DSeniorKeysPage"
                                                        << "toolButton_SeniorKey02";
        QTest::newRow(siteName(Site::SnapTapKeyField)) << "toolButton_SnapTap"
                                                       << "DSnapTapPage"
                                                       << "toolButton_Key02";
    }

    void keyFieldsChosenByClickHoldNoKeyboard()
    {
        QFETCH(QString, editorButton);
        QFETCH(QString, editorClass);
        QFETCH(QString, field);
        QPointer<QWidget> editor =
            m_road->openLoadedEditor(qPrintable(editorButton), qPrintable(editorClass));
        QVERIFY(editor);
        // The key fields show once there is a record (a pair) to edit: the first row makes one.
        auto *button = editor->findChild<QWidget *>(field);
        QVERIFY(button);
        if (!button->isVisible())
            QVERIFY(realClick(editor->findChild<QWidget *>(QStringLiteral("pushButton_NewCreate"))));
        QTRY_VERIFY_WITH_TIMEOUT(button->isVisible(), kOpenMs);
        QVERIFY(realClick(button));
        ScreenLockerProcess locker;
        QVERIFY2(locker.start(), qPrintable(locker.errorString()));
        QVERIFY(locker.lock());
        QVERIFY(locker.waitLocked(kLateMs) >= 0);
        QCOMPARE(locker.refusedBeforeLocked(), 0);
        QVERIFY(!keysPage()->isKeyboardHeld());
        QVERIFY(locker.unlock());
        m_road->closeDialog(editor);
        QTRY_VERIFY_WITH_TIMEOUT(!editor || !editor->isVisible(), kOpenMs);
    }

    // The note, in every language the settings offer, where each capture shows it: whole, inside its window.
    void theNoteReadsInEveryLanguage_data()
    {
        QTest::addColumn<int>("language");
        for (int row = 0; row < kLanguageCount; ++row)
            QTest::addRow("language %d", row) << row;
    }

    void theNoteReadsInEveryLanguage()
    {
        QFETCH(int, language);
        QVERIFY(m_road->chooseLanguage(language));
        const QString tag = QStringLiteral("language%1").arg(language);
        setBound(kLookBoundSeconds);
        for (const Site site : {Site::RemapPopUp, Site::MacroOperateField, Site::Recording}) {
            QVERIFY2(open(site), siteName(site));
            QTRY_VERIFY_WITH_TIMEOUT(keysPage()->isCaptureIdle(), kOpenMs);
            QVERIFY(note(site)->isVisible());
            LookRoad::settle();
            QVERIFY2(cutText(note(site)).isEmpty(), qPrintable(cutText(note(site))));
            if (site == Site::Recording)
                QVERIFY2(cutText(m_editor->form()->label).isEmpty(),
                         qPrintable(cutText(m_editor->form()->label)));
            QWidget *shot = isMacroSite(site) ? static_cast<QWidget *>(m_editor) : m_window;
            tovrel::test::saveScreen(tag + QLatin1Char('-') + QString::number(int(site)), shot);
            if (isMacroSite(site)) {
                QVERIFY(realClick(m_editor->form()->pushButton_Close));
                QTRY_VERIFY_WITH_TIMEOUT(!m_editor, kOpenMs);
            } else {
                end(site);
            }
        }
    }

    // A row that failed leaves no editor open over the main window for the rows after it.
    void cleanup()
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top != m_window && top->isVisible() && top->inherits("QDialog"))
                top->close();
        }
        LookRoad::settle();
    }

    void cleanupTestCase() { m_road.reset(); }
};

// The whole program as it starts on a desktop, so that the settings switch its language as for the user.
TOVREL_PROGRAM_TEST_MAIN(TestCaptureLetsGo, "tst-captureletsgo")
#include "tst_captureletsgo.moc"
