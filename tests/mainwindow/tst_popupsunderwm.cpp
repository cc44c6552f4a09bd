#include "../input/xtestinjector.h"
#include "../look/lookroad.h"
#include "app/ddatamanager.h"
#include "realclick.h"
#include "testmain.h"
#include "tovrelxml.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspage.h"
#include "ui/mainwidget/devicePage/customKeys/dkeycapturepopup.h"
#include "ui/mainwidget/devicePage/customKeys/dkeycapturesubpage.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/mainwidget/macro/dmacrolistitem.h"
#include "ui/mainwidget/macro/dmacropage.h"
#include "ui/mainwidget/macro/dmacropageform.h"
#include "ui/widgets/arrowwidget.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTimer>
#include <cstring>
#include <functional>
#include <memory>

using looktest::LookRoad;
using tovrel::test::realClick;
using tovrel::test::VirtualKeyboardProcess;

namespace {
// Bounds of failures only.
constexpr int kListedMs = 30000;
constexpr int kOpenMs = 15000;
// How long a pop-up must stay once opened: the faults closed one within a fraction of this.
constexpr int kStaysMs = 1000;
// How long a macro key field keeps the focus while the keyboard must stay taken.
constexpr int kFieldHeldMs = 5000;

constexpr int LinuxEscape = 1;
constexpr int LinuxTab = 15;
constexpr int LinuxE = 18;
constexpr int LinuxReturn = 28;
constexpr int LinuxLeftCtrl = 29;
constexpr int LinuxD = 32;
constexpr int LinuxLeftShift = 42;
constexpr int LinuxZ = 44;
constexpr int LinuxX = 45;
constexpr int LinuxB = 48;

ArrowWidget *shownPopup()
{
    return qobject_cast<ArrowWidget *>(LookRoad::shownWindow("ArrowWidget"));
}

// The key events the program's widgets get, by the top-level window they are in: presses (without
// auto-repeats) and releases, and the text typed.
class KeySeen : public QObject
{
public:
    KeySeen() { qApp->installEventFilter(this); }
    ~KeySeen() override { qApp->removeEventFilter(this); }

    struct Count
    {
        int presses = 0;
        int releases = 0;
        // Keys pressed whose release has not come.
        QSet<int> down;
    };

