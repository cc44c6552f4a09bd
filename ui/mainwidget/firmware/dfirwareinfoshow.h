#pragma once

#include <QDialog>
#include <QMap>
#include <QString>

class DFirwareInfoItem;
class QFrame;
class QVBoxLayout;
class QWidget;

// The hidden diagnostic dialog: the firmware identity and version texts of every attached keyboard, one
// row per distinct identity, read from the device library 200 ms after it opens. Read-only.
class DFirwareInfoShow : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kLoadDelayMs = 200;

    explicit DFirwareInfoShow(QWidget *parent = nullptr);

    void addFirmwareInfoItems(QMap<QString, QString> items);
    void clearFirmwareInfoItems();
    QList<DFirwareInfoItem *> rows() const;

private slots:
    void onLoadingFirmwareInfo();

private:
    void buildForm();
    void applyTheme();

    QVBoxLayout *itemsLayout = nullptr;
    QFrame *frame_26 = nullptr;
    QFrame *frame_2 = nullptr;
    QWidget *widget_4 = nullptr;
    QWidget *scrollAreaWidgetContents_2 = nullptr;
    QVBoxLayout *verticalLayout_17 = nullptr;
};
