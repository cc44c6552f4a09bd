/*
 * Draws one on-screen key by switching between two style sheets, normal and held, built from text,
 * background and size pieces. setKeySize and setKeyInfo both lead to fitText, which picks line
 * breaks and point size and restyles the key if the size rule changed. setKeyState and
 * applyThemeStyle choose the look from the held flag, while hovering is left to the sheet itself.
 * In input mode 1 the key also reports right clicks and the pointer entering or leaving.
 */
#include "softkeyboardbutcustom.h"

#include "ui/widgets/keycaption.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>

namespace {

// Room kept free at each side of a key's caption.
constexpr int kTextMargin = 2;
// The captions' size in the style sheets below, and the smallest a long name is written in.
constexpr int kCaptionPoints = 7;
constexpr int kSmallestCaptionPoints = 5;

// The colour stands at %1 twice, and a single arg() call fills both places. It is inserted inside
// rgb(), so callers pass the components as text, such as "255,0,0".
const char *heldTemplate =
    "color:rgb(%1); font: 75 7pt \"Microsoft YaHei\"; border-bottom: 1px solid rgb(%1); "
    "border-radius:3px;";
const char *boxedHeldTemplate = "color:rgb(%1); font: 75 7pt \"Microsoft YaHei\"; border: 1px solid rgb(%1); "
                                "border-radius:3px;";
const char *normalTemplate =
    "color:rgb(%1); font: 75 7pt \"Microsoft YaHei\"; border-bottom: 0px solid #7F8386; "
    "border-radius:3px;";
const char *backgroundTemplate = "background-color:rgb(%1);";

} // namespace

SoftKeyboardButCustom::SoftKeyboardButCustom(int inputMode, QWidget *parent)
    : QToolButton(parent)
    , m_inputMode(inputMode)
    , m_heldTextStyle("color:#FF3135; font: 75 7pt \"Microsoft YaHei\"; border-bottom: 1px solid #FF3135; "
                      "border-radius:3px;")
    , m_normalTextStyle("color:#c3c3c3; font: 75 7pt \"Microsoft YaHei\"; border-bottom: 0px solid #7F8386; "
                        "border-radius:3px;")
    , m_background("background-color:#4b4b4b;")
{
    m_secondNormalTextStyle = m_normalTextStyle;
    m_secondBackground = m_background;
    m_boxedHeldTextStyle = m_heldTextStyle;
    if (m_inputMode == 1) {
        m_boxedHeldTextStyle = "color:#FF3135; font: 75 7pt \"Microsoft YaHei\"; border: 1px solid #FF3135; "
                               "border-radius:3px;";
        m_secondBackground = "background-color:#1e1e1e;";
        // The key filters its own events, so eventFilter sees a press before the button handles
        // it. In other modes no filter is installed and right clicks take the button's usual path.
        installEventFilter(this);
    }
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    showNormalLook();
}

void SoftKeyboardButCustom::setKeySize(int w, int h)
{
    m_width = w;
    m_height = h;
    setFixedSize(w, h);
    // A place of the key matrix the model leaves empty has no size: the keyboard focus would vanish there.
    setFocusPolicy(w > 0 && h > 0 ? Qt::TabFocus : Qt::NoFocus);
    // The room for the caption has changed, so the line break and point size are worked out again.
    fitText();
}

// Keeps the caption as given for getKeyChar and the right-click signal, and writes a separate text
// on the key. For the codes listed below that text replaces the caption; for others it is the
// caption itself.
void SoftKeyboardButCustom::setKeyInfo(int keyDec, const QString &caption)
{
    m_keyCode = keyDec;
    m_caption = caption;
    QString shown = caption;
    switch (keyDec) {
    case 145:
        shown = QObject::tr("Chinese");
        break;
    case 144:
        shown = QObject::tr("Korean/English");
        break;
    case 137:
        shown = QObject::tr("K14");
        break;
    case 100:
        shown = QObject::tr("K45");
        break;
    case 135:
        shown = QObject::tr("K56");
        break;
    case 139:
        shown = QObject::tr("K131");
        break;
    case 138:
        shown = QObject::tr("K132");
        break;
    case 136:
        shown = QObject::tr("K133");
        break;
    case 226:
    case 230:
        shown = QStringLiteral("Alt");
        break;
    default:
        break;
    }
    m_shownText = shown;
    fitText();
}

QString SoftKeyboardButCustom::fittedText(const QString &text, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    // Long names ("Korean/English" and its translations) go on two lines, broken after a slash or at
    // the blank nearest the middle.
    int best = -1;
    // The first and last characters are left out, so neither line can end up empty.
    for (int i = 1; i < text.size() - 1; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('/') && c != QLatin1Char(' '))
            continue;
        // The strict comparison keeps the earlier of two equally near breaks.
        if (best < 0 || qAbs(i - text.size() / 2) < qAbs(best - text.size() / 2))
            best = i;
    }
    // A single long word has nowhere to break; it comes back whole and fitText tries a smaller
    // size.
    if (best < 0)
        return text;
    const bool slash = text.at(best) == QLatin1Char('/');
    // A slash stays at the end of the first line, while a blank is dropped. "Korean/English" has
    // its slash at 6, near the middle at 7, and becomes "Korean/" above "English"; "Left Alt"
    // becomes "Left" above "Alt".
    return text.left(best + (slash ? 1 : 0)) + QLatin1Char('\n') + text.mid(best + 1);
}

