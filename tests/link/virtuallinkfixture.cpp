/*
 * Runs virtual keyboard processes for a test, opens device links on them and reads back what
 * reached them. The constructor makes a scratch folder and publishes it in the environment, and
 * startKeyboard hands the same folder to the process it starts. The trace file path travels as a
 * property on the keyboard object, which is how receivedReports finds it later; waitForReceived
 * polls that reading, while noProtocolErrors asks the processes themselves.
 */
#include "virtuallinkfixture.h"

#include "testenvironment.h"
#include "wait.h"

#include <QFile>
#include <cstring>

using tovrel::test::VirtualKeyboardProcess;

virtualLinkFixture::virtualLinkFixture()
    : m_folder(tovrel::test::makeScratchDir(QStringLiteral("keyboards")))
{
    qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR", QFile::encodeName(m_folder));
}

virtualLinkFixture::~virtualLinkFixture() = default;

// The fixture owns the keyboard, so the returned pointer must not be deleted or outlive the
// fixture. A keyboard that fails to start is destroyed here and null comes back.
VirtualKeyboardProcess *virtualLinkFixture::startKeyboard(const QString &model, const QString &serial,
                                                          const QString &stateFile)
{
    VirtualKeyboardProcess::Options options;
    options.model = model;
    options.serial = serial;
    options.folder = m_folder;
    options.stateFile = stateFile;
    options.tracePath = tovrel::test::makeScratchDir(QStringLiteral("trace")) + QStringLiteral("/trace.txt");
    auto keyboard = std::make_unique<VirtualKeyboardProcess>();
    if (!keyboard->start(options)) {
        qWarning() << "virtual keyboard did not start:" << keyboard->errorString();
        return nullptr;
    }
    keyboard->setProperty("tracePath", options.tracePath);
    m_keyboards.push_back(std::move(keyboard));
    return m_keyboards.back().get();
}

std::unique_ptr<DDeviceKeyboardLink> virtualLinkFixture::openLink(VirtualKeyboardProcess *keyboard,
                                                                  const QString &model)
{
    hidStructInfoAll record{};
    // Copying one byte less than the field holds keeps the last byte of the zeroed record, so a
    // longer path is cut but still terminated.
    std::strncpy(record.hidPath, keyboard->devicePath().toLatin1().constData(), sizeof(record.hidPath) - 1);
    std::strncpy(record.hidName, model.toLatin1().constData(), sizeof(record.hidName) - 1);
    record.isOnline = 1;
    auto link = std::make_unique<DDeviceKeyboardLink>();
    link->openDevice(0, record);
    return link;
}

QList<QByteArray> virtualLinkFixture::receivedReports(VirtualKeyboardProcess *keyboard) const
{
    QFile trace(keyboard->property("tracePath").toString());
    QList<QByteArray> reports;
    if (!trace.open(QIODevice::ReadOnly))
        return reports;
    for (const QByteArray &line : trace.readAll().split('\n')) {
        // The empty piece after the last newline has one field and is skipped here.
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() != 3 || fields[0] != "in")
            continue;
        const QByteArray report = QByteArray::fromHex(fields[2]);
        // Two leading zero bytes mark a handshake: 00 00 05 is dropped, while 00 01 05 or a lone
        // 00 is kept.
        const bool handshake = report.size() > 1 && report[0] == 0 && report[1] == 0;
        if (!handshake)
            reports << report;
    }
    return reports;
}

bool virtualLinkFixture::waitForReceived(VirtualKeyboardProcess *keyboard, const QByteArray &head,
                                         int timeoutMs) const
{
    return tovrel::test::waitUntil(
        [&] {
            // The whole trace is read again at each poll, so a report that arrived before the call
            // counts too.
            const QList<QByteArray> reports = receivedReports(keyboard);
            return std::any_of(reports.begin(), reports.end(),
                               [&](const QByteArray &report) { return report.startsWith(head); });
        },
        timeoutMs);
}

bool virtualLinkFixture::noProtocolErrors()
{
    bool clean = true;
    for (auto &keyboard : m_keyboards)
        if (keyboard->isRunning() && keyboard->protocolErrors() != 0) {
            qWarning() << "protocol errors:" << keyboard->command(QStringLiteral("dump"));
            clean = false;
        }
    return clean;
}
