#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class ArrowWidget;
class DMainWidget;
class XTestInjector;
namespace looktest {
class LookRoad;
}

namespace hovertest {

// A button that explains something in a pop-up while the pointer rests on it, and where the user finds it.
struct Explanation
{
    const char *name;
    // The device page's tab; or the key page's button of the editor window that holds the button, and that
    // window's class.
    const char *tab;
    const char *editorButton;
    const char *editorClass;
    const char *button;
    // What it explains, as the program says it in the language in use.
    QString (*text)();
};

const QList<Explanation> &explanations();
const Explanation *explanationNamed(const QString &name);

// The pop-up's fill, in the middle of its arrow, where no content lies.
QColor fillOf(ArrowWidget *popup);
// The explanation's texts that are not in the theme's text colour, with their colours.
QStringList otherTextColours(const QWidget *content);

// The pointer reaching the program's explanations on a desktop, by the X server's pointer and clicks.
class HoverRoad
{
public:
    HoverRoad(DMainWidget *window, looktest::LookRoad *road, XTestInjector *pointer);

    // Shows a page of the window by a click on its tab; whether it shows.
    bool showTab(const char *tabName);
    // Shows the window that holds the explained button as the user reaches it; the button, null when the
    // keyboard does not offer it. An editor opened for it is `editor`. The trigger page keeps its question
    // marks out of sight: the one of its Travel tab (the tab the page comes back to whenever the keyboard
    // tells its travel limits) is shown, to go over it as a user would.
    QWidget *reach(const Explanation &explanation, QPointer<QWidget> &editor);
    // Closes the editor opened for an explanation, by its close button.
    void leave(QPointer<QWidget> &editor);
    // Rests the pointer on the button until its pop-up shows; the pop-up, null when none came.
    ArrowWidget *restOn(QWidget *button);

private:
    DMainWidget *m_window;
    looktest::LookRoad *m_road;
    XTestInjector *m_pointer;
};

} // namespace hovertest
