#include "app/dappllication.h"
#include "app/dsettingsfile.h"

#include "app/ddatamanager.h"
#include "app/dlogfile.h"
#include "app/dloginwidget.h"
#include "app/dsingleinstance.h"
#include "app/dtypedkeyfilter.h"
#include "app/dversiontext.h"
#include "app/qtlinguist.h"
#include "platform/crash/crashreporter.h"
#include "platform/session/sessionendwatch.h"
#include "tovreldatafolder.h"
#include "tovrellogsink.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/widgets/dthemedmessagebox.h"
#include "update/dupdatejournal.h"
#include "update/dupdatestartnotice.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSessionManager>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtDebug>
#include <cstdlib>

namespace {
// The holder of the lock may still be starting; give it this long to answer.
constexpr int kHandOverTimeoutMs = 10000;
// Without a lock to go by, only an instance that can be reached at once counts as running.
constexpr int kQuickReachMs = 500;
const char kLanguageKey[] = "Language/selectLanguageIndex";
const char kAutoStartKey[] = "AutoStart/isAutoStart";
} // namespace

DAppllication::DAppllication(const QString &appId, int &argc, char **argv)
    : QApplication(argc, argv)
{
    // Before the single-instance lock: a restored copy that took it would keep the autostarted one out.
    if (isSessionRestored()) {
        m_restoredBySession = true;
        qInfo() << "Started by the desktop session as a restored client; the program starts with the "
                   "session through its autostart entry, so this copy ends";
        return;
    }
    CrashReporter::setDumpFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                                 QStringLiteral("/dump"));
    m_serverName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    m_singleInstance = new DSingleInstance(appId, m_serverName, this);
    claimSingleInstance();

    std::srand(static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch()));
    installEventFilter(new DTypedKeyFilter(this));
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    QApplication::setFont(font);

    if (!m_alreadyRunning)
        initApplication();
    checkRunningInstance();
    if (m_alreadyRunning) {
        tellAnotherCopyRuns();
        return;
    }
    const QStringList args = QCoreApplication::arguments();
    // Before the login, which shows the main window and with it what is to be told.
    DUpgradeOutcome::Result failure = DUpgradeOutcome::Result::Failed;
    const QString failedInstall =
        DUpdateStartNotice(DDataManager::instance()->getDownloadDirPath(), userConfigFile())
            .takeFailedInstall(args.mid(1), &failure);
    // A damaged journal that stopped the install is said by the updater's reason; not twice.
    if (failure == DUpgradeOutcome::Result::Damaged)
        m_updateNotices.clear();
    if (!failedInstall.isEmpty())
        m_updateNotices.append(failedInstall);
    showLoginWidget();
    if (args.size() >= 2)
        handleUpgradeAppOK(args.at(1), args.value(2));
    watchSessionEnd();
    takePartInSession();
    applyTestHooks();
}

DAppllication::~DAppllication()
{
    SessionEndWatch::setExitHook(nullptr);
    delete m_mainWidget;
    delete m_loginWidget;
    delete m_linguist;
}

void DAppllication::watchSessionEnd()
{
    m_sessionEnd = new SessionEndWatch(this);
    connect(m_sessionEnd, &SessionEndWatch::endRequested, this, &DAppllication::onSessionEnd);
    // Set last, once the window, the device library and the log exist: exit() destroys what came later
    // first, and the hook needs all of them.
    SessionEndWatch::setExitHook(&DAppllication::onUnplannedExit);
}

void DAppllication::takePartInSession()
{
    // Qt's fallback closes the shown windows when the session asks for the user's data, and a window hidden
    // in the tray is not one of them: the session's end would reach the program's own end only with its
    // window shown. Off, every session's end arrives as the one Quit of event().
    setFallbackSessionManagementEnabled(false);
    connect(this, &QGuiApplication::commitDataRequest, this, &DAppllication::stayOutOfSavedSession,
            Qt::DirectConnection);
    connect(this, &QGuiApplication::saveStateRequest, this, &DAppllication::stayOutOfSavedSession,
            Qt::DirectConnection);
}

void DAppllication::stayOutOfSavedSession(QSessionManager &manager)
{
    // Saved as a session client, the program would start twice at the next login: once restored by the
    // session, once from its own autostart entry.
    manager.setRestartHint(QSessionManager::RestartNever);
}

bool DAppllication::event(QEvent *event)
{
    // The session manager ends the program with a Quit event (XSMP's Die), wherever its window is: shown,
    // minimised or hidden in the tray.
    if (event->type() == QEvent::Quit && m_mainWidget) {
        qDebug() << "Ending the program: the application is asked to quit (the desktop session ends?)";
        m_mainWidget->shutDown(0);
        return true;
    }
    return QApplication::event(event);
}

