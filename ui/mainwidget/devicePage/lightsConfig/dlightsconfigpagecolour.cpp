// The lighting page's colour editing: the top and bottom colour, the colour area with its darkening knob,
// the swatches and the typed red, green and blue, plus the page's event filter and its hover tip.

#include "ui/mainwidget/devicePage/lightsConfig/dlightsconfigpage.h"

#include "ui/mainwidget/devicePage/lightsConfig/dlightsconfigpageform.h"
#include "ui/mainwidget/devicePage/lightsConfig/svcolorarea.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/dtooltipexplain.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace {
// Entry k is the colour of ui->swatches[k], so the order here is the order on screen, five to a
// row. The text form serves twice: buildColorSwatches pastes it into rgb() of a style sheet, and
// colourOfText parses it on a click. The swatch loops run to 20, so the table, the form's array
// and those loops must change together.
const char *const kSwatchColours[20] = {"255,0,0",     "255,85,0",    "255,170,0", "255,255,0",   "170,255,170",
                                        "85,255,85",   "0,255,0",     "0,255,85",  "0,255,170",   "0,255,255",
                                        "0,170,255",   "0,85,255",    "0,0,255",   "85,0,255",    "170,0,255",
                                        "255,0,255",   "255,85,255",  "255,170,255", "0,0,0",     "255,255,255"};

// Turns "255,85,0" into QColor(255, 85, 0). Text with fewer than three parts gives black, a part
// that is no number counts as 0 because toInt then returns 0, and 300 is cut to 255.
QColor colourOfText(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() < 3)
        return QColor(0, 0, 0);
    return QColor(qBound(0, parts.at(0).toInt(), 255), qBound(0, parts.at(1).toInt(), 255),
                  qBound(0, parts.at(2).toInt(), 255));
}
// A typed colour: invalid when a component lies outside 0 .. 255, which the page shows as black.
QColor typedColour(int r, int g, int b)
{
    const auto inRange = [](int v) { return v >= 0 && v <= 255; };
    return inRange(r) && inRange(g) && inRange(b) ? QColor(r, g, b) : QColor();
}
} // namespace

// Must have run before a swatch can be clicked: eventFilter reads m_swatchColours by the swatch's
// index. The list is emptied first, so another call, for instance after m_highlightColour changed,
// rebuilds it instead of growing it past 20.
void DLightsConfigPage::buildColorSwatches()
{
    m_swatchColours.clear();
    for (int k = 0; k < 20; ++k) {
        m_swatchColours << QLatin1String(kSwatchColours[k]);
        ui->swatches[k]->setStyleSheet(
            QStringLiteral("QLabel{\tbackground-color: rgb(%1);\tborder-radius: 7px;}"
                           "QLabel:hover{\tborder: 2px solid rgb(%2);\tborder-radius: 7px;}")
                .arg(m_swatchColours.at(k), m_highlightColour));
    }
}

void DLightsConfigPage::setPreviewColour(const QColor &colour)
{
    ui->label_ColorShow->setStyleSheet(QStringLiteral("QLabel{\tbackground-color: rgb(%1, %2, %3);\tborder-radius: 4px;}")
                                           .arg(colour.red())
                                           .arg(colour.green())
                                           .arg(colour.blue()));
}

// %4 is the plain border and %5 the highlight used for hover, pressed and checked. The chained arg
// calls fill the lowest number left, so their order must follow red, green, blue and then the two
// borders.
void DLightsConfigPage::setColourButton(bool top, const QColor &colour)
{
    QPushButton *button = top ? ui->pushButton_TopColor : ui->pushButton_BottomColor;
    button->setStyleSheet(QStringLiteral("QPushButton{\tbackground-color: rgb(%1, %2, %3);\tborder: 2px solid rgb(%4);"
                                         "\tborder-radius: 7px;}"
                                         "QPushButton:hover{\tborder: 2px solid rgb(%5);}"
                                         "QPushButton:pressed{\tborder: 2px solid rgb(%5);}"
                                         "QPushButton::unchecked{\tborder: 2px solid rgb(%4);\tborder-radius: 7px;}"
                                         "QPushButton::checked{\tborder: 2px solid rgb(%5);\tborder-radius: 7px;}")
                              .arg(colour.red())
                              .arg(colour.green())
                              .arg(colour.blue())
                              .arg(m_borderColour, m_highlightColour));
}

