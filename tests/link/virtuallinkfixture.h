#pragma once

#include "device/ddevicekeyboardlink.h"
#include "virtualkeyboardprocess.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

// Virtual keyboards in a folder of this test, and links opened on them. Every keyboard records the
// reports it receives in a trace file, so a test can check the bytes that reached it.
class virtualLinkFixture
{
public:
    virtualLinkFixture();
    ~virtualLinkFixture();

    // A keyboard with its factory state, or with what `stateFile` holds when one is given.
    tovrel::test::VirtualKeyboardProcess *startKeyboard(const QString &model, const QString &serial,
                                                        const QString &stateFile = {});
    // A link opened on the keyboard, as the device page opens one.
    std::unique_ptr<DDeviceKeyboardLink> openLink(tovrel::test::VirtualKeyboardProcess *keyboard,
                                                  const QString &model);
    // The reports the keyboard received so far, handshakes left out.
    QList<QByteArray> receivedReports(tovrel::test::VirtualKeyboardProcess *keyboard) const;
    // Waits (bounded) until the keyboard has received a report starting with `head`.
    bool waitForReceived(tovrel::test::VirtualKeyboardProcess *keyboard, const QByteArray &head,
                         int timeoutMs = 5000) const;
    // Every keyboard still running accepted every report it was sent.
    bool noProtocolErrors();

private:
    QString m_folder;
    std::vector<std::unique_ptr<tovrel::test::VirtualKeyboardProcess>> m_keyboards;
};
