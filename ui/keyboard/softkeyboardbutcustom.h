/*
 * Declares a key whose code, caption, size and state are set from outside, and which derives its
 * fitted text and style sheet from them.
 */
#pragma once

#include <QToolButton>

class QFontMetrics;

// One key of the on-screen keyboard; its look is set entirely by style sheets (normal, hovered, held).
class SoftKeyboardButCustom : public QToolButton
{
    Q_OBJECT

public:
    // Input mode 1 turns on the right-click, enter and leave signals.
    explicit SoftKeyboardButCustom(int inputMode, QWidget *parent = nullptr);

    void setKeySize(int w, int h);
    void setKeyInfo(int keyDec, const QString &caption);
    void setKeyState(int state); // 0 normal, 1 held
    // When off, the key takes the held look as the pointer leaves, and keeps it until the state or
    // theme is next set.
    void setRestoreOnLeave(bool restore);
    void applyThemeStyle(const QString &textColor, const QString &selectedColor,
                         const QString &backgroundColor);

    int getKeyCode() const { return m_keyCode; }
    QString getKeyChar() const { return m_caption; }
    bool isHeld() const { return m_held; }
    bool isHovered() const { return m_hovered; }

    // The caption as it fits a key `width` pixels wide: as it is, or on two lines.
    static QString fittedText(const QString &text, const QFontMetrics &metrics, int width);
    // Whether the text, already broken into lines, fits this width and height in pixels.
    static bool textFits(const QString &text, const QFontMetrics &metrics, int width, int height);

signals:
    // Carries the key's code and its caption as given to setKeyInfo.
    void sigButtonMouseRightKeyClicked(int keyDec, QString keyCharacter);
    void sigCustomButMouseEnter();
    void sigCustomButMouseLeave();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void showHeldLook();
    void showNormalLook();
    void showSheet(const QString &sheet);
    void fitText();

    int m_inputMode = 0;
    bool m_hovered = false;
    // Both stay 0 until setKeySize; the fit then goes by the widget's own size.
    int m_width = 0;
    int m_height = 0;
    bool m_held = false;
    int m_keyCode = 0;
    QString m_caption;
    QString m_shownText;
    // Empty at the usual 7 points, otherwise a font-size rule added to both looks.
    QString m_sizeRule;
    // Which sheet is on show; it can differ from m_held after the pointer has left.
    bool m_heldLookShown = false;
    bool m_restoreOnLeave = true;
    QString m_heldTextStyle;
    QString m_boxedHeldTextStyle;
    QString m_normalTextStyle;
    QString m_secondNormalTextStyle;
    QString m_background;
    QString m_secondBackground;
    QString m_textColor;
    QString m_selectedColor;
    QString m_backgroundColor;
};
