#pragma once

#include <QWidget>

class QLabel;

// One centred line of explanation, the usual content of an arrow pop-up.
class DToolTipExplain : public QWidget
{
    Q_OBJECT
public:
    explicit DToolTipExplain(QWidget *parent = nullptr);

    void setText(QString text);
    void applyThemeStyle(int r, int g, int b);
    // The text colour of the theme in use.
    void applyThemeTextColour();

private:
    QLabel *m_label = nullptr;
};
