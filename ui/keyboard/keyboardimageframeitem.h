#pragma once

#include <QPixmap>
#include <QWidget>

namespace Ui {
class keyboardImageFrameItem;
}

// The bottom layer of the keyboard picture: the model's photo from beside the program, stretched over
// the picture less its 10-pixel margin.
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPhoto(const QString &name);

    Ui::keyboardImageFrameItem *ui;
    QString m_modelId;
    QString m_photoPath;
    QPixmap m_photo;
    QPixmap m_scaledPhoto;
};
