/*
 * Builds one row of two stacked labels in a bottom-lined frame, then fills them from an identity
 * and a version text. The two line getters read back what the labels show, not what was passed in.
 */
#include "ui/mainwidget/firmware/dfirwareinfoitem.h"

#include "ui/widgets/formbuilders.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

using namespace formbuilders;

DFirwareInfoItem::DFirwareInfoItem(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DFirwareInfoItem"));
    resize(400, 54);
    auto *verticalLayout = makeLayout<QVBoxLayout>(this, 6, 0, 5, 0, 0);
    QFrame *frame = make<QFrame>(this, "frame");
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    verticalLayout->addWidget(frame);
    auto *lines = makeLayout<QVBoxLayout>(frame, 3, -1, 0, -1, 3);
    label_HidInfo = make<QLabel>(frame, "label_HidInfo");
    label_DataTimeInfo = make<QLabel>(frame, "label_DataTimeInfo");
    lines->addWidget(label_HidInfo);
    lines->addWidget(label_DataTimeInfo);
    const QString labelSheet = QStringLiteral("QLabel{color:rgb(180,180,180);font:75 12pt \"Microsoft YaHei\";}");
    label_HidInfo->setStyleSheet(labelSheet);
    label_DataTimeInfo->setStyleSheet(labelSheet);
    // QLabel derives from QFrame, so a plain QFrame selector would also draw the bottom line under
    // both labels; the object name limits it to this frame.
    frame->setStyleSheet(QStringLiteral("QFrame#frame{border:none;border-bottom:1px solid rgb(50,50,50);}"));
}

void DFirwareInfoItem::setFirmwareInfo(const QString &identity, const QString &version)
{
    // Only the first dash counts: "AB-CD-1" is shown as "CD-1", and a text ending in its only dash
    // leaves the line empty.
    const int dash = identity.indexOf(QLatin1Char('-'));
    label_HidInfo->setText(dash < 0 ? identity : identity.mid(dash + 1));
    label_DataTimeInfo->setText(version);
}

QString DFirwareInfoItem::identityLine() const
{
    return label_HidInfo->text();
}

QString DFirwareInfoItem::versionLine() const
{
    return label_DataTimeInfo->text();
}
