/*
 * Shows a small frameless window with one slider that edits the outer two stroke points of a DKS
 * record. The caller hands the record in through setSeniorKeyInfo() before the user can change it;
 * the view works on its own copy. Dragging only refreshes the number beside the slider, and
 * letting go writes the copy to the XML store. A successful write is announced by a signal, while
 * a failed one is reported together with a way back to the earlier record.
 */
#include "ui/mainwidget/seniorKeys/dstrokeconfigview.h"

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "ui/mainwidget/devicePage/dstoresavefailure.h"
#include "ui/mainwidget/seniorKeys/seniorkeyrecord.h"
#include "ui/widgets/descapecloses.h"
#include "ui/widgets/dwindowheading.h"
#include "ui/widgets/editorstyle.h"
#include "ui/widgets/formbuilders.h"
#include "ui/widgets/myslider.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtDebug>

using namespace formbuilders;

namespace {
QFrame *plainFrame(QWidget *parent, const char *name)
{
    QFrame *frame = make<QFrame>(parent, name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}
} // namespace

// setupUi() has to run before anything that touches the children. The translucent window paints no
// background of its own, so frame_Bg666 supplies the visible panel.
DStrokeConfigView::DStrokeConfigView(QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool)
{
    setupUi();
    // Closing destroys the view, so a pointer kept to it is invalid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    DEscapeCloses::install(this, pushButton_Close);
    // Overrides the size given by setupUi().
    setFixedSize(500, 150);
    DWindowHeading::set(this, label, QObject::tr("Trigger points for DKS actions"));
    // Slider steps are tenths of a millimetre, so 1 to 30 covers 0.1 to 3.0 mm. Range and start
    // value are set before the connections, so they run no slot of this view.
    horizontalSlider_StrokeView->setMaximum(kMaxStroke);
    horizontalSlider_StrokeView->setMinimum(kMinStroke);
    horizontalSlider_StrokeView->setValue(kMinStroke);
    connect(horizontalSlider_StrokeView, &QSlider::valueChanged, this, &DStrokeConfigView::onSliderStrokeViewValue);
    connect(horizontalSlider_StrokeView, &QSlider::sliderReleased, this,
            &DStrokeConfigView::onSliderStrokeViewReleased);
    connect(horizontalSlider_StrokeView, &QSlider::sliderPressed, this, &DStrokeConfigView::onSliderStrokeViewPressed);
    label_StrokeView->setText(QStringLiteral("1.0mm"));
    applyTheme();
}

// Nests the title bar and the body in frame_Bg666, which fills the window.
void DStrokeConfigView::setupUi()
{
    setObjectName(QStringLiteral("DStrokeConfigView"));
    resize(448, 151);
    auto *outer = makeLayout<QVBoxLayout>(this, 0);
    frame_Bg666 = plainFrame(this, "frame_Bg666");
    outer->addWidget(frame_Bg666);
    auto *panel = makeLayout<QVBoxLayout>(frame_Bg666, 0);

    frame_Title = plainFrame(frame_Bg666, "frame_Title");
    frame_Title->setFixedHeight(30);
    auto *title = makeLayout<QHBoxLayout>(frame_Title, 6, 35, 3, 12, 3);
    // The spacers take up the free width and push the close button to the right end.
    title->addItem(horizontalSpacer());
    title->addItem(horizontalSpacer());
    pushButton_Close = make<QPushButton>(frame_Title, "pushButton_Close");
    pushButton_Close->setFixedSize(20, 20);
    pushButton_Close->setStyleSheet(QLatin1String(editorstyle::kCloseButtonSheet));
    title->addWidget(pushButton_Close);
    panel->addWidget(frame_Title);

    QFrame *body = plainFrame(frame_Bg666, "frame_2");
    auto *bodyLayout = makeLayout<QVBoxLayout>(body, 0, -1, 0, -1, -1);
    QFrame *textRow = plainFrame(body, "frame");
    auto *textLayout = makeLayout<QHBoxLayout>(textRow, 6, -1, 0, -1, 0);
    label = make<QLabel>(textRow, "label");
    label->setWordWrap(true);
    label->setText(QCoreApplication::translate("DStrokeConfigView", "Trigger points for DKS actions"));
    textLayout->addWidget(label);
    bodyLayout->addWidget(textRow);
    QFrame *sliderRow = plainFrame(body, "frame_3");
    auto *sliderLayout = makeLayout<QHBoxLayout>(sliderRow, 6, -1, 3, 3, 3);
    horizontalSlider_StrokeView = make<MySlider>(sliderRow, "horizontalSlider_StrokeView");
    horizontalSlider_StrokeView->setOrientation(Qt::Horizontal);
    label_StrokeView = make<QLabel>(sliderRow, "label_StrokeView");
    label_StrokeView->setFixedWidth(55);
    label_StrokeView->setText(QStringLiteral("4.0mm"));
    sliderLayout->addWidget(horizontalSlider_StrokeView);
    sliderLayout->addWidget(label_StrokeView);
    bodyLayout->addWidget(sliderRow);
    panel->addWidget(body);
    // Connects on_pushButton_Close_clicked() by matching its name with the object name
    // pushButton_Close, so it must run once the children exist. Renaming either side breaks the
    // link, and a second connect() by hand would run the slot twice.
    QMetaObject::connectSlotsByName(this);
}

// Called from the constructor only, so an open view keeps the theme it was created with.
void DStrokeConfigView::applyTheme()
{
    DDataManager *data = DDataManager::instance();
    const themeColorInfo t = data->getThemeColorInfo();
    setStyleSheet(QStringLiteral("QLabel{color:rgb(%1);}").arg(t.TextDefaultColor));
    frame_Title->setStyleSheet(editorstyle::titleSheet(t));
    frame_Bg666->setStyleSheet(editorstyle::panelSheet(t, QStringLiteral("frame_Bg666")));
    // The sub-page is the stretch from the start of the groove to the handle, so the accent colour
    // shows how far the value has gone.
    horizontalSlider_StrokeView->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal{height:6px;border:none;border-radius:3px;background:%1;}"
                       "QSlider::handle:horizontal{width:16px;height:16px;margin:-5px 0px -5px 0px;"
                       "border-image:url(:/images/DKS/slider.png);}"
                       "QSlider::sub-page:horizontal{border-radius:3px;background:%2;}")
            .arg(DThemeColor::css(t.DeviceBorderColor), DThemeColor::css(t.TextCheckedColor)));
    QFont font = data->getThemeFont(1);
    font.setPointSize(12);
    label->setFont(font);
    label_StrokeView->setFont(font);
}

