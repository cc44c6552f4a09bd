#pragma once

#include <QWidget>

class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// One tile of the switch-type list: the type's short code with a colour swatch above its name. A click
// applies the type to the keys selected in the keyboard picture.
class DAxialTypeListShowItem : public QWidget
{
    Q_OBJECT
public:
    explicit DAxialTypeListShowItem(QWidget *parent = nullptr);

    void setAxialType(int axialTypeId);
    int axialType() const { return axialTypeId; }
    int travel() const { return travelNum; }

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void setupUi();
    void applyTheme();

    QHBoxLayout *horizontalLayout = nullptr;
    QFrame *frame = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QFrame *frame_2 = nullptr;
    QLabel *label_AxialName = nullptr;
    QLabel *label_ColorShow = nullptr;
    QFrame *frame_3 = nullptr;
    QLabel *label_AxialNameFull = nullptr;
    int axialTypeId = 0;
    int travelNum = 0;
};
