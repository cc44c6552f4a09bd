#pragma once

#include "ui/mainwidget/firmware/dfirmwareupgraderunner.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QMessageBox;
class QWidget;

// The write into a keyboard that waited in its firmware upgrade mode, started by the user's Yes in a box:
// no firmware dialog has a row for it, so its progress and its result are told in boxes, with the texts
// the dialog tells them in. The firmware side opens the boxes (above its dialog while that is open).
class DFirmwareWriteBoxes : public QObject
{
    Q_OBJECT
public:
    using OpenBox = std::function<void(QMessageBox *box)>;
    using Parent = std::function<QWidget *()>;

    DFirmwareWriteBoxes(Parent parent, OpenBox openBox, QObject *owner = nullptr);

    // The user confirmed the write into `keyboardName`: its progress box opens.
    void begin(const QString &keyboardName);
    // The write did not start after all (logged by the runner); nothing is left to tell.
    void drop();
    // Between begin() and the write's result.
    bool isTelling() const { return !m_keyboard.isEmpty(); }

    void progress(int total, int done);
    void succeeded();
    void failed(DFirmwareUpgradeRunner::Failure why);

    // The text of the progress box, and of the result told for `why` (None: success).
    static QString progressText(const QString &keyboardName, int percent);
    static QString resultText(const QString &keyboardName, DFirmwareUpgradeRunner::Failure why);

private:
    void finish(DFirmwareUpgradeRunner::Failure why);

    Parent m_parent;
    OpenBox m_openBox;
    QString m_keyboard;
    int m_percent = 0;
    QPointer<QMessageBox> m_progress;
};