bool SoftKeyboardButCustom::textFits(const QString &text, const QFontMetrics &metrics, int width, int height)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The full line height counts for each line: two lines of a font 12 pixels high need 24
    // pixels.
    if (lines.size() * metrics.height() > height)
        return false;
    for (QString line : lines) {
        // A doubled ampersand is measured as the one character a button shows for it. The loop
        // holds a copy of each line, so the caller's text is unchanged.
        if (metrics.horizontalAdvance(line.replace(QStringLiteral("&&"), QStringLiteral("&"))) > width)
            return false;
    }
    return true;
}

// Tries 7, 6 and 5 points in turn and stops at the first where the text, broken if need be, fits
// the key. Since it runs after a change of either size or caption, the two setters can be called
// in any order; without a caption there is nothing to fit.
void SoftKeyboardButCustom::fitText()
{
    if (m_shownText.isEmpty())
        return;
    // Has the style sheet applied to the widget first, so that font() below returns the sheet's
    // family and weight.
    ensurePolished();
    // Before setKeySize has given a size, the widget's current one is used. A key 40 wide leaves
    // 36 pixels for text.
    const int roomWidth = (m_width > 0 ? m_width : width()) - 2 * kTextMargin;
    const int roomHeight = m_height > 0 ? m_height : height();
    QFont font = this->font();
    QString text;
    int points = kCaptionPoints;
    for (; points >= kSmallestCaptionPoints; --points) {
        // The font may still carry the size of an earlier fit; each try sets its own, so a shorter
        // caption can grow back to 7 points.
        font.setPointSize(points);
        text = fittedText(m_shownText, QFontMetrics(font), roomWidth);
        if (textFits(text, QFontMetrics(font), roomWidth, roomHeight))
            break;
    }
    // When not even 5 points fits, the loop ends at 4; the text then keeps the line break found
    // for 5 points and is written at that size.
    points = qMax(points, kSmallestCaptionPoints);
    setText(keycaption::buttonText(text));
    // A name too long even on two lines is written smaller rather than cut.
    const QString sizeRule = points == kCaptionPoints ? QString() : QStringLiteral("font-size:%1pt;").arg(points);
    // Setting a style sheet is costly, so it is done again only for a new size. The look on show
    // is kept, which can be the held one even while m_held is false.
    if (sizeRule != m_sizeRule) {
        m_sizeRule = sizeRule;
        if (m_heldLookShown)
            showHeldLook();
        else
            showNormalLook();
    }
}

void SoftKeyboardButCustom::showHeldLook()
{
    m_heldLookShown = true;
    // The size rule comes last so that it overrides the 7pt in the font shorthand before it.
    showSheet(QStringLiteral("QToolButton{%1}").arg(m_heldTextStyle + m_background + m_sizeRule));
}

void SoftKeyboardButCustom::showNormalLook()
{
    m_heldLookShown = false;
    // The pointer on the key shows the held look through the sheet's own hover rule: a pointer crossing
    // the keyboard restyles no key.
    showSheet(QStringLiteral("QToolButton{%1}QToolButton:hover{%2}")
                  .arg(m_normalTextStyle + m_background + m_sizeRule, m_heldTextStyle + m_sizeRule));
}

// Skips a sheet that is already set, because Qt restyles the widget on each setStyleSheet call.
void SoftKeyboardButCustom::showSheet(const QString &sheet)
{
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

void SoftKeyboardButCustom::setKeyState(int state)
{
    // Any state other than 1 counts as normal.
    m_held = state == 1;
    if (m_held)
        showHeldLook();
    else
        showNormalLook();
}

void SoftKeyboardButCustom::setRestoreOnLeave(bool restore)
{
    m_restoreOnLeave = restore;
}

// Rebuilds the style pieces from colour components given as text, then shows the look again so the
// new colours appear at once. The size rule is left alone, as the colours do not affect the fit.
void SoftKeyboardButCustom::applyThemeStyle(const QString &textColor, const QString &selectedColor,
                                            const QString &backgroundColor)
{
    m_heldTextStyle = QString(heldTemplate).arg(selectedColor);
    m_boxedHeldTextStyle = QString(boxedHeldTemplate).arg(selectedColor);
    m_normalTextStyle = QString(normalTemplate).arg(textColor);
    m_secondNormalTextStyle = m_normalTextStyle;
    m_background = QString(backgroundTemplate).arg(backgroundColor);
    m_secondBackground = m_background;
    if (m_held)
        showHeldLook();
    else
        showNormalLook();
    m_textColor = textColor;
    m_selectedColor = selectedColor;
    m_backgroundColor = backgroundColor;
}

bool SoftKeyboardButCustom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        // Sends the caption as given, not the text that may have replaced it on the key. Returning
        // true ends the event here, so the button itself never sees the right press.
        emit sigButtonMouseRightKeyClicked(m_keyCode, m_caption);
        return true;
    }
    return QToolButton::eventFilter(watched, event);
}

void SoftKeyboardButCustom::enterEvent(QEvent *event)
{
    m_hovered = true;
    if (m_inputMode == 1)
        emit sigCustomButMouseEnter();
    QToolButton::enterEvent(event);
}

void SoftKeyboardButCustom::leaveEvent(QEvent *event)
{
    m_hovered = false;
    // A key that does not go back when left keeps the look the pointer gave it.
    if (!m_restoreOnLeave)
        showHeldLook();
    if (m_inputMode == 1)
        emit sigCustomButMouseLeave();
    QToolButton::leaveEvent(event);
}
