/*
 * Holds the lighting page's controls as plain public pointers, which the page class reaches
 * through its ui member to set texts, colours and fonts. setupUi() has to come first, because
 * every pointer is null until something assigns it. retranslateUi() covers the texts and can be
 * called again later: the page's own refresh starts with it and then writes over several labels.
 * Nothing but pointers is kept here; the current effect, the chosen view and the theme colours are
 * members of the page.
 */
#pragma once

#include <QCoreApplication>

// Forward declarations are enough because the form stores only pointers. Code that calls into one
// of these widgets must include its header itself.
class CustomButton;
class QCheckBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The widget tree of the lighting page, built in code: effect buttons on two stacked pages under a
// header row, the brightness, speed and direction column, the colour column and the custom light list.
class Ui_DLightsConfigPage
{
    // The form's texts belong to the page it builds, as a designer form's do.
    Q_DECLARE_TR_FUNCTIONS(DLightsConfigPage)

public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);

    // There is no destructor, so destroying the form deletes none of these widgets.
    QFrame *frame_Bg02 = nullptr;
    QFrame *frame_Bottom = nullptr;
    QFrame *frame_Top = nullptr;
    QFrame *frame_2 = nullptr;
    QLabel *label = nullptr;
    QFrame *frame_B = nullptr;
    QToolButton *toolButton_LightSelectTypeChanged = nullptr;
    QFrame *frame_17 = nullptr;
    // This button and the next are plain QToolButtons, so the CustomButton colouring in
    // themeEffectButtons() does not reach them.
    QToolButton *toolButton_Snack = nullptr;
    QToolButton *toolButton_MouseDPI = nullptr;
    // The theme step styles this frame with the selector QFrame#frame_3, so its object name must
    // stay frame_3 or the rule matches nothing.
    QFrame *frame_3 = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *page_KeyboardLightMode = nullptr;
    QWidget *page_SideLightMode = nullptr;
    // The 22 effect buttons from here to toolButton_SideClose are also listed by hand in
    // themeEffectButtons(). One added here must be added there too, or a theme change passes it
    // by.
    CustomButton *toolButton_Static = nullptr;
    CustomButton *toolButton_Neon = nullptr;
    CustomButton *toolButton_Breath = nullptr;
    CustomButton *toolButton_Wave = nullptr;
    CustomButton *toolButton_Twinkle = nullptr;
    CustomButton *toolButton_Radar = nullptr;
    CustomButton *toolButton_AutoRipple = nullptr;
    CustomButton *toolButton_Striation = nullptr;
    CustomButton *toolButton_Aurora = nullptr;
    CustomButton *toolButton_Ripple = nullptr;
    CustomButton *toolButton_Reactive = nullptr;
    CustomButton *toolButton_Cross = nullptr;
    CustomButton *toolButton_Fireworks = nullptr;
    CustomButton *toolButton_SpeedRespond = nullptr;
    CustomButton *toolButton_MusicalRhythm = nullptr;
    CustomButton *toolButton_CustomLed = nullptr;
    CustomButton *toolButton_SideStatic = nullptr;
    CustomButton *toolButton_SideNeon = nullptr;
    CustomButton *toolButton_SideBreath = nullptr;
    CustomButton *toolButton_SideWave = nullptr;
    CustomButton *toolButton_SideCollision = nullptr;
    CustomButton *toolButton_SideClose = nullptr;
    QFrame *frame_A = nullptr;
    QFrame *frame_Brightness = nullptr;
    QLabel *label_24 = nullptr;
    QFrame *frame_SliderBrightness = nullptr;
    QFrame *frame_Speed = nullptr;
    QLabel *label_25 = nullptr;
    QFrame *frame_SliderSpeed = nullptr;
    QFrame *frame_DirectionMain = nullptr;
    QLabel *label_26 = nullptr;
    QHBoxLayout *horizontalLayout_12 = nullptr;
    QPushButton *pushButton_Left = nullptr;
    QPushButton *pushButton_Right = nullptr;
    QPushButton *pushButton_Up = nullptr;
    QPushButton *pushButton_Down = nullptr;
    QPushButton *pushButton_Gather = nullptr;
    QPushButton *pushButton_Dispersion = nullptr;
    QPushButton *pushButton_CW = nullptr;
    QPushButton *pushButton_UnCW = nullptr;
    QFrame *frame_C = nullptr;
    QLabel *label_LightMode = nullptr;
    QFrame *frame_23 = nullptr;
    QCheckBox *checkBox_FullColorMode = nullptr;
    QPushButton *pushButton = nullptr;
    QLabel *label_2 = nullptr;
    QFrame *frame_24 = nullptr;
    QPushButton *pushButton_TopColor = nullptr;
    QLabel *label_3 = nullptr;
    QFrame *frame_25 = nullptr;
    QPushButton *pushButton_BottomColor = nullptr;
    QLabel *label_4 = nullptr;
    QFrame *frame_Color = nullptr;
    QHBoxLayout *horizontalLayout_22 = nullptr;
    QFrame *frame_10 = nullptr;
    // The empty braces set all 20 entries to null; valid indexes are 0 to 19.
    QLabel *swatches[20] = {};
    QLabel *label_ColorShow = nullptr;
    QLabel *label_R = nullptr;
    QLabel *label_G = nullptr;
    QLabel *label_B = nullptr;
    QLineEdit *lineEdit_R = nullptr;
    QLineEdit *lineEdit_G = nullptr;
    QLineEdit *lineEdit_B = nullptr;
    QFrame *frame_D = nullptr;
    QLabel *label_23 = nullptr;
    QFrame *frame_CustomLight = nullptr;
    QWidget *widget_4 = nullptr;
    QScrollArea *scrollArea_3 = nullptr;
    // Also styled by object name, so renaming the widget would lose its themed background.
    QWidget *scrollAreaWidgetContents_3 = nullptr;
    QVBoxLayout *verticalLayout_39 = nullptr;

private:
    void setupEffectColumn(QHBoxLayout *row);
    void setupParameterColumn(QHBoxLayout *row);
    void setupColourColumn(QHBoxLayout *row);
    void setupColourHeader(QVBoxLayout *column);
    void setupColourArea(QVBoxLayout *column);
    void setupCustomColumn(QHBoxLayout *row);
};
