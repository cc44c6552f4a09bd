/*
 * Holds the state the whole program shares: folders, settings, theme, update servers, the keyboard
 * in use and the last clicked key. The constructor fills it in a fixed order, folders first, then
 * the log, then the user configuration with the theme, and the network watch last, as each step
 * needs the ones before. After that, setters and getters pass values between the program's parts,
 * and relay functions emit the hub's signals for code that does not know the receivers. The
 * connection state is written from the watch's thread, the server data is guarded by a mutex and
 * the refused files by a lock; the other members have no lock here.
 */
#include "app/ddatamanager.h"

#include "app/dkeyoperatedescriber.h"
#include "app/dnetworkwatch.h"
#include "app/dstartupconfiguration.h"
#include "app/dstorekeyoperatenames.h"
#include "app/dsysteminfo.h"
#include "app/dthemeloader.h"
#include "platform/network/networkstate.h"
#include "tovreldatafile.h"
#include "tovreldatafolder.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Assigned only when the constructor has returned, so it is still null while the hub builds
// itself.
DDataManager *g_hub = nullptr;

// A function-local static exists from its first use, so the installer can be set before the hub is
// built and regardless of the order in which other statics are set up.
std::function<void(const QString &)> &logInstaller()
{
    static std::function<void(const QString &)> installer;
    return installer;
}

// Copies `text` into a fixed 8-bit field, always NUL-terminated, cut to the field.
void copyBounded(char *field, std::size_t fieldSize, const char *text)
{
    if (!field || fieldSize == 0)
        return;
    // The search for the end stops at fieldSize - 1, which leaves a byte for the NUL: a field of 8
    // takes 7 bytes of text at most. A null text counts as empty and clears the field.
    const std::size_t length = text ? strnlen(text, fieldSize - 1) : 0;
    if (length)
        std::memcpy(field, text, length);
    field[length] = '\0';
}

// The reverse of encodePath(): null gives an empty path, and no more than 4096 bytes are read, so
// a text without an end does not run on.
QString decodePath(const char *path)
{
    return path ? QFile::decodeName(QByteArray(path, static_cast<int>(strnlen(path, 4096)))) : QString();
}

// The stored path, encoded, into the caller's buffer. A path that does not fit is not cut (a cut path
// would name another file): the caller gets an empty text and the log says why.
void encodePath(const QString &path, char *buffer, std::size_t size)
{
    if (!buffer || size == 0)
        return;
    const QByteArray encoded = QFile::encodeName(path);
    // Equal is already too long, because the NUL needs a byte too: a buffer of 260 takes a path of
    // 259 bytes, not one of 260.
    if (static_cast<std::size_t>(encoded.size()) >= size) {
        qDebug() << "Path too long for its buffer:" << encoded.size() << "bytes";
        buffer[0] = '\0';
        return;
    }
    // The extra byte is the NUL that QByteArray keeps behind its data.
    std::memcpy(buffer, encoded.constData(), static_cast<std::size_t>(encoded.size()) + 1);
}

// Creates the folder and any missing parent: on a fresh account even ~/.local/share may be missing.
// A failure is not fatal; the folder keeps its text and later writes report their own failures.
void makeFolder(const QString &path)
{
    if (!QDir(path).exists())
        QDir().mkpath(path);
}

// The files of the data folders refused and not yet taken by the page that tells the user; the hub they are
// told to. A refusal may come from any thread, and during the hub's own construction (its settings file).
QMutex g_refusedLock;
// The two lists run in parallel: the same index means the same refusal. Append to and empty both
// under one hold of the lock, or names and kinds no longer match.
QStringList g_refusedFiles;
QList<int> g_refusedKinds;
// Set at the very start of the constructor, unlike g_hub, so a refusal met while the hub reads its
// settings already has a hub to be told to.
DDataManager *g_constructedHub = nullptr;
constexpr int kMostRefusedKept = 16;

void dataFileRefused(const char *path, tovrel::sdk::DataFile::Kind kind)
{
    {
        QMutexLocker locker(&g_refusedLock);
        // Once 16 refusals wait, later ones are dropped without a signal; the ones kept have
        // posted theirs. Room comes back when takeRefusedDataFiles() empties the lists.
        if (g_refusedFiles.size() >= kMostRefusedKept)
            return;
        g_refusedFiles.append(QFile::decodeName(path));
        g_refusedKinds.append(int(kind));
    }
    // Queued, so the signal is emitted in the hub's thread once its event loop runs, whichever
    // thread met the refusal. The lock is released by then, and a receiver may call
    // takeRefusedDataFiles() straight from its slot.
    if (DDataManager *hub = g_constructedHub)
        QMetaObject::invokeMethod(hub, [hub] { emit hub->sigDataFileRefused(); }, Qt::QueuedConnection);
}

// Model ids whose host keys need the extra translation of two international keys.
bool hasExtraHostKeys(const QString &modelId)
{
    static const QStringList models = {QStringLiteral("TK98BT"), QStringLiteral("TK68HE")};
    return models.contains(modelId);
}

} // namespace

// The first call runs the whole constructor, which reads the application's folders and font, so
// the application object must exist by then. Nothing the constructor calls may come back here:
// g_hub is still null at that point, and a second hub would be started inside the first.
DDataManager *DDataManager::instance()
{
    if (!g_hub)
        g_hub = new DDataManager;
    return g_hub;
}

