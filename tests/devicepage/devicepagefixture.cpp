/*
 * Runs virtual keyboard processes in a scratch folder and a device page that finds them there, and
 * gives tests bounded waits for what the page does. The constructor names the folder in the
 * environment and starts the libraries; tests then start keyboards and a page, and read back the
 * trace file each keyboard writes. The fixture owns keyboards and page, and its destructor closes
 * the page before it asks the keyboards still running for protocol errors. Other helpers record a
 * folder's state, so that a test can tell whether files were changed or rewritten.
 */
#include "devicepagefixture.h"

#include "testenvironment.h"
#include "tovrelsdk.h"
#include "wait.h"

#include "ui/mainwidget/ddevicelistitem.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <sys/stat.h>

using tovrel::test::VirtualKeyboardProcess;

DevicePageFixture::DevicePageFixture()
    : m_folder(tovrel::test::makeScratchDir(QStringLiteral("keyboards")))
{
    // Set before the libraries start, so that the folder is already in the environment when they
    // initialise.
    qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR", QFile::encodeName(m_folder));
    CTovrelXML_Init();
    CTovrelHid_Init();
    CTovrelLight_Init();
}

DevicePageFixture::~DevicePageFixture()
{
    // The page goes first, so that anything it sends while closing still counts in the check
    // below.
    closePage();
    // Whatever a test did with them, the page must have sent its keyboards nothing they refuse.
    for (const auto &keyboard : m_keyboards) {
        // A keyboard that a test has stopped is passed over, as its process is no longer there to
        // ask.
        if (keyboard->isRunning())
            QCOMPARE(keyboard->protocolErrors(), 0);
    }
}

DDeviceListItem *DevicePageFixture::rowOf(DDevicePage *page, const VirtualKeyboardProcess *keyboard)
{
    for (DDeviceListItem *row : page->deviceListItems()) {
        if (QString::fromLatin1(row->getHidInfo().hidPath) == keyboard->devicePath())
            return row;
    }
    return nullptr;
}

QString DevicePageFixture::shownPage(const DDevicePage *page)
{
    return page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_3"))->currentWidget()->objectName();
}

QString DevicePageFixture::serialFor(const QString &tag)
{
    // Pads with zeros and cuts to 32 characters: the tag "ab" gives "ab" and thirty zeros. Tags
    // that share their first 32 characters would give the same serial.
    return (tag + QStringLiteral("00000000000000000000000000000000")).left(32);
}

// Returns null when the state file cannot be written or the process does not start, so callers
// have to check. The fixture keeps ownership of the keyboard it returns.
VirtualKeyboardProcess *DevicePageFixture::startKeyboard(const QString &model, const QString &tag, bool receiver,
                                                         const QString &stateJson)
{
    VirtualKeyboardProcess::Options options;
    options.model = model;
    options.serial = serialFor(tag);
    options.folder = m_folder;
    options.receiver = receiver;
    options.tracePath = tovrel::test::makeScratchDir(QStringLiteral("trace-") + tag) + QStringLiteral("/trace.txt");
    if (!stateJson.isEmpty()) {
        options.stateFile = tovrel::test::makeScratchDir(QStringLiteral("state-") + tag) + QStringLiteral("/state.json");
        // The file is local to this block, so it is closed and its contents are written out before
        // the keyboard is started with it.
        QFile file(options.stateFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(stateJson.toUtf8()) < 0)
            return nullptr;
    }
    auto keyboard = std::make_unique<VirtualKeyboardProcess>();
    if (!keyboard->start(options)) {
        qWarning() << "virtual keyboard did not start:" << keyboard->errorString();
        return nullptr;
    }
    // tracedReports() finds the trace file through this property.
    keyboard->setProperty("tracePath", options.tracePath);
    // The vector holds pointers, so a keyboard handed out earlier keeps its address when the
    // vector grows.
    m_keyboards.push_back(std::move(keyboard));
    return m_keyboards.back().get();
}

