#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

class hidDeviceJoinFrame;
class QWidget;

// Keeps the keyboard picture as large as the room it is shown in allows: whenever the room changes size,
// or another picture is shown, the largest zoom step whose picture fits whole is chosen. A picture cut by
// the rows below it hides keys the user may need.
class DPictureZoomFit : public QObject
{
    Q_OBJECT
public:
    static constexpr float SmallestZoom = 1.0f;
    static constexpr float LargestZoom = 1.4f;
    static constexpr float ZoomStep = 0.1f;

    DPictureZoomFit(QWidget *room, QObject *parent = nullptr);

    void setPicture(hidDeviceJoinFrame *picture);
    // The largest zoom step at which the picture fits into the room; the smallest step when none does.
    static float fittingZoom(const hidDeviceJoinFrame &picture, const QSize &room);

signals:
    void zoomChosen(float factor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit(bool newPicture);

    QWidget *m_room;
    QPointer<hidDeviceJoinFrame> m_picture;
};
