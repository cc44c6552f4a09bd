#pragma once

#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "virtualkeyboardprocess.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <memory>
#include <vector>

class DDeviceListItem;

// Virtual keyboards in a folder of this test and device pages that list them, as the main window
// builds its page: the device library started first, then the page, which lists on its first event-loop turn.
class DevicePageFixture
{
public:
    static constexpr int OpenTimeoutMs = 20000;

    DevicePageFixture();
    ~DevicePageFixture();

    // A keyboard with a fixed serial (derived from `tag`) and, when given, trigger values of its own.
    tovrel::test::VirtualKeyboardProcess *startKeyboard(const QString &model, const QString &tag,
                                                        bool receiver = false, const QString &stateJson = {});
    // A new page; waits (bounded) until its first listing and opening are over.
    DDevicePage *startPage();
    void closePage();
    // Waits (bounded) until the page has opened the keyboard at `path` and no opening is under way.
    static bool waitUntilOpened(DDevicePage *page, const QString &path);
    // Hands the page a hot-plug notice as the main window does, and waits (bounded) until the page has
    // taken it: an arrival is over once the keyboard's first answers are in, from the event loop.
    static bool passHotplugNotice(DDevicePage *page, DDevicePage::ChangeType change);
    DDevicePage *page() const { return m_page.get(); }

    // The reports the keyboard received so far, handshakes left out.
    static QList<QByteArray> receivedReports(const tovrel::test::VirtualKeyboardProcess *keyboard);
    // The same with the handshakes: one a test queues itself marks a place in the order of the queue.
    static QList<QByteArray> receivedStream(const tovrel::test::VirtualKeyboardProcess *keyboard);
    // The reports the keyboard sent so far.
    static QList<QByteArray> sentReports(const tovrel::test::VirtualKeyboardProcess *keyboard);

    static QString serialFor(const QString &tag);
    // The list row of an attached keyboard, null when it has none.
    static DDeviceListItem *rowOf(DDevicePage *page, const tovrel::test::VirtualKeyboardProcess *keyboard);
    // The object name of the device page's outer page: the keyboard's page or the tip shown without one.
    static QString shownPage(const DDevicePage *page);
    // Every file under the folder with its contents.
    static QMap<QString, QByteArray> snapshot(const QString &folder);
    // Every file under the folder with its inode and modification time: a file written again, even with
    // the same contents, shows a new one.
    static QMap<QString, QString> identities(const QString &folder);

private:
    static QList<QByteArray> tracedReports(const tovrel::test::VirtualKeyboardProcess *keyboard,
                                           const QByteArray &direction, bool handshakes = false);

    QString m_folder;
    std::vector<std::unique_ptr<tovrel::test::VirtualKeyboardProcess>> m_keyboards;
    std::unique_ptr<DDevicePage> m_page;
};