// Has an effect only before the first instance() call, since the installer is run once, from the
// constructor.
void DDataManager::setLogInstaller(std::function<void(const QString &appDataPath)> installer)
{
    logInstaller() = std::move(installer);
}

// The order of the steps matters. The folders must exist and be made known to DataFile, with the
// refusal listener in place, before the configuration is read, so that a refused settings file is
// noted. The log is installed before that as well, so that what the reading reports reaches it.
// The network watch comes last, because the configuration decides whether it runs at all.
DDataManager::DDataManager()
    : QObject(nullptr)
    , m_networkWatch(std::make_unique<DNetworkWatch>())
    , m_keyOperateDescriber(std::make_shared<DStoreKeyOperateNames>())
{
    g_constructedHub = this;
    m_keyOperateDetailText = DKeyOperateDescriber::unknownText();
    m_networkWatch->setRunFlag(true);
    fillSwitchTypeTable();

    createDownloadDir();
    createAppDataDir();
    // From here on every file below these folders is opened only as a regular file of its folder.
    tovrel::sdk::DataFile::setFolders(
        {QFile::encodeName(m_appDataPath).toStdString(), QFile::encodeName(m_downloadDirPath).toStdString()});
    tovrel::sdk::DataFile::setRefusalListener(&dataFileRefused);
    if (logInstaller())
        logInstaller()(m_appDataPath);

    m_userConfigPath = QStringLiteral("%1/UserConfig").arg(m_appDataPath);
    makeFolder(m_userConfigPath);
    readStartupConfiguration();
    startNetworkWatch();
}

// Defined here, where the include makes DNetworkWatch a complete type, which the unique_ptr needs
// in order to delete it.
DDataManager::~DDataManager() = default;

void DDataManager::createDownloadDir()
{
    // Puts the program's own folder name below a sibling folder: from "/home/u/.local/share/App"
    // the name is "App" and the parent "/home/u/.local/share/", which gives
    // "/home/u/.local/share/OnlineDownload/App".
    const QString location = QStandardPaths::writableLocation(QStandardPaths::DataLocation);
    const int slash = location.lastIndexOf(QLatin1Char('/'));
    const QString name = location.mid(slash + 1);
    const QString parent = location.left(slash + 1);
    const QString downloads = parent + QStringLiteral("OnlineDownload");
    makeFolder(downloads);
    m_downloadDirPath = QStringLiteral("%1/%2").arg(downloads, name);
    makeFolder(m_downloadDirPath);
}

void DDataManager::createAppDataDir()
{
    m_appDataPath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    makeFolder(m_appDataPath);
}

// Needs m_userConfigPath, from which getUserConfigFile() builds the name. It runs inside the
// constructor, before the watch thread starts, so it may fill the server data without taking the
// mutex.
void DDataManager::readStartupConfiguration()
{
    const DStartupConfiguration config = DStartupConfiguration::read(getUserConfigFile());
    // These three come before loadTheme() below, which picks the theme file by m_userConfig and
    // loads it with m_bgImageUsing.
    m_themeIndex = config.themeIndex;
    m_bgImageUsing = config.bgImageUsing;
    m_userConfig = config.userConfig;

    m_useThemeFont = true;
    // Before any font is made from the theme, so that the substitutions already apply to it.
    DThemeLoader::installFontSubstitutions();
    m_defaultFont = QGuiApplication::font();
    m_defaultFont.setFamily(QStringLiteral("Microsoft YaHei"));
    loadTheme(m_themeIndex);

    m_autoCheckFirmware = true;
    m_lightSynchronize = config.lightSynchronize;
    m_editionNumber = config.editionNumber;
    m_editionCode = config.editionCode();

    m_supportOnlineUpgrade = config.supportOnlineUpgrade;
    m_ftpServerUrls = config.ftpServerUrls;
    m_ftpUser = config.ftpUser;
    m_ftpPassword = config.ftpPassword;
    if (m_supportOnlineUpgrade) {
        // With no server configured, getFtpServerUrl(0) is an empty text and the field ends up
        // empty. The temporary byte array lives to the end of the statement, long enough for the
        // copy.
        copyBounded(m_ftpServerInfo.url, sizeof m_ftpServerInfo.url, getFtpServerUrl(0).toUtf8().constData());
        copyBounded(m_ftpServerInfo.user, sizeof m_ftpServerInfo.user, m_ftpUser.toUtf8().constData());
        copyBounded(m_ftpServerInfo.password, sizeof m_ftpServerInfo.password,
                    m_ftpPassword.toUtf8().constData());
        m_ftpServerInfo.serverIndex = 0;
        m_networkWatch->setRunFlag(true);
        qDebug() << "Support OnLine Upgrade.";
    } else {
        // Takes back the flag the constructor had set; startNetworkWatch() then returns before it
        // starts a thread.
        m_networkWatch->setRunFlag(false);
        qDebug() << "Not Support OnLine Upgrade.";
    }
    m_supportAnimation = config.supportAnimation;

    qDebug() << "Current App Version:" << config.appVersion;
    m_currentAppVersion = config.appVersion;
    m_deviceListFolded = false;
}