void DAppllication::onSessionEnd(int cause)
{
    const bool displayLost = cause == SessionEndWatch::displayLost;
    qDebug() << "Ending the program:" << SessionEndWatch::describe(cause);
    // A signal is a request to end; a lost display is not, and the exit status says so.
    const int exitCode = displayLost ? 1 : 0;
    if (m_mainWidget)
        m_mainWidget->shutDown(exitCode);
    else
        QCoreApplication::exit(exitCode);
}

void DAppllication::onUnplannedExit()
{
    // Something called exit() while the event loop ran: the GUI toolkit does so when its display
    // connection breaks. The keyboards' threads are stopped here, before exit() destroys what they use.
    DAppllication *app = getInstance();
    if (!app || !app->m_mainWidget || QThread::currentThread() != app->thread())
        return;
    qDebug() << "Ending the program: it exits from inside the event loop (display connection lost?)";
    app->m_mainWidget->endDeviceWork();
}

DAppllication *DAppllication::getInstance()
{
    return static_cast<DAppllication *>(QCoreApplication::instance());
}

QtLinguist *DAppllication::getLinguist()
{
    if (!m_linguist)
        m_linguist =
            new QtLinguist(DDataManager::instance()->getAppDirPath() + QStringLiteral("/translation"));
    return m_linguist;
}

bool DAppllication::setLanguage(int index)
{
    return getLinguist()->setLanguage(index);
}

bool DAppllication::isAlreadyRunning() const
{
    return m_alreadyRunning;
}

bool DAppllication::isRestoredBySession() const
{
    return m_restoredBySession;
}

bool DAppllication::isSentToRunningInstance() const
{
    return m_sentToRunningInstance;
}

QString DAppllication::userConfigFile() const
{
    return DDataManager::instance()->getUserConfigPath() + QStringLiteral("/TovrelConfig.ini");
}

void DAppllication::initApplication()
{
    setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    setApplicationVersion(QStringLiteral("1.0.0.0"));
    setQuitOnLastWindowClosed(true);

    DDataManager::setLogInstaller([](const QString &) {
        prepareLogDir(QString());
        qInstallMessageHandler(logMessageHandler);
        tovrel::setLogSink(&DLogFile::forwardLibraryLine);
    });
    DDataManager *hub = DDataManager::instance();
    hub->initSystemInfo();
    // An update cut off while it swapped the data files left old and new ones mixed: undone before any
    // of them is read.
    const DUpdateJournal::Repair repair = DUpdateJournal::repairAtStart(hub->getAppDirPath());

    QtLinguist *linguist = getLinguist();
    int language = linguist->getDefaultLanguage();
    QSettings settings(DSettingsFile::pathFor(userConfigFile()), QSettings::IniFormat);
    if (QDir(hub->getUserConfigPath()).exists() && settings.contains(QLatin1String(kLanguageKey))) {
        const int stored = settings.value(QLatin1String(kLanguageKey)).toInt();
        if (stored != -1)
            language = stored;
    }
    linguist->setLanguage(language);
    // Set only when it differs: every setting set, even to what it holds, rewrites the file at each start.
    if (!settings.contains(QLatin1String(kLanguageKey)) ||
        settings.value(QLatin1String(kLanguageKey)).toInt() != language)
        settings.setValue(QLatin1String(kLanguageKey), language);
    hub->setLanguageIndex(language);

    // In the user's language, so once it is loaded.
    const QString damaged = DUpdateStartNotice(hub->getDownloadDirPath(), userConfigFile())
                                .takeDamagedJournal(hub->getAppDirPath(), repair);
    if (!damaged.isEmpty())
        m_updateNotices.append(damaged);

    QSettings::setDefaultFormat(QSettings::IniFormat);
}

void DAppllication::claimSingleInstance()
{
    switch (m_singleInstance->tryLock()) {
    case DSingleInstance::Acquired:
        m_alreadyRunning = false;
        break;
    case DSingleInstance::HeldElsewhere:
        m_alreadyRunning = true;
        break;
    case DSingleInstance::Unavailable:
        qDebug() << "The single-instance lock cannot be created; asking for a running instance instead";
        m_alreadyRunning = connectToRunningInstance(kQuickReachMs) != DSingleInstance::Unreached;
        break;
    }
}

void DAppllication::checkRunningInstance()
{
    if (!m_alreadyRunning)
        createLocalServer();
    else if (!m_sentToRunningInstance)
        connectToRunningInstance(kHandOverTimeoutMs);
}

DSingleInstance::Handover DAppllication::connectToRunningInstance(int reachMs)
{
    const QStringList args = QCoreApplication::arguments();
    const QString message = args.size() >= 2 ? args.last() : QString();
    const DSingleInstance::Handover handover =
        m_singleInstance->sendToRunningInstance(message, reachMs, kHandOverTimeoutMs);
    m_sentToRunningInstance = handover == DSingleInstance::Answered;
    if (!m_sentToRunningInstance)
        qDebug() << "No running instance answered:" << m_singleInstance->serverPath();
    return handover;
}

