#pragma once

#include "ui/widgets/custombuttontheme.h"

#include <QPixmap>
#include <QPointer>
#include <QStaticText>
#include <QToolButton>

class OpaqueShadowEffect;
class QPropertyAnimation;

// The painted tab button of the function tabs: icon, caption, selected and hover states and a shadow
// that grows while the pointer is over it.
class CustomButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CustomButton(QWidget *parent = nullptr);

    void setIconAndText(QString iconPath, QString text);
    void setSelected(bool selected);
    void setThemeColors(CustomButtonTheme theme);

    // The icon of the selected state: the three characters before the first "." become "Sel"
    // ("...defaultDef.png" -> "...defaultSel.png"); a path without them is used as it is.
    static QString selectedIconPath(const QString &iconPath);

    bool isSelected() const { return m_selected; }

    // The caption as painted: its whole text, the text shown (with an ellipsis where the whole does not
    // fit), the box it is drawn in (left-aligned) and its font.
    QString caption() const { return m_text; }
    QString shownCaption() const { return m_shownCaption; }
    static QRect captionRect() { return QRect(30, 8, 170, 50); }
    QFont captionFont() const;

protected:
    void changeEvent(QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Fits the caption to the button (the whole caption is then the tool tip where it does not fit).
    void fitCaption();
    void followOpaqueness();
    // The icon of the state shown, at the size and pixel ratio it is painted at.
    const QPixmap &shownIcon(qreal pixelRatio);

    QString m_iconPath = QStringLiteral(":/images/device/defaultDef.png");
    // The pictures of both states, read when the path is set, and the one shown, scaled once: a paint of
    // the hover look reads no file and scales no picture.
    QPixmap m_icon;
    QPixmap m_selectedIcon;
    QPixmap m_scaledIcon;
    bool m_scaledIconSelected = false;
    QString m_text;
    QString m_shownCaption;
    // The shown caption laid out once.
    QStaticText m_captionText;
    bool m_selected = false;
    bool m_hovered = false;
    QColor m_selectedBackground{52, 52, 86, 255};
    QColor m_hoverBackground{37, 37, 60, 255};
    QColor m_normalBackground{42, 42, 65, 255};
    QColor m_normalText{205, 205, 205, 255};
    QColor m_selectedText{255, 143, 31, 255};
    QColor m_shadowColor{76, 76, 96, 255};
    QColor m_borderColor{66, 66, 89, 255};
    QString m_fontFamily = QStringLiteral("Microsoft YaHei");
    // Gone when someone gives the button another effect.
    QPointer<OpaqueShadowEffect> m_shadow;
    QPropertyAnimation *m_shadowAnimation = nullptr;
};