void DDataManager::startNetworkWatch()
{
    if (!m_supportOnlineUpgrade)
        return;
    // The thread works on this hub through the captured pointer, so it has to end before the hub
    // or anything it uses goes away.
    m_networkWatch->start([this] { networkWatchThread(this); });
    // The hub outlives the application object; end the watch with it, so no probe runs (or logs) while
    // the process tears down.
    qAddPostRoutine([] {
        // A post routine is a plain function and can capture nothing, hence the way through g_hub.
        // It runs when the application object is destroyed, long after the constructor has
        // returned and g_hub is set.
        if (g_hub)
            g_hub->m_networkWatch->stopAndWait();
    });
}

int DDataManager::networkWatchThread(DDataManager *hub)
{
    hub->networkWatchLoop();
    return 0;
}

void DDataManager::networkWatchLoop()
{
    // The flag is looked at once a turn, so a stop that comes during a probe ends the loop only
    // after that turn. The probe's result is held back by getConType().
    while (m_networkWatch->isRunFlagSet()) {
        getConType();
        m_networkWatch->sleepInterval();
    }
}

// Returns 1 for online and 0 for anything else, and on the way publishes the state that
// isInternetConnected() reads. The return value tells what this probe saw even when it was not
// published.
int DDataManager::getConType()
{
    using tovrel::platform::NetworkState;
    const NetworkState::Probe probe = NetworkState::current().probe();
    const bool online = probe == NetworkState::Probe::Online;
    // Once the update code has given up on the servers (index 404) the flag stays false, even when this
    // probe was already under way.
    const bool published = m_networkWatch->publishIfRunning([&] { m_internetConnected.store(online); });
    // The watch probes again and again; a line is logged only for a published result for which
    // noteState() returns true, or the log would fill with repeats.
    if (!published || !m_networkWatch->noteState(static_cast<int>(probe)))
        return online ? 1 : 0;
    if (online)
        qDebug() << "Internet is connected [ getConType() ]";
    else if (probe == NetworkState::Probe::Offline)
        qDebug() << "Internet was disconnect [ getConType() ]...... 6";
    else
        qDebug() << "Internet was disconnect [ getConType() ]...... 5";
    return online ? 1 : 0;
}

void DDataManager::initSystemInfo()
{
    qDebug() << "------------------------- *** App Runing *** ------------------------------";
    qDebug() << "UserConfig FullPath:" << m_userConfigPath;
    qDebug() << "System Cpu:" << DSystemInfo::cpuName();
    qDebug() << "Memory Describe:" << DSystemInfo::memoryText();
    qDebug() << "System Version:" << DSystemInfo::systemVersion();
    qDebug() << "Screen Size:" << DSystemInfo::screenSizeText();
    qDebug() << "Rapporto zoom Num:" << static_cast<int>(DSystemInfo::screenDpi());
    // The constructor has filled the table already; it is cleared before it is filled, so a second
    // run gives the same rows.
    fillSwitchTypeTable();
}

void DDataManager::fillSwitchTypeTable()
{
    struct Row
    {
        int id;
        int travel;
        int r, g, b;
        const char *code;
    };
    // Columns: id, travel, red, green, blue, code. Type 7 is the one whose travel is 39 and not
    // 34. A new row needs an id of its own, as a repeated one would replace the earlier entry in
    // the map.
    static const Row rows[] = {
        {1, 34, 0, 128, 255, "HM1"},   {2, 34, 128, 128, 50, "HH1"},  {3, 34, 128, 128, 128, "CY1"},
        {4, 34, 57, 98, 112, "TW1"},   {5, 34, 200, 0, 200, "WC1"},   {6, 34, 230, 99, 11, "SL1"},
        {7, 39, 220, 144, 144, "FZ1"}, {8, 34, 100, 160, 140, "CY2"},
    };
    m_axialTypeInfo.clear();
    for (const Row &row : rows) {
        axialTypeInfoData d;
        d.axialTypeId = row.id;
        d.travelNum = row.travel;
        // Row 6 becomes "230, 99, 11" here and the matching opaque QColor below; both come from
        // the same three numbers, so style sheet and picture agree.
        d.rgbText = QStringLiteral("%1, %2, %3").arg(row.r).arg(row.g).arg(row.b);
        d.color = QColor(row.r, row.g, row.b, 255);
        d.typeCode = QString::fromLatin1(row.code);
        m_axialTypeInfo.insert(row.id, d);
    }
}

// folders

QString DDataManager::getAppDataPath() const
{
    return m_appDataPath;
}
QString DDataManager::getUserConfigPath() const
{
    return m_userConfigPath;
}
QString DDataManager::getUserConfigFile() const
{
    // Empty folder text until the constructor has set m_userConfigPath; the configuration is read
    // only after that.
    return m_userConfigPath + QLatin1Char('/') + DStartupConfiguration::userConfigFileName();
}
QStringList DDataManager::takeRefusedDataFiles(QList<int> *kinds)
{
    // One hold of the lock covers both lists, so a refusal that arrives meanwhile lands wholly in
    // this batch or wholly in the next. The kinds are emptied even when the caller does not ask
    // for them, which keeps the lists in step.
    QMutexLocker locker(&g_refusedLock);
    const QList<int> taken = std::exchange(g_refusedKinds, QList<int>());
    if (kinds)
        *kinds = taken;
    return std::exchange(g_refusedFiles, QStringList());
}