DDevicePage *DevicePageFixture::startPage()
{
    m_page = std::make_unique<DDevicePage>();
    m_page->resize(1400, 860);
    // The spy is in place before the event loop runs, so the first listing cannot finish
    // unnoticed. On a timeout there is just a warning, and the page is returned all the same.
    QSignalSpy listed(m_page.get(), &DDevicePage::sigHaveCheckUpgradeFirmwareNUC);
    if (!listed.wait(OpenTimeoutMs))
        qWarning() << "the page did not finish its first listing";
    return m_page.get();
}

bool DevicePageFixture::waitUntilOpened(DDevicePage *page, const QString &path)
{
    // Both halves are needed: the path tells which keyboard the page has, the flag that its
    // opening is over.
    const auto opened = [page, path] { return !page->isOpeningKeyboard() && page->currentHidPath() == path; };
    if (tovrel::test::waitUntil(opened, OpenTimeoutMs))
        return true;
    qWarning() << "the page did not open" << path << "- it shows" << page->currentHidPath()
               << (page->isOpeningKeyboard() ? "and still opens a keyboard" : "");
    return false;
}

bool DevicePageFixture::passHotplugNotice(DDevicePage *page, DDevicePage::ChangeType change)
{
    // Without this check, the wait below would end with the earlier notice and report success for
    // one that was dropped.
    if (page->isUpdatingHidDeviceList()) {
        qWarning() << "the page still takes the notice before; this one would be dropped";
        return false;
    }
    page->updateHidDeviceList(change, QStringLiteral("hidPath"));
    if (tovrel::test::waitUntil([page] { return !page->isUpdatingHidDeviceList(); }, OpenTimeoutMs))
        return true;
    qWarning() << "the page did not finish taking the hot-plug notice" << int(change);
    return false;
}

void DevicePageFixture::closePage()
{
    // Does nothing without a page, so the destructor can call it after a test already has.
    m_page.reset();
}

QMap<QString, QByteArray> DevicePageFixture::snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // Folders are entered with a marker, so an empty folder appearing or vanishing shows too.
        // A file that cannot be opened looks like an empty one.
        files.insert(QDir(folder).relativeFilePath(path),
                     it.fileInfo().isDir() ? QByteArray("<dir>") : (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()));
    }
    return files;
}

QMap<QString, QString> DevicePageFixture::identities(const QString &folder)
{
    QMap<QString, QString> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Starts out zeroed, so a file that vanishes before the stat call is entered with zeros.
        struct stat info
        {
        };
        ::stat(QFile::encodeName(path).constData(), &info);
        // The inode gives away a file replaced by a new one, the time in nanoseconds one written
        // again in place.
        files.insert(
            QDir(folder).relativeFilePath(path),
            QStringLiteral("%1 %2.%3").arg(info.st_ino).arg(info.st_mtim.tv_sec).arg(info.st_mtim.tv_nsec));
    }
    return files;
}

QList<QByteArray> DevicePageFixture::receivedReports(const VirtualKeyboardProcess *keyboard)
{
    return tracedReports(keyboard, "in");
}

QList<QByteArray> DevicePageFixture::receivedStream(const VirtualKeyboardProcess *keyboard)
{
    return tracedReports(keyboard, "in", true);
}

QList<QByteArray> DevicePageFixture::sentReports(const VirtualKeyboardProcess *keyboard)
{
    return tracedReports(keyboard, "out");
}

QList<QByteArray> DevicePageFixture::tracedReports(const VirtualKeyboardProcess *keyboard,
                                                   const QByteArray &direction, bool handshakes)
{
    QFile trace(keyboard->property("tracePath").toString());
    QList<QByteArray> reports;
    if (!trace.open(QIODevice::ReadOnly))
        return reports;
    // One line per report: direction, time, hex bytes.
    for (const QByteArray &line : trace.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // The empty piece after the last newline has one field and is skipped. A report whose
        // first two bytes are zero counts as a handshake and is left out unless asked for, in both
        // directions.
        if (fields.size() == 3 && fields[0] == direction && (handshakes || !fields[2].startsWith("0000")))
            reports << QByteArray::fromHex(fields[2]);
    }
    return reports;
}
