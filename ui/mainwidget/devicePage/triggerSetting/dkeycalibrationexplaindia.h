#pragma once

#include <QWidget>

class DKeyCalibrationExplainDiaForm;

// The small text panel that explains one control of the trigger page inside an arrow pop-up. The type
// chooses the explanation: 0 single-key calibration, 1 quick trigger, 2 the travel display, 3 all-keys
// calibration, 4 calibration of chosen keys.
class DKeyCalibrationExplainDia : public QWidget
{
    Q_OBJECT
public:
    explicit DKeyCalibrationExplainDia(int type, QWidget *parent = nullptr);
    ~DKeyCalibrationExplainDia() override;

    // The text the panel shows, for tests and tools.
    QString shownText() const;

private:
    DKeyCalibrationExplainDiaForm *ui;
};