// Loads a record without storing anything, as setValue() does not emit sliderReleased. The label
// is written directly as well, because setValue() emits nothing when the slider already stands at
// that value. A stroke[0] of 15 reads "1.5mm".
void DStrokeConfigView::setSeniorKeyInfo(seniorKeyInfoItem record)
{
    m_record = record;
    horizontalSlider_StrokeView->setValue(record.stroke[0]);
    label_StrokeView->setText(seniorKeyRecord::strokeText(record.stroke[0]));
}

// Runs at each step of a drag, so it only updates the text and leaves the file alone.
void DStrokeConfigView::onSliderStrokeViewValue(int Value)
{
    label_StrokeView->setText(seniorKeyRecord::strokeText(Value));
}

void DStrokeConfigView::onSliderStrokeViewReleased()
{
    const int v = horizontalSlider_StrokeView->value();
    // Copied before the change, so that a failed write can be undone.
    const seniorKeyInfoItem stored = m_record;
    // First and last point move together and the middle two stay: with the slider at 12,
    // {15,30,30,15} becomes {12,30,30,12}.
    m_record.stroke[0] = v;
    m_record.stroke[3] = v;
    char path[256] = {};
    DDataManager::instance()->getSeniorKeyXmlPath(path, sizeof path);
    if (!CTovrelXML_SeniorKey_ModifyInfoItem(path, m_record.type, m_record)) {
        // The first callback holds its own copy of the earlier record and puts record, slider and
        // label back; the second passes the message on as a signal. Both use this, so the view has
        // to be alive when they run. The return keeps the change signal from going out.
        DStoreSaveFailure::report(QStringLiteral("[SeniorKeys] the DKS trigger points of advanced key %1").arg(m_record.id),
                                  [this, stored] { setSeniorKeyInfo(stored); },
                                  [this](const QString &text) { emit sigStoreSaveFailed(text); });
        return;
    }
    emit sigTheDKSStrokeStuChanged();
}

// A press needs no work: the release reads the value, and m_record still holds the record from
// before the drag.
void DStrokeConfigView::onSliderStrokeViewPressed() {}

// The signal goes out before close(), while the view is certain to exist for its listeners.
// closeEvent() does not send it.
void DStrokeConfigView::on_pushButton_Close_clicked()
{
    emit sigTheStrokeConfigViewClose();
    close();
}

void DStrokeConfigView::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
}