void DAppllication::tellAnotherCopyRuns()
{
    // No log file is opened for this start (it is the running copy's): said on the standard error, where
    // a start from a terminal or `make run` shows it.
    const QString holder = m_singleInstance->holder();
    const QString copy = holder.isEmpty()
                             ? QStringLiteral("Another copy of the program runs")
                             : QStringLiteral("Another copy of the program runs (%1)").arg(holder);
    if (m_sentToRunningInstance)
        qWarning().noquote() << copy +
                                    QStringLiteral(": it was asked to show its window, and this start ends");
    else
        qWarning().noquote() << copy + QStringLiteral(": it did not answer within %1 s, and this start ends")
                                           .arg(kHandOverTimeoutMs / 1000);
}

void DAppllication::createLocalServer()
{
    connect(m_singleInstance, &DSingleInstance::activationRequested, this,
            &DAppllication::newLocalConnection);
    if (!m_singleInstance->listen())
        qDebug() << "Cannot listen for later starts:" << m_singleInstance->serverPath();
}

void DAppllication::newLocalConnection()
{
    QWidget *window = m_windowToRaise.data();
    qDebug() << "A later start of the program asked for this copy's window:"
             << (window ? "it is brought to the front" : "it has no window yet to bring to the front");
    if (!window)
        return;
    window->raise();
    window->activateWindow();
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
}

void DAppllication::showLoginWidget()
{
    m_loginWidget = new DLoginWidget();
    connect(m_loginWidget, SIGNAL(sigLoginFinished(bool)), this, SLOT(onLoginFinished(bool)));
    m_loginWidget->startLogin();
}

DMainWidget *DAppllication::createMainWindow()
{
    return new DMainWidget();
}

void DAppllication::onLoginFinished(bool bok)
{
    if (!bok)
        return;
    m_loginWidget->fadeOut();

    m_mainWidget = createMainWindow();
    m_windowToRaise = m_mainWidget;

    const QSettings settings(DSettingsFile::pathFor(userConfigFile()), QSettings::IniFormat);
    const bool autoStart = settings.value(QLatin1String(kAutoStartKey), false).toBool();
    if (autoStart && QCoreApplication::arguments().join(QLatin1Char(' ')).contains(QLatin1String("AutoUp"))) {
        // Started with the session into the tray: never mapped, so it does not flash up and away on a
        // slow start. Its X window exists all the same, ready when the tray or a later start shows it.
        m_mainWidget->winId();
    } else {
        m_mainWidget->activateWindow();
        m_mainWidget->show();
    }

    reportPreviousCrash();
    reportUpdateProblems();
}

void DAppllication::handleUpgradeAppOK(const QString &first, const QString &second)
{
    if (first != QLatin1String("UpgradeAppOK"))
        return;
    // The text becomes the version this program believes it runs, and the one it never offers again.
    if (!DVersionText::isWellFormed(second)) {
        qWarning() << "UpgradeAppOK refused: not a version text:" << second.left(64);
        return;
    }
    QSettings settings(DSettingsFile::pathFor(userConfigFile()), QSettings::IniFormat);
    settings.setValue(QStringLiteral("SkipAppVersion/Version"), second);
    settings.setValue(QStringLiteral("oldVersion/VersionInfo"), second);
    DDataManager::instance()->setCurrentAppVersion(second);
}

void DAppllication::reportPreviousCrash()
{
    const QString report = CrashReporter::takeNewReport();
    if (report.isEmpty())
        return;
    qDebug() << "Crash report of the previous run:" << report;
    auto *box = new QMessageBox(QMessageBox::Critical, QObject::tr("Software exit"),
                                QStringLiteral("<FONT size=3><div><b>%1</b></div>")
                                    .arg(QObject::tr("Conflict, software out of operation!")),
                                QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    DThemedMessageBox::applyTheme(box);
    box->show();
}

void DAppllication::reportUpdateProblems()
{
    for (const QString &text : qAsConst(m_updateNotices)) {
        qWarning().noquote() << "Update notice shown:"
                             << QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
        m_mainWidget->showUpdateNotice(text);
    }
    m_updateNotices.clear();
}

void DAppllication::applyTestHooks()
{
    // Lets the process tests crash a real run of the built program; an installed one ignores it.
    const QString crash = qEnvironmentVariable("TOVREL_TEST_CRASH");
    if (!crash.isEmpty() && !tovrel::sdk::runsFromBuildTree())
        qWarning() << "TOVREL_TEST_CRASH is set but ignored: it is for the tests of a build tree";
    else if (!crash.isEmpty())
        QTimer::singleShot(0, this, [crash] { CrashReporter::crashForTesting(crash); });
}

bool DAppllication::notify(QObject *receiver, QEvent *event)
{
    // The frameless main window shows its resize cursors wherever the mouse moves, even over children.
    if (event->type() == QEvent::MouseMove && m_mainWidget) {
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPos();
        m_mainWidget->updateEdgeCursor(global.x(), global.y());
    }
    return QApplication::notify(receiver, event);
}
