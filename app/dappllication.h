#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QStringList>

class DLoginWidget;
class DMainWidget;
class DSingleInstance;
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

    // The exit status of a start that found another copy of the program running (scripts/run-program tells
    // them apart): that copy was asked to show its window, or it did not answer.
    enum AnotherCopy { AnotherCopyShown = 3, AnotherCopySilent = 4 };

    // True when another instance runs: this process then built nothing and only handed its start over.
    bool isAlreadyRunning() const;
    // AnotherCopyShown or AnotherCopySilent.
    int anotherCopyStatus() const;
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
    void connectToRunningInstance(int timeoutMs);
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