QString DDataManager::getAppDirPath() const
{
    // Data files sit beside the executable in a build tree and under <prefix>/share when installed.
    const std::string data = tovrel::sdk::programDataFolder();
    // An empty answer from the library means it found no data folder; the executable's own folder
    // then stands in.
    return data.empty() ? QCoreApplication::applicationDirPath() : QString::fromStdString(data);
}
QString DDataManager::getDownloadDirPath() const
{
    return m_downloadDirPath;
}

// versions and configuration

QString DDataManager::getCurrentAppVersion() const
{
    return m_currentAppVersion;
}
void DDataManager::setCurrentAppVersion(const QString &version)
{
    // Changes the running program's idea of its version only; the caller writes the settings file
    // itself, as DAppllication::handleUpgradeAppOK() does.
    m_currentAppVersion = version;
}
QString DDataManager::getEditionCode() const
{
    return m_editionCode;
}
bool DDataManager::isUserConfig() const
{
    return m_userConfig;
}
bool DDataManager::isLightSynchronize() const
{
    return m_lightSynchronize;
}
bool DDataManager::isSupportAppOnLineUpgrade() const
{
    return m_supportOnlineUpgrade;
}
bool DDataManager::isSupportAnimation() const
{
    return m_supportAnimation;
}
bool DDataManager::isAutoCheckFirmware() const
{
    return m_autoCheckFirmware;
}
bool DDataManager::isDeviceListFolded() const
{
    return m_deviceListFolded;
}
int DDataManager::getLanguageIndex() const
{
    return m_languageIndex;
}
void DDataManager::setLanguageIndex(int index)
{
    // Only remembers the index. The texts are loaded by QtLinguist, which
    // DAppllication::initApplication() calls just before this.
    m_languageIndex = index;
}

// online update

void DDataManager::getFtpServerInfo(ftpServerInfo *dst) const
{
    // The struct is copied whole under the lock, so address, user, password and index all stem
    // from the same change and are never a mix of two.
    std::lock_guard<std::mutex> lock(m_ftpServerMutex);
    if (dst)
        *dst = m_ftpServerInfo;
}

// Indexes 0 to 3 are servers and 404 means that the servers were given up. For any other index the
// address, user and password stay as they were and only serverIndex changes.
void DDataManager::setFtpServerInfo(int index, const char *url, const char *user, const char *password)
{
    const bool known = (index >= 0 && index <= 3) || index == 404;
    std::lock_guard<std::mutex> lock(m_ftpServerMutex);
    if (known) {
        copyBounded(m_ftpServerInfo.url, sizeof m_ftpServerInfo.url, url);
        copyBounded(m_ftpServerInfo.user, sizeof m_ftpServerInfo.user, user);
        copyBounded(m_ftpServerInfo.password, sizeof m_ftpServerInfo.password, password);
    }
    if (index == 404) {
        // Stop first, then clear. The other way round, a probe that ends between the two steps
        // could publish "online" again, and nothing would correct it once the loop has ended.
        m_networkWatch->stop();
        m_internetConnected.store(false);
    }
    m_ftpServerInfo.serverIndex = index;
}

QString DDataManager::getFtpServerUrl(int index) const
{
    // value() gives an empty text for an index outside the list, 404 included, where operator[]
    // would assert or read past the end.
    return m_ftpServerUrls.value(index);
}
QString DDataManager::getFtpUser() const
{
    return m_ftpUser;
}
QString DDataManager::getFtpPassword() const
{
    return m_ftpPassword;
}
bool DDataManager::isInternetConnected() const
{
    // Atomic, because getConType() stores it from the watch's thread while other threads read it.
    return m_internetConnected.load();
}
bool DDataManager::isNetworkWatchRunning() const
{
    return m_networkWatch->isActive();
}
int DDataManager::getOnlineUpgradeMode() const
{
    return m_onlineUpgradeMode;
}
void DDataManager::setOnlineUpgradeMode(int mode)
{
    m_onlineUpgradeMode = mode;
}

// theme and fonts

themeColorInfo DDataManager::getThemeColorInfo() const
{
    return m_themeColors;
}

QFont DDataManager::getThemeFont(int kind) const
{
    // With theme fonts switched off, the kind does not matter. Otherwise 0 is bold, 1 is normal,
    // and any other kind falls back to the default font.
    if (!m_useThemeFont)
        return m_defaultFont;
    if (kind == 0)
        return m_boldThemeFont;
    if (kind == 1)
        return m_normalThemeFont;
    return m_defaultFont;
}

// Leaves m_themeIndex alone, which keeps the index read at start-up.
void DDataManager::loadTheme(int themeIndex)
{
    const QString file = DThemeLoader::themeFile(themeIndex, m_userConfig, getAppDirPath());
    m_themeColors = DThemeLoader::load(file, m_bgImageUsing);
    // After the colours, because both fonts are built from m_themeColors.TextFont, which load()
    // has just replaced.
    setBoldThemeFont();
    setNormalThemeFont();
    ++m_themeChanges;
}

bool DDataManager::isBgImageUsing() const
{
    return m_bgImageUsing;
}
void DDataManager::setBgImageUsing(bool on)
{
    // Colours already loaded stay as they are; the flag counts from the next loadTheme() or
    // normalizeThemeColor() on.
    m_bgImageUsing = on;
}
void DDataManager::setUseLocalFont(bool on)
{
    // True makes getThemeFont() hand out the theme's fonts, false the default font. Setting the
    // same value again returns early, so m_themeChanges counts real changes only.
    if (on == m_useThemeFont)
        return;
    m_useThemeFont = on;
    ++m_themeChanges;
}

