#pragma once

// The style rules the key-function pages share, built from the theme in use.

#include "app/themecolorinfo.h"

#include <QFont>
#include <QString>

class ArrowWidget;
class DVirtualKeyboardTool;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace subpagestyle {

// The theme's normal font at the size.
QFont themeFont(int pointSize);

// Heading label: text colour, normal font at 12 pt.
void applyTitleLabel(QLabel *label);
// A line that tells the user why an entry cannot be kept: the accent colour, normal font at 10 pt.
void applyNoticeLabel(QLabel *label);
// Radio buttons inside the widget: grey, selected in the accent colour with a filled indicator.
void applyRadioRule(QWidget *holder);
void applyLineEditRule(QLineEdit *edit);
QString textEditRule();
void applyPushButtonRule(QPushButton *button);
void applyKeyCaptionRule(QLabel *label);
QString scrollBarRule();
// The combo-box rule of the key-function pages' drop-downs (their lists: DComboPopupStyle).
QString comboBoxRule();
// The on-screen keyboard's pop-up takes the window colour; the keyboard its own theme step.
void applyPopupFill(ArrowWidget *popup, DVirtualKeyboardTool *keyboard);

} // namespace subpagestyle
