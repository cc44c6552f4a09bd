#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// One keyboard's line in the firmware information dialog: its identity text over its version text.
class DFirwareInfoItem : public QWidget
{
    Q_OBJECT
public:
    explicit DFirwareInfoItem(QWidget *parent = nullptr);

    // The upper line shows the identity from just after its first "-" (the whole text without one).
    void setFirmwareInfo(const QString &identity, const QString &version);
    QString identityLine() const;
    QString versionLine() const;

private:
    QLabel *label_HidInfo = nullptr;
    QLabel *label_DataTimeInfo = nullptr;
};
