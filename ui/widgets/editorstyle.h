#pragma once

// Style sheets that the editor dialogs (advanced keys, SnapTap) and their list rows share, built from the
// theme in use.

#include "app/dthemecolor.h"
#include "app/themecolorinfo.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/cbnotice.h"

#include <QFont>
#include <QString>

namespace editorstyle {

inline const char kCloseButtonSheet[] =
    "QPushButton{border-image:url(:/images/mainpage/closeWindowDef.png);}"
    "QPushButton:hover,QPushButton:pressed{border-image:url(:/images/mainpage/closeWindowSel.png);}";

// The dialog's rounded panel `name` with the accent border.
inline QString panelSheet(const themeColorInfo &t, const QString &name)
{
    return QStringLiteral("QFrame#%1{border:1px solid rgb(%2);background:rgb(%3);border-radius:12px;}")
        .arg(name, t.TextCheckedColor, t.SettingsTitleColorStart);
}

// The title bar `frame_Title` with its line below and its caption `label_Title` in the accent colour.
inline QString titleSheet(const themeColorInfo &t)
{
    return QStringLiteral("QFrame#frame_Title{background:rgb(%1);border:none;border-bottom:3px solid rgb(%2);"
                          "border-top-left-radius:12px;border-top-right-radius:12px;}"
                          "QLabel#label_Title{color:rgb(%3);}")
        .arg(t.SettingsTitleColorStart, t.MacroBorderColor, t.TextCheckedColor);
}

// The bottom bar `frame_TipArea` with its line above.
inline QString tipAreaSheet(const themeColorInfo &t)
{
    return QStringLiteral("QFrame#frame_TipArea{background:rgb(%1);border:none;border-top:3px solid rgb(%2);"
                          "border-bottom-left-radius:12px;border-bottom-right-radius:12px;}")
        .arg(t.SettingsTitleColorStart, t.MacroBorderColor);
}

// A list row's panel `frame_BgABC01`, selected or not, between its two side frames.
inline QString listRowSheet(const themeColorInfo &t, bool selected)
{
    const QString sides = QStringLiteral("QFrame#frame_Left{border:none;border-right:1px solid rgb(%1);}"
                                         "QFrame#frame_Right{border:none;border-left:1px solid rgb(%1);}")
                              .arg(t.MacroBorderColor);
    const QString background =
        selected ? QStringLiteral("QFrame#frame_BgABC01{background:rgb(%1);border-radius:6px;border:none;}")
                       .arg(t.MacroListItemSelectedColor)
                 : QStringLiteral("QFrame#frame_BgABC01{background:rgba(%1,128);border-radius:6px;border:none;}"
                                  "QFrame#frame_BgABC01:hover{background:rgb(%2);}")
                       .arg(t.DeviceListAreaDefaultBgColor, t.MacroListItemHoverColor);
    return background + sides;
}

// The dialog's toast: the theme's background (slightly transparent), accent text and font at 24 px.
inline void styleToast(CbNotice *notice, const themeColorInfo &t)
{
    QColor background = DThemeColor::color(t.AllBgColor);
    background.setAlpha(200);
    notice->setBackgroundColor(background);
    notice->setTextColor(DThemeColor::color(t.TextCheckedColor));
    QFont font(t.TextFont);
    font.setPixelSize(24);
    notice->setTextFont(font);
}

} // namespace editorstyle
