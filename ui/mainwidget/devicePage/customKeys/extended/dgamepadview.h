#pragma once

#include "ui/mainwidget/devicePage/customKeys/dkeyfunctionsubpage.h"
#include "ui/widgets/keptpopup.h"

class QButtonGroup;
class QFrame;
class QLabel;
class QStackedWidget;
class QToolButton;

// The "GamePad" function: binds the key to one control of the game pad the keyboard acts as, an Xbox 360
// pad (operate type 46, controls 0 to 24) or a classical pad with axes and twelve buttons (type 45,
// controls 0 to 32). The keyboard's game-pad mode chooses the pad shown; a click stores at once, and a
// hover names the control.
class DGamePadView : public DKeyFunctionSubPage
{
    Q_OBJECT
public:
    enum Pad { Xbox360Pad = 0, ClassicalPad = 1 };
    static constexpr int ClassicalType = 45;
    static constexpr int Xbox360Type = 46;
    static constexpr int Xbox360Controls = 25;
    static constexpr int ClassicalControls = 33;

    explicit DGamePadView(QWidget *parent = nullptr);

    void retranslate() override;
    void applyTheme() override;
    void loadKeyFunction() override;

    int shownPad() const;
    QLabel *title() const { return m_title; }
    QToolButton *controlButton(int pad, int id) const;
    QButtonGroup *group(int pad) const { return pad == Xbox360Pad ? m_xboxGroup : m_classicalGroup; }
    // The name of a control, as its tip shows it (translated).
    static QString controlName(int pad, int id);
    // The tip, null before the first hover.
    ArrowWidget *tip() const { return m_tip.kept(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onCurIndexChanged_Xbox360(int selIndex);
    void onCurIndexChanged_Classical(int selIndex);

private:
    void buildPad(int pad, const char *pageName, const char *lineName);
    void showPad(int pad);
    void clearChecks();
    void saveKeyFunction(int operateType, int controlId);
    void showTip(QToolButton *button, int pad, int id);

    QLabel *m_title = nullptr;
    QStackedWidget *m_pads = nullptr;
    QFrame *m_lines[2] = {};
    QButtonGroup *m_xboxGroup = nullptr;
    QButtonGroup *m_classicalGroup = nullptr;
    KeptPopup m_tip; // one pop-up, moved to the control hovered
};