QString DDataManager::normalizeThemeColor(const QString &colorText) const
{
    return DThemeLoader::normalizeColor(colorText, m_bgImageUsing);
}

void DDataManager::setBoldThemeFont()
{
    m_boldThemeFont = DThemeLoader::themeFont(m_themeColors.TextFont, true);
}
void DDataManager::setNormalThemeFont()
{
    m_normalThemeFont = DThemeLoader::themeFont(m_themeColors.TextFont, false);
}

// profile store paths

void DDataManager::setXmlProfilePath(const char *path)
{
    // This pair and the five below work alike: the setter decodes and keeps the path, and null
    // clears it; the getter encodes it into the caller's buffer and leaves an empty text there
    // when it does not fit. Callers must therefore take an empty result as "no path".
    m_xmlProfilePath = decodePath(path);
}
void DDataManager::getXmlProfilePath(char *buffer, std::size_t size) const
{
    encodePath(m_xmlProfilePath, buffer, size);
}
void DDataManager::setMacroXmlPath(const char *path)
{
    m_macroXmlPath = decodePath(path);
}
void DDataManager::getMacroXmlPath(char *buffer, std::size_t size) const
{
    encodePath(m_macroXmlPath, buffer, size);
}
void DDataManager::setMagneticXmlProfilePath(const char *path)
{
    m_magneticXmlProfilePath = decodePath(path);
}
void DDataManager::getMagneticXmlProfilePath(char *buffer, std::size_t size) const
{
    encodePath(m_magneticXmlProfilePath, buffer, size);
}
void DDataManager::setSeniorKeyXmlPath(const char *path)
{
    m_seniorKeyXmlPath = decodePath(path);
}
void DDataManager::getSeniorKeyXmlPath(char *buffer, std::size_t size) const
{
    encodePath(m_seniorKeyXmlPath, buffer, size);
}
void DDataManager::setSnapTapXmlPath(const char *path)
{
    m_snapTapXmlPath = decodePath(path);
}
void DDataManager::getSnapTapXmlPath(char *buffer, std::size_t size) const
{
    encodePath(m_snapTapXmlPath, buffer, size);
}
void DDataManager::setAxisTriggerXmlPath(const char *path)
{
    m_axisTriggerXmlPath = decodePath(path);
}
void DDataManager::getAxisTriggerXmlPath(char *buffer, std::size_t size) const
{
    encodePath(m_axisTriggerXmlPath, buffer, size);
}
void DDataManager::setProfileIndex(int index)
{
    m_profileIndex = index;
}
int DDataManager::getProfileIndex() const
{
    return m_profileIndex;
}

// keyboard in use

void DDataManager::setCurrentHidName(const QString &modelId)
{
    if (hasExtraHostKeys(modelId)) {
        // The entries are added to the current key map and replace any it holds for 220 and 193.
        // Nothing here removes them when another model is chosen later; only setQtDecKeyMap()
        // does, by replacing the map.
        m_qtDecKeyMap.insert(220, 50);
        m_qtDecKeyMap.insert(193, 135);
    }
    m_currentHidName = modelId;
}

QString DDataManager::getCurrentHidName() const
{
    return m_currentHidName;
}

void DDataManager::setCurrentHidPath(const QString &path)
{
    m_currentHidPath = path;
}

QString DDataManager::getCurrentHidPath() const
{
    return m_currentHidPath;
}
void DDataManager::setMagneticKeyboard(bool on)
{
    m_magneticKeyboard = on;
}
bool DDataManager::isMagneticKeyboard() const
{
    return m_magneticKeyboard;
}
void DDataManager::setDefaultLayerShown(bool on)
{
    m_defaultLayerShown = on;
}
bool DDataManager::isDefaultLayerShown() const
{
    return m_defaultLayerShown;
}
void DDataManager::setCalibrationMode(bool on)
{
    m_calibrationMode = on;
}
bool DDataManager::isCalibrationMode() const
{
    return m_calibrationMode;
}
void DDataManager::setHaveSideLight(bool on)
{
    m_haveSideLight = on;
}
bool DDataManager::isHaveSideLight() const
{
    return m_haveSideLight;
}
void DDataManager::setSupportSnapTap(bool on)
{
    m_supportSnapTap = on;
}
bool DDataManager::isSupportSnapTap() const
{
    return m_supportSnapTap;
}

void DDataManager::setGamePadMode(int mode)
{
    m_gamePadMode = mode;
}

int DDataManager::getGamePadMode() const
{
    return m_gamePadMode;
}

void DDataManager::setMagneticAxisParams(int maxTravel, int unit, int third, int minTravel)
{
    // Kept as given: nothing checks that the smallest travel lies below the largest.
    m_maxTravel = maxTravel;
    m_travelUnit = unit;
    m_thirdTravel = third;
    m_minTravel = minTravel;
}