    const Count &in(const QWidget *window) const
    {
        static const Count none;
        const auto it = m_counts.find(window);
        return it == m_counts.end() ? none : it.value();
    }
    void forget() { m_counts.clear(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool press = event->type() == QEvent::KeyPress;
        // A key is delivered to the focus widget first and may travel up to its parents: counted there.
        QWidget *first = QApplication::focusWidget();
        if ((press || event->type() == QEvent::KeyRelease) && watched->isWidgetType() &&
            (watched == first || (!first && static_cast<QWidget *>(watched)->isWindow()))) {
            auto *key = static_cast<QKeyEvent *>(event);
            Count &count = m_counts[static_cast<QWidget *>(watched)->window()];
            if (key->isAutoRepeat()) {
                // Repeats say nothing of a key's press and release.
            } else if (press) {
                ++count.presses;
                count.down.insert(key->key());
            } else {
                ++count.releases;
                count.down.remove(key->key());
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QHash<const QWidget *, Count> m_counts;
};

} // namespace

// Every pop-up and field of the program, opened under a window manager as the user opens it (a click on
// the X server): it stays open, the keys typed reach it and are stored, Escape closes it, and the keys
// typed next reach the main window's text box. Run under openbox and under metacity (see CMakeLists.txt).
class TestPopupsUnderWindowManager : public QObject
{
    Q_OBJECT
private:
    VirtualKeyboardProcess m_keyboard;
    std::unique_ptr<DMainWidget> m_window;
    std::unique_ptr<LookRoad> m_road;
    XTestInjector m_keys;
    std::unique_ptr<KeySeen> m_seen;

    DCustomKeysPage *keysPage() const { return m_window->findChild<DCustomKeysPage *>(); }

    void type(std::initializer_list<int> codes)
    {
        for (int code : codes)
            m_keys.tap(code);
    }

    void typeZed()
    {
        m_keys.key(LinuxLeftShift, true);
        m_keys.tap(LinuxZ);
        m_keys.key(LinuxLeftShift, false);
        type({LinuxE, LinuxD});
    }

    QString storedFunctionOfA() const
    {
        char path[DDataManager::pathBufferSize] = {};
        DDataManager::instance()->getXmlProfilePath(path);
        keyOperateInfo stored;
        std::memset(&stored, 0, sizeof stored);
        std::strcpy(stored.keyIndex, "-1");
        const QByteArray profile = QByteArray::number(DDataManager::instance()->getProfileIndex());
        CTovrelXML_SelectProFileKeyOperateInfo(path, profile.constData(), "4", &stored);
        return QStringLiteral("type %1 value %2").arg(QLatin1String(stored.type), QLatin1String(stored.value));
    }

    // The main window's Text box (Key Custom, key A, Text) takes a key typed into it after a click.
    bool textBoxTakesKeys(const char *after)
    {
        QTextEdit *box = nullptr;
        // The key picture takes clicks once the keyboard's profile is shown; the page is built on its first
        // showing.
        const bool shown = tovrel::test::waitUntil(
            [&] {
                if (!m_road->showKeyFunction(DCustomKeysPage::FunctionText))
                    return false;
                box = m_window->findChild<QTextEdit *>(QStringLiteral("textEdit_keyText"));
                return box && box->isVisible();
            },
            kListedMs);
        if (!shown || !realClick(box)) {
            qWarning("%s: the Text box is not shown", after);
            return false;
        }
        if (!tovrel::test::waitUntil([box] { return box->hasFocus(); }, kOpenMs)) {
            qWarning("%s: the Text box took no focus on a click", after);
            return false;
        }
        const int before = box->toPlainText().count(QLatin1Char('x'));
        m_keys.tap(LinuxX);
        if (!tovrel::test::waitUntil([&] { return box->toPlainText().count(QLatin1Char('x')) == before + 1; },
                                     kOpenMs)) {
            qWarning("%s: x typed into the Text box did not arrive (it holds \"%s\")", after,
                     qPrintable(box->toPlainText()));
            return false;
        }
        return true;
    }

    // A click into the main window beside the pop-up, on the key-assignment tab's button (which changes
    // nothing there).
    bool clickOutside(QWidget *popup)
    {
        auto *tab = m_window->findChild<QWidget *>(QStringLiteral("toolButton_CustomKey"));
        return tab && !popup->frameGeometry().intersects(QRect(tab->mapToGlobal(QPoint(0, 0)), tab->size())) &&
               realClick(tab);
    }

    DKeyCaptureSubPage *openCapturePage(int function)
    {
        if (!m_road->showKeyFunction(function))
            return nullptr;
        return qobject_cast<DKeyCaptureSubPage *>(keysPage()->subPage(function));
    }

    // A capture pop-up: it opens on a click into its field, stays, takes the keys typed (stored as A's
    // function at once), and closes on a click outside it.
    void checkCapturePopUp(int function, const QString &expectedShown)
    {
        DKeyCaptureSubPage *page = openCapturePage(function);
        QVERIFY(page);
        QLineEdit *edit = page->captureEdit();
        const QString before = storedFunctionOfA();
        QVERIFY(realClick(edit));
        QTRY_VERIFY_WITH_TIMEOUT(page->capturePopup()->isShown() && page->capturePopup()->popup()->isVisible(),
                                 kOpenMs);
        QVERIFY2(tovrel::test::holdsFor([&] { return page->capturePopup()->popup()->isVisible(); }, kStaysMs),
                 "the pop-up closed by itself");
        QTRY_VERIFY_WITH_TIMEOUT(keysPage()->isKeyboardHeld(), kOpenMs);
        if (function == DCustomKeysPage::FunctionCombination)
            m_keys.key(LinuxLeftCtrl, true);
        m_keys.tap(LinuxB);
        if (function == DCustomKeysPage::FunctionCombination)
            m_keys.key(LinuxLeftCtrl, false);
        QTRY_COMPARE_WITH_TIMEOUT(edit->text(), expectedShown, kOpenMs);
        QTRY_VERIFY2_WITH_TIMEOUT(storedFunctionOfA() != before, qPrintable(storedFunctionOfA()), kOpenMs);
        QVERIFY(page->capturePopup()->popup()->isVisible());
        // The user leaves by a click elsewhere in the window.
        QVERIFY(clickOutside(page->capturePopup()->popup()));
        QTRY_VERIFY_WITH_TIMEOUT(!page->capturePopup()->popup()->isVisible(), kOpenMs);
        QTRY_VERIFY_WITH_TIMEOUT(!keysPage()->isKeyboardHeld(), kOpenMs);
    }

    // The profile menu: ⋮ opens it, Escape closes it, ⋮ opens it again, Modify Name's field takes "Zed"
    // and Return renames the profile.
    void checkProfileMenu()
    {
        m_road->showTab("toolButton_CustomKey");
        auto *dots = m_window->findChild<QWidget *>(QStringLiteral("pushButton_ProfileOperate"));
        QVERIFY(realClick(dots));
        QTRY_VERIFY_WITH_TIMEOUT(shownPopup(), kOpenMs);
        QPointer<ArrowWidget> menu = shownPopup();
        QVERIFY2(tovrel::test::holdsFor([&] { return menu && menu->isVisible(); }, kStaysMs),
                 "the menu closed by itself");
        m_keys.tap(LinuxEscape);
        QTRY_VERIFY2_WITH_TIMEOUT(!menu || !menu->isVisible(), "Escape left the menu open", kOpenMs);
        QVERIFY(textBoxTakesKeys("the profile menu closed with Escape"));

        m_road->showTab("toolButton_CustomKey");
        QVERIFY(realClick(dots));
        QTRY_VERIFY2_WITH_TIMEOUT(shownPopup(), "the second click on the menu button opened nothing", kOpenMs);
        menu = shownPopup();
        QVERIFY(realClick(menu->findChild<QWidget *>(QStringLiteral("label_ModifyNanme"))));
        auto *name = m_window->findChild<QLineEdit *>(QStringLiteral("lineEdit_profileName"));
        QTRY_VERIFY_WITH_TIMEOUT(name && name->isVisible() && name->hasFocus(), kOpenMs);
        QTRY_VERIFY_WITH_TIMEOUT(!menu || !menu->isVisible(), kOpenMs);
        name->selectAll();
        typeZed();
        QTRY_COMPARE_WITH_TIMEOUT(name->text(), QStringLiteral("Zed"), kOpenMs);
        m_keys.tap(LinuxReturn);
        auto *profiles = m_window->findChild<QComboBox *>(QStringLiteral("comboBox_profileList"));
        QTRY_VERIFY_WITH_TIMEOUT(profiles->findText(QStringLiteral("Zed")) >= 0 && !name->isVisible(), kOpenMs);
    }

    QWidget *openEditorByClick(const char *button, const char *className)
    {
        m_road->showTab("toolButton_CustomKey");
        if (!realClick(m_window->findChild<QWidget *>(QLatin1String(button))))
            return nullptr;
        QWidget *editor = nullptr;
        tovrel::test::waitUntil([&] { return (editor = LookRoad::shownWindow(className)) != nullptr; }, kOpenMs);
        return editor;
    }

    // A dialog: a click opens it, it stays, a key typed reaches it (Tab, which moves its focus), and
    // Escape closes it.
    void checkDialog(const char *button, const char *className)
    {
        QPointer<QWidget> dialog = openEditorByClick(button, className);
        QVERIFY2(dialog, className);
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == dialog, kOpenMs);
        QVERIFY2(tovrel::test::holdsFor(
                     [&] { return dialog && dialog->isVisible() && QApplication::activeWindow() == dialog; },
                     kStaysMs),
                 "the dialog lost the focus by itself");
        m_seen->forget();
        m_keys.tap(LinuxTab);
        QTRY_VERIFY_WITH_TIMEOUT(m_seen->in(dialog).releases >= 1, kOpenMs);
        QCOMPARE(m_seen->in(dialog).presses, 1);
        m_keys.tap(LinuxEscape);
        QTRY_VERIFY2_WITH_TIMEOUT(!dialog || !dialog->isVisible(), "Escape left the dialog open", kOpenMs);
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == m_window.get(), kOpenMs);
    }

    // The macro editor: its key fields hold the keyboard steadily while they have the focus and take the
    // key typed; the macro row's ⋮ → Modify Name takes "Zed" and Return; Escape closes the editor.
    void checkMacroEditor()
    {
        char path[DDataManager::pathBufferSize] = {};
        DDataManager::instance()->getMacroXmlPath(path, sizeof path);
        QVERIFY(CTovrelXML_CreateMacroXmlParentNode(path, "1", "Macro1"));
        QPointer<QWidget> shown = openEditorByClick("toolButton_MacroDialog", "DMacroPage");
        QPointer<DMacroPage> editor = qobject_cast<DMacroPage *>(shown);
        QVERIFY(editor);
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == editor, kOpenMs);
        QVERIFY2(tovrel::test::holdsFor([&] { return editor && QApplication::activeWindow() == editor; },
                                        kStaysMs),
                 "the editor lost the focus by itself");
        // The key fields are shown once a macro row is chosen and an event of it, or its insert place.
        QWidget *row = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((row = editor->findChild<DMacroListItem *>()) && row->isVisible(), kOpenMs);
        QVERIFY(realClick(row));
        for (QLineEdit *field : {editor->form()->lineEdit_EnterKey, editor->form()->lineEdit_PressKey}) {
            QVERIFY2(field->isVisible(), qPrintable(field->objectName()));
            checkMacroKeyField(editor, field);
        }

        auto *item = qobject_cast<DMacroListItem *>(row);
        QVERIFY(realClick(item->pushButton_MacroOperate));
        QTRY_VERIFY_WITH_TIMEOUT(shownPopup(), kOpenMs);
        QPointer<ArrowWidget> menu = shownPopup();
        QVERIFY2(tovrel::test::holdsFor([&] { return menu && menu->isVisible(); }, kStaysMs),
                 "the menu closed by itself");
        QVERIFY(realClick(menu->findChild<QWidget *>(QStringLiteral("label_ModifyNanme"))));
        QTRY_VERIFY_WITH_TIMEOUT(item->lineEdit_MacroName->isVisible() && item->lineEdit_MacroName->hasFocus(),
                                 kOpenMs);
        item->lineEdit_MacroName->selectAll();
        typeZed();
        QTRY_COMPARE_WITH_TIMEOUT(item->lineEdit_MacroName->text(), QStringLiteral("Zed"), kOpenMs);
        m_keys.tap(LinuxReturn);
        QTRY_COMPARE_WITH_TIMEOUT(item->label_MacroName->text(), QStringLiteral("Zed"), kOpenMs);

        m_keys.tap(LinuxEscape);
        QTRY_VERIFY2_WITH_TIMEOUT(!editor || !editor->isVisible(), "Escape left the editor open", kOpenMs);
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == m_window.get(), kOpenMs);
    }