void DLightsConfigPage::showPickedColourInEdits()
{
    const QSignalBlocker r(ui->lineEdit_R);
    const QSignalBlocker g(ui->lineEdit_G);
    const QSignalBlocker b(ui->lineEdit_B);
    ui->lineEdit_R->setText(QString::number(m_pickedR));
    ui->lineEdit_G->setText(QString::number(m_pickedG));
    ui->lineEdit_B->setText(QString::number(m_pickedB));
}

// Shows a colour and notes it in m_pending, but stores nothing and leaves m_picked alone; a caller
// that wants the change kept calls saveAndSendLightConfig afterwards.
void DLightsConfigPage::showColour(const QColor &colour)
{
    // The edits show it without reporting back: a text set here is no typing.
    {
        const QSignalBlocker r(ui->lineEdit_R);
        const QSignalBlocker g(ui->lineEdit_G);
        const QSignalBlocker b(ui->lineEdit_B);
        ui->lineEdit_R->setText(QString::number(colour.red()));
        ui->lineEdit_G->setText(QString::number(colour.green()));
        ui->lineEdit_B->setText(QString::number(colour.blue()));
    }
    setPreviewColour(colour);
    const bool top = ui->pushButton_TopColor->isChecked();
    setColourButton(top, colour);
    // m_pending holds the top colour in 0 to 2 and the bottom colour in 3 to 5. With the bottom
    // button checked, the colour 10, 20, 30 lands in m_pending[3], [4] and [5]. An unchecked top
    // button counts as bottom.
    const int half = top ? 0 : 3;
    m_pending[half] = colour.red();
    m_pending[half + 1] = colour.green();
    m_pending[half + 2] = colour.blue();
}

// Index 0 is the top colour, any other index the bottom one. The values come from the current
// record m_current, not from m_pending, and become the base that onMoveingStatus darkens.
void DLightsConfigPage::onCurIndexChanged_LightTopOrBottomColor(int selIndex)
{
    if (selIndex == 0) {
        m_pickedR = m_current.colorR1;
        m_pickedG = m_current.colorG1;
        m_pickedB = m_current.colorB1;
    } else {
        m_pickedR = m_current.colorR2;
        m_pickedG = m_current.colorG2;
        m_pickedB = m_current.colorB2;
    }
    showPickedColourInEdits();
    setPreviewColour(QColor(qBound(0, m_pickedR, 255), qBound(0, m_pickedG, 255), qBound(0, m_pickedB, 255)));
    m_colorArea->resetRotateValue();
}

void DLightsConfigPage::onSVColorAreaMouseIsPress(bool isMousePress)
{
    // While this flag is set, onColorItemSelcSignal leaves the picked base colour as it is. Press
    // and release both end in a save.
    m_colorAreaPressed = isMousePress;
    saveAndSendLightConfig(0);
}

// Makes the colour the new base for darkening and shows it without saving; the save comes with
// onSVColorAreaMouseIsPress.
void DLightsConfigPage::onGetRGB(int r, int g, int b)
{
    m_pickedR = r;
    m_pickedG = g;
    m_pickedB = b;
    showColour(QColor(r, g, b));
}

void DLightsConfigPage::onMoveingStatus(int valueRotate, int degRotate)
{
    Q_UNUSED(degRotate)
    if (valueRotate == 0)
        return;
    // A turn of 50 gives int(127.5) = 127 and a turn of 100 gives 0. A turn of 0 has already
    // returned above and leaves the colour as shown.
    const int value = int((100 - valueRotate) * 2.55);
    const QColor picked(qBound(0, m_pickedR, 255), qBound(0, m_pickedG, 255), qBound(0, m_pickedB, 255));
    // Works from the picked colour rather than the one on show, so repeated turns do not add up.
    // Hue and saturation stay while the HSV value is replaced. A grey has hue -1, which fromHsv
    // accepts.
    showColour(QColor::fromHsv(picked.hsvHue(), picked.hsvSaturation(), qBound(0, value, 255)));
}

// Swatch clicks and typed values both end here: the colour is shown first, which fills m_pending,
// and then saved and sent.
void DLightsConfigPage::onColorItemSelcSignal(QColor colour)
{
    // An invalid colour (a negative typed value) reads as black.
    const QColor shown = colour.isValid() ? colour : QColor(0, 0, 0);
    if (!m_colorAreaPressed) {
        m_pickedR = shown.red();
        m_pickedG = shown.green();
        m_pickedB = shown.blue();
    }
    showColour(shown);
    saveAndSendLightConfig(0);
}

void DLightsConfigPage::applySwatchColour(const QString &colourText)
{
    m_colorArea->resetRotateValue();
    onColorItemSelcSignal(colourOfText(colourText));
}

