#pragma once

#include "platform/hotplug/hotplugmonitor.h"
#include "testenvironment.h"
#include "ui/mainwidget/dmainwidget.h"
#include "virtualkeyboardprocess.h"

#include <QDebug>
#include <QDialog>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QTest>
#include <cstdio>

namespace tovrel::test {

// Stands in for every editor dialog the main window opens: it carries each editor's close signal and the
// calls the window makes on them, and records those calls.
class StandInEditor : public QDialog
{
    Q_OBJECT
public:
    explicit StandInEditor(QWidget *parent)
        : QDialog(parent, Qt::FramelessWindowHint | Qt::Tool)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setAttribute(Qt::WA_TranslucentBackground);
        resize(400, 300);
    }

    Q_INVOKABLE void setXmlPath(const char *path) { xmlPath = QString::fromLocal8Bit(path); }
    Q_INVOKABLE void showSaveResult(int status) { saveResults.append(status); }

    // What the editor's own close button does: tell the window, then close.
    void pressCloseButton(const char *closeSignal)
    {
        QMetaObject::invokeMethod(this, closeSignal);
        close();
    }

    QString xmlPath;
    QList<int> saveResults;

signals:
    void sigMacroPageClose();
    void sigSeniorKeysPageClose();
    void sigSnapTapPageClose();
    void sigSettingsWindowClose();
    void sigPrcsDataSaveToDevice();
    void sigMacroListHaveChanged(QString strMacroIndex, QString strMacroName);
    void sigUpdataAllUI();
    void sigUpdateApp();
    void sigChangAppTheme(int index);
    void sigFirmwareUpgradeCheck();
};

// The main window with stand-in editors; the last one built is kept for the test to drive.
class MainWindowUnderTest : public DMainWidget
{
    Q_OBJECT
public:
    using DMainWidget::DMainWidget;

    QPointer<StandInEditor> lastEditor;
    // The size the next stand-in editor is built with.
    QSize editorSize{400, 300};

    // Opening slots by name, as the device page and the title bar reach them.
    void request(const char *slot) { QMetaObject::invokeMethod(this, slot); }

protected:
    QDialog *createEditor(EditorKind) override
    {
        lastEditor = new StandInEditor(this);
        lastEditor->resize(editorSize);
        return lastEditor;
    }
};

// A hot-plug source the test drives by hand.
class FakeHotplugMonitor : public HotplugMonitor
{
    Q_OBJECT
public:
    using HotplugMonitor::HotplugMonitor;
    bool start() override { return true; }
    void arrive(const QString &path, quint16 vendorId, quint16 productId)
    {
        emit deviceArrived(path, vendorId, productId);
    }
    void leave(const QString &path, quint16 vendorId, quint16 productId)
    {
        emit deviceRemoved(path, vendorId, productId);
    }
};

// The test's folder of virtual keyboards, named to the program through the environment, and the keyboards
// started in it.
class KeyboardFolder
{
public:
    // Once the test's environment is isolated (initTestCase).
    void create()
    {
        m_folder = makeScratchDir(QStringLiteral("keyboards"));
        qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR", QFile::encodeName(m_folder));
    }

    bool start(VirtualKeyboardProcess &keyboard, const QString &model, const QString &stateFile = {}) const
    {
        const bool started = keyboard.start(model, QString(), m_folder, stateFile);
        if (!started)
            qWarning() << keyboard.errorString();
        return started;
    }

private:
    QString m_folder;
};

// Collects the program's log lines (every debug message) while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        lines().clear();
        warningLines().clear();
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    // A failed case shows the program's log it collected: the lines that say why.
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        if (!QTest::currentTestFailed())
            return;
        QMutexLocker lock(&mutex());
        for (const QString &line : lines())
            fprintf(stderr, "LOG    : %s\n", qPrintable(line));
    }

    int count(const QString &text) const
    {
        QMutexLocker lock(&mutex());
        int n = 0;
        for (const QString &line : lines())
            n += line.contains(text) ? 1 : 0;
        return n;
    }

    // The warnings and errors among the lines, in order.
    QStringList warnings() const
    {
        QMutexLocker lock(&mutex());
        return warningLines();
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        QMutexLocker lock(&mutex());
        lines().append(message);
        if (type != QtDebugMsg && type != QtInfoMsg)
            warningLines().append(message);
    }
    static QStringList &lines()
    {
        static QStringList all;
        return all;
    }
    static QStringList &warningLines()
    {
        static QStringList warnings;
        return warnings;
    }
    static QMutex &mutex()
    {
        static QMutex m;
        return m;
    }

    QtMessageHandler m_previous = nullptr;
};

} // namespace tovrel::test
