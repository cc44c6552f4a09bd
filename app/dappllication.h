#pragma once

#include "app/dsingleinstance.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QStringList>

class DLoginWidget;
class DMainWidget;
class QSessionManager;
class QtLinguist;
class SessionEndWatch;

// The application object: guards the single instance, builds the data hub, applies the language and
// builds the main window, all before the event loop starts. It also watches every event of the program:
// the key rule of DTypedKeyFilter and the main window's resize cursors (see notify()).
class DAppllication : public QApplication
{
    Q_OBJECT
public:
    DAppllication(const QString &appId, int &argc, char **argv);
    // Frees what start-up built; the keyboards' links are closed by then (see endRun).
    ~DAppllication() override;

    static DAppllication *getInstance();

    QtLinguist *getLinguist();
    bool setLanguage(int index);

    // True when another instance runs: this process then built nothing, handed its start over and said on
    // the standard error whether that instance answered (scripts/run-program reads it there).
    bool isAlreadyRunning() const;
    // True when the running instance answered that it took this start over.
    bool isSentToRunningInstance() const;
    // True when a desktop session restored this process as one of its saved clients: it then built nothing
    // and ends, as the program starts with the session through its own autostart entry alone.
    bool isRestoredBySession() const;

    bool notify(QObject *receiver, QEvent *event) override;

protected:
    bool event(QEvent *event) override;

signals:
    void sigGlobalMouseMove(QEvent *e);

private slots:
    void onLoginFinished(bool bok);
    void newLocalConnection();
    void onSessionEnd(int cause);
    void stayOutOfSavedSession(QSessionManager &manager);

private:
    void initApplication();
    void claimSingleInstance();
    void checkRunningInstance();
    DSingleInstance::Handover connectToRunningInstance(int reachMs);
    void createLocalServer();
    void tellAnotherCopyRuns();
    void showLoginWidget();
    void handleUpgradeAppOK(const QString &first, const QString &second);
    void reportPreviousCrash();
    void reportUpdateProblems();
    void applyTestHooks();
    void watchSessionEnd();
    void takePartInSession();
    static void onUnplannedExit();
    QString userConfigFile() const;

    static DMainWidget *createMainWindow();

    DLoginWidget *m_loginWidget = nullptr;
    DMainWidget *m_mainWidget = nullptr;
    QtLinguist *m_linguist = nullptr;
    bool m_sentToRunningInstance = false;
    bool m_alreadyRunning = false;
    bool m_restoredBySession = false;
    DSingleInstance *m_singleInstance = nullptr;
    SessionEndWatch *m_sessionEnd = nullptr;
    QString m_serverName;
    QPointer<QWidget> m_windowToRaise;
    // What start-up found about updates, told once the main window shows.
    QStringList m_updateNotices;
};
