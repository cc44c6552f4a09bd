#pragma once

#include "tovrelxml.h"

#include <QWidget>

class MySlider;
class QFrame;
class QLabel;
class QPushButton;

// The pop-up that sets the first and last stroke point of a DKS key to one value, 0.1 to 3.0 mm. It
// stores the record itself each time the slider is let go and announces a stored change.
class DStrokeConfigView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMinStroke = 1;
    static constexpr int kMaxStroke = 30;

    explicit DStrokeConfigView(QWidget *parent = nullptr);

    void setSeniorKeyInfo(seniorKeyInfoItem record);
    seniorKeyInfoItem getSeniorKeyInfo() const { return m_record; }

    // Read by tests.
    MySlider *slider() const { return horizontalSlider_StrokeView; }
    QLabel *valueLabel() const { return label_StrokeView; }
    QPushButton *closeButton() const { return pushButton_Close; }

signals:
    void sigTheStrokeConfigViewClose();
    void sigTheDKSStrokeStuChanged();
    // The trigger points could not be saved; the view shows the stored ones again.
    void sigStoreSaveFailed(const QString &text);

private slots:
    void onSliderStrokeViewValue(int Value);
    void onSliderStrokeViewReleased();
    void onSliderStrokeViewPressed();
    void on_pushButton_Close_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setupUi();
    void applyTheme();

    QFrame *frame_Bg666 = nullptr;
    QFrame *frame_Title = nullptr;
    QPushButton *pushButton_Close = nullptr;
    QLabel *label = nullptr;
    MySlider *horizontalSlider_StrokeView = nullptr;
    QLabel *label_StrokeView = nullptr;
    seniorKeyInfoItem m_record{};
};
