#pragma once

#include <QWidget>

class QLabel;
class QStackedWidget;

// The explanation panel shown in an arrow pop-up while the mouse rests on a question-mark button:
// type 1 the two key-input modes, 2 the three advanced-key types, 6 the four SnapTap modes.
class DSeniorKeysRecordExplainDia : public QWidget
{
    Q_OBJECT
public:
    enum ExplainType { KeyInputModes = 1, SeniorKeyTypes = 2, Empty = 3, SnapTapModes = 6 };

    explicit DSeniorKeysRecordExplainDia(int explainType, QWidget *parent = nullptr);

    // Read by tests.
    QStackedWidget *stackedWidget = nullptr;
    QWidget *page_Explain01 = nullptr;
    QWidget *page_Explain02 = nullptr;
    QWidget *page_Explain03 = nullptr;
    QWidget *page_Explain06 = nullptr;
    QWidget *page_Explain07 = nullptr;
    QWidget *page_Explain08 = nullptr;
    QLabel *label_KeyRecordExplain = nullptr;
    QLabel *label_DksMtTglExplain = nullptr;
    QLabel *label_SnapTapModleExplain = nullptr;

private:
    void setupUi();
    void showExplanation(int explainType);
    void applyTheme();
};