    void checkMacroKeyField(DMacroPage *editor, QLineEdit *field)
    {
        QSignalSpy hooks(DDataManager::instance(), &DDataManager::sigHookRuningStrtusCtrl_MacroRecord);
        int focusLost = 0;
        struct FocusOutCount : QObject
        {
            int *count;
            explicit FocusOutCount(int *c) : count(c) {}
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::FocusOut)
                    ++*count;
                return false;
            }
        } counter(&focusLost);
        field->installEventFilter(&counter);
        m_seen->forget();
        QVERIFY(realClick(field));
        QTRY_VERIFY_WITH_TIMEOUT(field->hasFocus() && keysPage()->isKeyboardHeld(), kOpenMs);
        // Keys typed all the while the field holds the focus, ten a second as a typist types: each is taken
        // whole, none reaches the dialog.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kFieldHeldMs) {
            m_keys.tap(LinuxB);
            const qint64 next = clock.elapsed() + 100;
            tovrel::test::waitUntil([&] { return clock.elapsed() >= next; }, 1000);
        }
        field->removeEventFilter(&counter);
        QCOMPARE(focusLost, 0);
        int starts = 0;
        for (const QList<QVariant> &call : qAsConst(hooks))
            starts += call.at(0).toBool() ? 1 : 0;
        QCOMPARE(starts, 1);
        QCOMPARE(field->text(), QStringLiteral("B"));
        const KeySeen::Count &atDialog = m_seen->in(editor);
        QVERIFY2(atDialog.down.isEmpty(), qPrintable(QStringLiteral("%1 presses, %2 releases at the dialog")
                                                         .arg(atDialog.presses)
                                                         .arg(atDialog.releases)));
    }

    // The profile reset question: a message box modal to the window until it is answered; what is done in
    // it runs from a timer while the test waits.
    void checkMessageBox()
    {
        m_road->showTab("toolButton_CustomKey");
        auto *reset = m_window->findChild<QAbstractButton *>(QStringLiteral("pushButton_Reset"));
        QVERIFY(reset && reset->isVisible() && reset->isEnabled());
        QPointer<QWidget> box;
        bool stayed = false;
        bool escaped = false;
        QElapsedTimer shownFor;
        QTimer look;
        connect(&look, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!box && qobject_cast<QMessageBox *>(modal) && QApplication::activeWindow() == modal) {
                box = modal;
                shownFor.start();
            }
            if (!box || escaped)
                return;
            if (!box->isVisible() || QApplication::activeWindow() != box) {
                look.stop();
                return;
            }
            if (shownFor.elapsed() >= kStaysMs) {
                stayed = true;
                escaped = true;
                m_keys.tap(LinuxEscape);
            }
        });
        look.start(20);
        // The click returns with the box open.
        QTest::mouseClick(reset, Qt::LeftButton, Qt::NoModifier, reset->rect().center());
        QVERIFY2(tovrel::test::waitUntil([&] { return escaped; }, kOpenMs + kStaysMs),
                 "the reset question did not stay shown and in focus");
        QVERIFY(stayed);
        QTRY_VERIFY2_WITH_TIMEOUT(!box || !box->isVisible(), "Escape left the question open", kOpenMs);
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == m_window.get(), kOpenMs);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_keys.isOpen());
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR", QFile::encodeName(folder));
        m_window = std::make_unique<DMainWidget>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY2(m_keyboard.start(QStringLiteral("TK75HE"), QString(), folder), qPrintable(m_keyboard.errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(m_window->devicePage()->currentHidPath(), m_keyboard.devicePath(), kListedMs);
        m_road = std::make_unique<LookRoad>(m_window.get());
        m_seen = std::make_unique<KeySeen>();
        // The window manager gives the window the focus on the user's first click into it.
        m_road->showTab("toolButton_CustomKey");
        QVERIFY(realClick(m_window->findChild<QWidget *>(QStringLiteral("toolButton_CustomKey"))));
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == m_window.get(), kOpenMs);
        QVERIFY(textBoxTakesKeys("the start"));
    }

    void eachPopUpStaysTakesKeysAndGivesThemBack_data()
    {
        QTest::addColumn<QString>("site");
        for (const char *site : {"Remap with key?", "Key Combination's Enter key?", "profile menu and Modify Name",
                                 "macro editor, its key fields and its row menu", "reset question", "settings",
                                 "advanced keys", "PRCS"})
            QTest::newRow(site) << QString::fromLatin1(site);
    }

    void eachPopUpStaysTakesKeysAndGivesThemBack()
    {
        QFETCH(QString, site);
        if (site == QLatin1String("Remap with key?"))
            checkCapturePopUp(DCustomKeysPage::FunctionRemap, QStringLiteral("B"));
        else if (site == QLatin1String("Key Combination's Enter key?"))
            checkCapturePopUp(DCustomKeysPage::FunctionCombination, QStringLiteral("L_CTRL+B"));
        else if (site.startsWith(QLatin1String("profile menu")))
            checkProfileMenu();
        else if (site.startsWith(QLatin1String("macro editor")))
            checkMacroEditor();
        else if (site == QLatin1String("reset question"))
            checkMessageBox();
        else if (site == QLatin1String("settings"))
            checkDialog("pushButton_Setting", "DSettingsDia");
        else if (site == QLatin1String("advanced keys"))
            checkDialog("toolButton_SeniorKey", "DSeniorKeysPage");
        else if (site == QLatin1String("PRCS"))
            checkDialog("toolButton_SnapTap", "DSnapTapPage");
        if (QTest::currentTestFailed())
            return;
        QVERIFY(textBoxTakesKeys(qPrintable(site)));
        QCOMPARE(m_keyboard.protocolErrors(), 0);
    }

    // A row that failed leaves no window open over the main window for the rows after it.
    void cleanup()
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top != m_window.get() && top->isVisible() && (top->inherits("QDialog")))
                top->close();
        }
        LookRoad::settle();
    }

    void cleanupTestCase()
    {
        m_seen.reset();
        m_road.reset();
        m_window.reset();
    }
};

TOVREL_TEST_MAIN(TestPopupsUnderWindowManager)
#include "tst_popupsunderwm.moc"
