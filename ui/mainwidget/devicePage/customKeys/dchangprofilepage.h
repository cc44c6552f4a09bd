#pragma once

#include "ui/mainwidget/devicePage/customKeys/dkeyfunctionsubpage.h"

#include <QMap>

class QComboBox;
class QLabel;

// The "Switch Profile" function: the key switches to a profile of the current profile file, chosen in a
// list and stored at once.
class DChangProfilePage : public DKeyFunctionSubPage
{
    Q_OBJECT
public:
    explicit DChangProfilePage(QWidget *parent = nullptr);

    void retranslate() override;
    void loadKeyFunction() override;

    QComboBox *profileBox() const { return m_profiles; }

private slots:
    void on_comboBox_Profile_currentIndexChanged(int index);

private:
    QLabel *m_title = nullptr;
    QComboBox *m_profiles = nullptr;
    QMap<int, QString> m_profileNameMap;
};