int DDataManager::getMaxTravel() const
{
    return m_maxTravel;
}
int DDataManager::getTravelUnit() const
{
    return m_travelUnit;
}
int DDataManager::getMinTravel() const
{
    return m_minTravel;
}
int DDataManager::getTravelDecimals() const
{
    // The number of decimals a travel is shown with: unit 10 gives 1, and so does 0, the case of
    // no unit; a unit of 5 or 1 gives 2.
    return (m_travelUnit == 0 || m_travelUnit == 10) ? 1 : 2;
}
void DDataManager::setKeyAntiShakeNum(int value)
{
    m_keyAntiShakeNum = value;
}
int DDataManager::getKeyAntiShakeNum() const
{
    return m_keyAntiShakeNum;
}
void DDataManager::setKeyRateOfReturnNum(int value)
{
    m_keyRateOfReturnNum = value;
}
int DDataManager::getKeyRateOfReturnNum() const
{
    return m_keyRateOfReturnNum;
}
void DDataManager::setProhibitSleep(int value)
{
    m_prohibitSleep = value;
}
int DDataManager::isProhibitSleep() const
{
    return m_prohibitSleep;
}
void DDataManager::setStatusFeatureFlag0(int value)
{
    m_statusFeatureFlag0 = value;
}
int DDataManager::getStatusFeatureFlag0() const
{
    return m_statusFeatureFlag0;
}
void DDataManager::setStatusFeatureFlag1(int value)
{
    m_statusFeatureFlag1 = value;
}
int DDataManager::getStatusFeatureFlag1() const
{
    return m_statusFeatureFlag1;
}
void DDataManager::setSupportAxialType(int value)
{
    m_supportAxialType = value;
}
int DDataManager::isSupportAxialType() const
{
    return m_supportAxialType;
}
void DDataManager::setSupportRateOfReturn(int value)
{
    m_supportRateOfReturn = value;
}
int DDataManager::isSupportRateOfReturn() const
{
    return m_supportRateOfReturn;
}
void DDataManager::setSupportDeadZone(int value)
{
    m_supportDeadZone = value;
}
int DDataManager::isSupportDeadZone() const
{
    return m_supportDeadZone;
}

// switch types

void DDataManager::setAxialTypeIdList(const QList<int> &ids)
{
    m_axialTypeIdList = ids;
}
QList<int> DDataManager::getAxialTypeIdList() const
{
    return m_axialTypeIdList;
}

axialTypeInfoData DDataManager::getAxialTypeInfo(int axialTypeId) const
{
    // An id the table does not know: the id with travel 0, empty texts and an invalid colour.
    axialTypeInfoData unknown;
    unknown.axialTypeId = axialTypeId;
    return m_axialTypeInfo.value(axialTypeId, unknown);
}

// picture registries

void DDataManager::setDecKeyButtonMap(const QMap<int, keyboardButCustom *> &map)
{
    // Only the pointers are kept, and the map does not notice when a button is deleted. Whoever
    // deletes the buttons must set a new map, or later readers get dangling pointers; the same
    // goes for the button list below.
    m_decKeyButtonMap = map;
}
QMap<int, keyboardButCustom *> DDataManager::getDecKeyButtonMap() const
{
    return m_decKeyButtonMap;
}
void DDataManager::setKeyButtonList(const QList<keyboardButCustom *> &list)
{
    m_keyButtonList = list;
}
QList<keyboardButCustom *> DDataManager::getKeyButtonList() const
{
    return m_keyButtonList;
}
void DDataManager::setKeySelectFrame(keySelectFrame *frame)
{
    m_keySelectFrame = frame;
}
keySelectFrame *DDataManager::getKeySelectFrame() const
{
    return m_keySelectFrame;
}
void DDataManager::setHidDeviceType(int type)
{
    m_hidDeviceType = type;
}
int DDataManager::getHidDeviceType() const
{
    return m_hidDeviceType;
}
void DDataManager::setSpecialEnterKey(bool on)
{
    m_specialEnterKey = on;
}
bool DDataManager::isSpecialEnterKey() const
{
    return m_specialEnterKey;
}

QList<int> DDataManager::keyCodeList() const
{
    QList<int> codes = m_decKeyButtonMap.keys(); // QMap keys come in ascending order
    // Code 250 is added behind the sorted keys whatever the map holds: keys 4 and 7 give 4, 7,
    // 250, and an empty map gives just 250.
    codes << 250;
    return codes;
}

// key names

void DDataManager::setDecKeyNameMap(const QMap<int, QString> &map)
{
    m_decKeyNameMap = map;
}
QMap<int, QString> DDataManager::getDecKeyNameMap() const
{
    return m_decKeyNameMap;
}
void DDataManager::setQtDecKeyMap(const QMap<int, int> &map)
{
    // Replaces the whole map, including the two entries setCurrentHidName() adds for some models,
    // so for those models the name has to be set after the map.
    m_qtDecKeyMap = map;
}
QMap<int, int> DDataManager::getQtDecKeyMap() const
{
    return m_qtDecKeyMap;
}

int DDataManager::getSoftKeyboardLayoutNum(const QString &modelId) const
{
    Q_UNUSED(modelId)
    return 31;
}

QColor DDataManager::getCustomKeyColor() const
{
    return QColor(30, 200, 35, 255);
}

// last clicked key

void DDataManager::setKeyButtonClicked(int keyCode, const QString &keyChar)
{
    // Both values are stored before the signal goes out, so a slot that asks the getters already
    // finds the new key.
    m_keyButtonClickedCode = keyCode;
    m_keyButtonClickedChar = keyChar;
    emit sigKeyButtonClickedReturnKeyCodeAndKeyChar(keyCode, keyChar);
}

void DDataManager::clearKeyButtonClicked()
{
    // -1 stands for no key clicked. No signal is sent, so whoever shows the key has to reset its
    // own display.
    m_keyButtonClickedCode = -1;
    m_keyButtonClickedChar.clear();
}