// Ignores text that did not come from the user's typing, recognised by the edit having the focus.
// Empty text reads as 0. A value such as 300 is refused before anything is shown or saved.
void DLightsConfigPage::typedComponent(QLineEdit *edit, const QString &text, int component)
{
    if (!edit->hasFocus())
        return;
    const int value = text.toInt();
    if (value >= 256) {
        // Without the blocker, putting the old text back would call this method again from within
        // itself.
        const QSignalBlocker blocker(edit);
        edit->setText(QString::number(m_lastComponent));
        return;
    }
    m_lastComponent = value;
    switch (component) {
    case 0:
        applyTypedRed(value);
        break;
    case 1:
        applyTypedGreen(value);
        break;
    default:
        applyTypedBlue(value);
        break;
    }
}

void DLightsConfigPage::on_lineEdit_R_textChanged(QString text)
{
    typedComponent(ui->lineEdit_R, text, 0);
}

void DLightsConfigPage::on_lineEdit_G_textChanged(QString text)
{
    typedComponent(ui->lineEdit_G, text, 1);
}

void DLightsConfigPage::on_lineEdit_B_textChanged(QString text)
{
    typedComponent(ui->lineEdit_B, text, 2);
}

// The other two components are read from the edits, so what is on screen decides the colour.
// showColour then rewrites the edits, which turns a typed "07" into "7".
void DLightsConfigPage::applyTypedRed(int value)
{
    onColorItemSelcSignal(typedColour(value, ui->lineEdit_G->text().toInt(), ui->lineEdit_B->text().toInt()));
}

void DLightsConfigPage::applyTypedGreen(int value)
{
    onColorItemSelcSignal(typedColour(ui->lineEdit_R->text().toInt(), value, ui->lineEdit_B->text().toInt()));
}

void DLightsConfigPage::applyTypedBlue(int value)
{
    onColorItemSelcSignal(typedColour(ui->lineEdit_R->text().toInt(), ui->lineEdit_G->text().toInt(), value));
}

void DLightsConfigPage::onInstallEventFilterOpen()
{
    for (QLabel *swatch : ui->swatches)
        swatch->installEventFilter(this);
    ui->toolButton_LightSelectTypeChanged->installEventFilter(this);
}

// The base class call returns false, so swatches and the effect button still get their events
// after the page has reacted to them.
bool DLightsConfigPage::eventFilter(QObject *watched, QEvent *event)
{
    for (int k = 0; k < 20; ++k) {
        if (watched != ui->swatches[k])
            continue;
        if (event->type() == QEvent::MouseButtonPress)
            applySwatchColour(m_swatchColours.at(k));
        return QObject::eventFilter(watched, event);
    }
    if (watched == ui->toolButton_LightSelectTypeChanged) {
        if (event->type() == QEvent::Enter)
            showEffectTip(900);
        else if (event->type() == QEvent::Leave)
            m_effectTip.hide();
        return QObject::eventFilter(watched, event);
    }
    // Any other watched object has its events swallowed here, so a widget newly given this filter
    // needs its own branch above.
    return true;
}

void DLightsConfigPage::showEffectTip(int width)
{
    Q_UNUSED(width)
    ArrowWidget *popup = m_effectTip.get([] {
        auto *tip = new DToolTipExplain;
        tip->applyThemeTextColour();
        tip->setText(QObject::tr("Keyboard/Ambient"));
        auto *made = new ArrowWidget(ArrowWidget::ArrowDown);
        // Some languages say it at greater length than the balloon's usual width holds.
        constexpr int kBalloonFrame = 2 * 15 + 2 * 8;
        // The style has to be applied before the size is asked for, or sizeHint would measure with
        // the wrong font.
        tip->ensurePolished();
        // The frame adds 46 to the text's width: text up to 214 wide fits the usual 260, and text
        // 300 wide makes the balloon 346.
        made->setPopupSize(qMax(260, tip->sizeHint().width() + kBalloonFrame), 70);
        made->setArrowOffset(30);
        made->setContentWidget(tip);
        return made;
    });
    QToolButton *button = ui->toolButton_LightSelectTypeChanged;
    // Screen coordinates of the middle of the button, 4 pixels above its top edge.
    popup->pointAt(button->mapToGlobal(QPoint(button->width() / 2, -4)));
    popup->show();
}

void DLightsConfigPage::onScrollSheetSet()
{
    // Replaces the whole sheet that setupUi gave this widget; nothing of the earlier one remains.
    ui->widget_4->setStyleSheet(m_scrollSheet);
}
