#pragma once

#include <QPixmap>
#include <QWidget>

class QPainter;

namespace Ui {
class keyboardImageFrameItem;
}

// The bottom layer of the keyboard picture: the model's photo from beside the program, stretched over
// the picture less its 10-pixel margin. Once shown the layer is opaque: it paints what the window shows
// behind it from a picture taken once, so repainting a lit key does not repaint the window's frames
// beneath it. A layer lying exactly over it may paint that picture itself (paintBeneath) and so cover
// this layer and everything beneath it.
class keyboardImageFrameItem : public QWidget
{
    Q_OBJECT

public:
    explicit keyboardImageFrameItem(QWidget *parent = nullptr);
    ~keyboardImageFrameItem() override;

    void setHidInfo(const QString &modelId);
    void setKeyboardMode(int mode);

    // The file shown, empty when none (no photo for the model, or a refused model id).
    QString photoPath() const { return m_photoPath; }
    bool hasPhoto() const { return !m_photo.isNull(); }

    // Takes the window's frames behind the layer afresh on the next paint (after a theme change).
    void refreshBackdrop();

    // Whether the picture of the window's frames and the photo is at hand.
    bool hasBackdrop() const { return !m_composed.isNull(); }
    // Paints that picture in the dirty region of a widget with this layer's geometry, in the widget's
    // coordinates; false, painting nothing, while the picture is not at hand.
    bool paintBeneath(QPainter &painter, const QRegion &dirty);
    // That picture itself (null while not at hand), in pixels of the screen: the same image, its cache
    // key included, until it is taken again. Format_RGB32 when it is opaque.
    QImage backdropPicture() const { return m_composed.toImage(); }

signals:
    // The picture came to hand (ready) or was dropped.
    void backdropChanged(bool ready);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showPhoto(const QString &name);
    void setOpaque(bool on);
    void takeBackdrop();
    QPixmap backdrop() const;
    void drawComposed(QPainter &painter, const QRegion &dirty, const QPoint &offset) const;
    void retakeIfMoved();
    const QPixmap &scaledPhoto();

    Ui::keyboardImageFrameItem *ui;
    QString m_modelId;
    QString m_photoPath;
    QPixmap m_photo;
    QPixmap m_scaledPhoto;
    // The frames behind the layer with the photo over them, and where it was taken.
    QPixmap m_composed;
    QRect m_composedGeometry;
    bool m_takePending = false;
};