int DDataManager::getKeyButtonClickedCode() const
{
    return m_keyButtonClickedCode;
}
QString DDataManager::getKeyButtonClickedChar() const
{
    return m_keyButtonClickedChar;
}

// key-function descriptions

DKeyOperateDescriber::Context DDataManager::keyOperateContext() const
{
    // Put together anew for each description, so a key name map or a store path set a moment ago
    // already counts. Of the six store paths, three go in: profile, macro and senior key.
    return DKeyOperateDescriber::Context{m_decKeyNameMap, m_xmlProfilePath, m_macroXmlPath,
                                         m_seniorKeyXmlPath};
}

// Returns the short name and keeps the longer text for getKeyOperateDetailText(), which is why
// this one is not const. Ask for the detail right after, since the next call overwrites it.
QString DDataManager::getKeyOperateText(const DKeyOperateFields &info)
{
    const DKeyOperateDescriber::Description d = m_keyOperateDescriber.describe(info, keyOperateContext());
    m_keyOperateDetailText = d.detail;
    return d.name;
}

QString DDataManager::getKeyOperateDetailText() const
{
    // Belongs to the latest getKeyOperateText() call; before the first one it is the text for an
    // unknown function.
    return m_keyOperateDetailText;
}

void DDataManager::setKeyOperateNameSource(std::shared_ptr<DKeyOperateNameSource> source)
{
    // Takes the place of the DStoreKeyOperateNames set up by the constructor; descriptions made
    // from then on use the new source.
    m_keyOperateDescriber.setNameSource(std::move(source));
}

QString DDataManager::getChangeKeyText(const DKeyOperateFields &info) const
{
    // The functions from here to getGamePadText() each describe one kind of key function and leave
    // the stored detail text alone. Those called on m_keyOperateDescriber can draw on its name
    // source; the static ones have only what is passed to them.
    return m_keyOperateDescriber.changeKeyText(info, keyOperateContext());
}
QString DDataManager::getMacroCmdText(const DKeyOperateFields &info) const
{
    return m_keyOperateDescriber.macroCmdText(info, keyOperateContext());
}
QString DDataManager::getKeyCombinationText(const DKeyOperateFields &info) const
{
    return DKeyOperateDescriber::keyCombinationText(info, keyOperateContext());
}
QString DDataManager::getMultimediaText(const DKeyOperateFields &info) const
{
    return DKeyOperateDescriber::multimediaText(info);
}
QString DDataManager::getMouseKeyText(const DKeyOperateFields &info) const
{
    return DKeyOperateDescriber::mouseKeyText(info);
}
QString DDataManager::getKeyDisableText(const DKeyOperateFields &info) const
{
    return DKeyOperateDescriber::keyDisableText(info);
}
QString DDataManager::getKeyWithTextText(const DKeyOperateFields &info) const
{
    return DKeyOperateDescriber::keyWithTextText(info);
}
QString DDataManager::getChangeProfileText(const DKeyOperateFields &info) const
{
    return m_keyOperateDescriber.changeProfileText(info, keyOperateContext());
}
QString DDataManager::getKeyWithAppText(const DKeyOperateFields &info) const
{
    return DKeyOperateDescriber::keyWithAppText(info);
}
QString DDataManager::getHotKeyText(const DKeyOperateFields &info) const
{
    return DKeyOperateDescriber::hotKeyText(info);
}
QString DDataManager::getKeyConfigText(const DKeyOperateFields &info) const
{
    return DKeyOperateDescriber::keyConfigText(info);
}
QString DDataManager::getKeyboardLightText(const DKeyOperateFields &info) const
{
    return DKeyOperateDescriber::keyboardLightText(info);
}
QString DDataManager::getAtmosphereLightText(const DKeyOperateFields &info) const
{
    return DKeyOperateDescriber::atmosphereLightText(info);
}
QString DDataManager::getSeniorKeyText(const DKeyOperateFields &info) const
{
    return m_keyOperateDescriber.seniorKeyText(info, keyOperateContext());
}
QString DDataManager::getGamePadText(const DKeyOperateFields &info) const
{
    return DKeyOperateDescriber::gamePadText(info);
}

// macro-record hook relay

bool DDataManager::startOrStopMacroRecordHook(bool isStartHook)
{
    // Passing no editor also clears the one remembered from an earlier start, so
    // macroRecordWindow() gives null after this call.
    return startOrStopMacroRecordHook(isStartHook, nullptr);
}

bool DDataManager::startOrStopMacroRecordHook(bool isStartHook, QWidget *editor)
{
    // Before the emit, so that the receiver can already ask macroRecordWindow() which window the
    // recording belongs to.
    m_macroRecordWindow = editor;
    // The receiver runs inside the emit (same thread) and stores its result before we read it.
    emit sigHookRuningStrtusCtrl_MacroRecord(isStartHook);
    // The value is not reset beforehand. The receiver must call setMacroRecordHookResult() on each
    // request, otherwise the answer to an earlier one is returned.
    return m_macroRecordHookResult;
}

QWidget *DDataManager::macroRecordWindow() const
{
    // Null when no editor was given or when it has been deleted since, so check it before use.
    return m_macroRecordWindow.data();
}

void DDataManager::setMacroRecordHookResult(bool result)
{
    m_macroRecordHookResult = result;
}

