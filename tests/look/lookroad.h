#pragma once

#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class DMainWidget;
class QWidget;

namespace looktest {

// The running program as the user reaches its screens: every window is opened with the clicks a user
// makes (tab buttons, function buttons, the settings button, an editor's close button), so every page is
// built and styled by the program itself, never by the test.
class LookRoad
{
public:
    // One screen of the program: how to get there from the main window showing the key-assignment page,
    // and the window to look at once there. `leave` (may be empty) goes back to the main window; `offered`
    // (may be empty: always) tells whether the keyboard in use has this screen at all.
    struct View
    {
        QString name;
        std::function<QWidget *(LookRoad &)> open;
        std::function<void(LookRoad &, QWidget *)> leave;
        std::function<bool(LookRoad &)> offered = nullptr;
        // The view only opens pop-ups (menus, questions, toasts) over a window another view looks at; the
        // pop-ups are what is looked at.
        bool popupsOnly = false;
    };

    explicit LookRoad(DMainWidget *window);

    DMainWidget *window() const { return m_window; }

    // The window as it is on a screen of this size: the laptop screen leaves the window the whole screen,
    // the large screen gets it maximized.
    void showOnScreen(const QSize &screen);
    QSize screen() const { return m_screen; }

    // Through the settings dialog, as the user switches them. A theme the dialog's list does not hold (one
    // that only a stored choice brings) goes through the dialog's own handler of a theme choice, as does the
    // entry the list shows already.
    bool chooseTheme(const QString &name);
    bool chooseLanguage(int index);
    // The themes the settings dialog lists, in its order.
    QStringList listedThemes();

    static QList<View> views();

    // The top-level window of this class that is shown now (the newest when there are several).
    static QWidget *shownWindow(const char *className);
    // The program's main window once it is shown (its application object makes it), or null after `boundMs`.
    static DMainWidget *awaitMainWindow(int boundMs);
    static bool click(QWidget *widget);
    // Clicks the named child of `parent`; false when there is none or it is not clickable now.
    static bool clickChild(QWidget *parent, const char *objectName);
    static void settle();
    // Rests the pointer on every control of the window that explains itself in a balloon while the pointer
    // is on it (the explanation buttons, the effect list's button, a key of the keyboard picture), one after
    // the other.
    static void hoverExplanations(QWidget *window);

    QWidget *openSettings();
    // Clicks the key-assignment page's button `tab` and waits for the editor window of `className` it opens.
    QWidget *openEditor(const char *tab, const char *className);
    // The same for an editor that fills its key panel and its stored list a moment after it shows (the
    // advanced keys', the SnapTap pairs'): it is returned once they are there, so that what the view does in
    // it is not undone by the late load.
    QWidget *openLoadedEditor(const char *tab, const char *className);
    void closeDialog(QWidget *dialog);
    QWidget *showTab(const char *tabName);
    QWidget *showKeyFunction(int functionId);
    bool offersKeyFunction(int functionId) const;
    // Clicks the device list's row of the attached keyboard with this path and waits until it is in use.
    bool useKeyboard(const QString &devicePath);

private:
    DMainWidget *m_window;
    QSize m_screen;
};

} // namespace looktest