bool DDataManager::isMacroRecordKeyboardWaiting() const
{
    return m_macroRecordKeyboardWaiting;
}

void DDataManager::setMacroRecordKeyboardWaiting(bool waiting)
{
    // Only a change is announced. The new value is stored before the signal, so a slot that reads
    // it back, or sets the same value again, causes no second round.
    if (m_macroRecordKeyboardWaiting == waiting)
        return;
    m_macroRecordKeyboardWaiting = waiting;
    emit sigMacroRecordKeyboardWaiting(waiting);
}

bool DDataManager::isMacroRecordCaptureIdle() const
{
    return m_macroRecordCaptureIdle;
}

void DDataManager::setMacroRecordCaptureIdle(bool idle)
{
    // The same rule as for the waiting flag: a repeated value is silent, and the state is in place
    // before listeners hear of it.
    if (m_macroRecordCaptureIdle == idle)
        return;
    m_macroRecordCaptureIdle = idle;
    emit sigMacroRecordCaptureIdle(idle);
}

// relay

void DDataManager::emitDeviceListHaveChanged()
{
    // The relays emit at once, in the caller's thread. With Qt's default connection type, a
    // receiver that lives in another thread gets the call queued and handles it later, so a caller
    // must not count on it being done on return.
    emit sigDeviceListHaveChanged();
}
void DDataManager::emitRecviveStreamEX_MacroKeyboard(int keyCode, int scCode, int flag, int hookFlag)
{
    emit sigRecviveStreamEX_MacroKeyboard(keyCode, scCode, flag, hookFlag);
}
void DDataManager::emitRecviveStreamEX_MacroMouse(int nCode, quintptr wParam, qintptr lParam)
{
    emit sigRecviveStreamEX_MacroMouse(nCode, wParam, lParam);
}
void DDataManager::emitBackDynamicDisplaySensitivityNum(int indexX, int indexY, int sensitivityNum)
{
    emit sigBackDynamicDisplaySensitivityNum(indexX, indexY, sensitivityNum);
}
void DDataManager::queryDynamicDisplaySensitivityNum(int mode, int indexX, int indexY)
{
    // Kept before the emit, because the answer may come back while the signal is still being
    // delivered, and it is sorted by this mode.
    m_sensitivityQueryMode = mode;
    emit sigQueryDynamicDisplaySensitivityNum(indexX, indexY);
}
void DDataManager::emitQueryDynamicDisplaySensitivityBackInfo(int type, int pressNum, int releaseNum,
                                                              int quickTriggerPressNum,
                                                              int quickTriggerReleaseNum)
{
    // The answer does not say which query it belongs to, so the mode of the latest one decides.
    // Mode 0 takes the MouseEnter signal, which leaves out the two quick-trigger values; any other
    // mode takes the MouseClicked signal with all five.
    if (m_sensitivityQueryMode == 0)
        emit sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo(type, pressNum, releaseNum);
    else
        emit sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo(
            type, pressNum, releaseNum, quickTriggerPressNum, quickTriggerReleaseNum);
}
void DDataManager::emitTheMagneticKeyboardCalibrationPoint(int keyPointX, int keyPointY)
{
    emit sigTheMagneticKeyboardCalibrationPoint(keyPointX, keyPointY);
}
void DDataManager::emitTheMagneticKeyboardCalibrationStatusBack(int keyCalibrationStatus)
{
    emit sigTheMagneticKeyboardCalibrationStatusBack(keyCalibrationStatus);
}
void DDataManager::emitMagneticKeyboardAllKeysCalibrationStatusBack(int keyCalibrationStatus)
{
    emit sigMagneticKeyboardAllKeysCalibrationStatusBack(keyCalibrationStatus);
}
void DDataManager::emitSeniorKeysListItemHaveChanged()
{
    emit sigSeniorKeysListItemHaveChanged();
}
void DDataManager::emitUpdateAllKeysRgbTimeout_NextSend()
{
    emit sigUpdateAllKeysRgbTimeout_NextSend();
}
void DDataManager::emitQuerySnaptapBindingKeyStatus()
{
    emit sigQuerySnaptapBindingKeyStatus();
}
void DDataManager::emitQuerySnaptapBindingKeyStatus_BackInfo(int statusNum, int bindingKeyCodeNum_01,
                                                             int bindingKeyCodeNum_02)
{
    emit sigQuerySnaptapBindingKeyStatus_BackInfo(statusNum, bindingKeyCodeNum_01, bindingKeyCodeNum_02);
}
void DDataManager::emitSetSnaptapBindingKeyStatus(int statusNum)
{
    emit sigSetSnaptapBindingKeyStatus(statusNum);
}
void DDataManager::emitTheDownloadOrUploadFileSize_Progressing(qint64 progressSize)
{
    // The signal carries an int, so only the low 32 bits of the size are passed on; sizes up to
    // 2147483647 arrive unchanged.
    emit sigTheDownloadOrUploadFileSize_Progressing(static_cast<int>(progressSize & 0xffffffff));
}
void DDataManager::emitMagneticSwitchKeysAxialType(int theAxialType, int theTravelNum)
{
    // Type and travel go out as given and are not compared with the switch-type table; a receiver
    // that needs the colour or code looks the type up with getAxialTypeInfo().
    emit sigMagneticSwitchKeysAxialType(theAxialType, theTravelNum);
}
