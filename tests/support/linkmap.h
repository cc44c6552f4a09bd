#pragma once

#include "device/ddevicekeyboardlink.h"
#include "device/mainhidinterface.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include <QStringList>

namespace tovrel::test {

// What the page holds of its keyboards, for a failure to say what it saw: the keyboard in use, whether an
// opening is under way, and one line per link (path, serial, whether the keyboard answered its first
// questions, and whether its connection is closed or its keyboard gone).
inline QString linkMap(const DDevicePage *page)
{
    QStringList lines{QStringLiteral("in use: \"%1\"%2")
                          .arg(page->currentHidPath(),
                               page->isOpeningKeyboard() ? QStringLiteral(", being opened") : QString())};
    const QMap<QString, DDeviceKeyboardLink *> links = page->getKeyboardLinkMap();
    for (auto it = links.cbegin(); it != links.cend(); ++it) {
        const DDeviceKeyboardLink *link = it.value();
        const MainHidInterFace *writer = link ? link->getHidInterface() : nullptr;
        lines << QStringLiteral("link %1: serial \"%2\", %3%4")
                     .arg(it.key(), link ? link->getCurrentSN() : QString(),
                          link && link->getOpenReplyFlag() ? QStringLiteral("answered")
                                                           : QStringLiteral("not answered yet"),
                          !writer || !writer->isHidOpen() ? QStringLiteral(", closed")
                          : link->isConnectionLost()      ? QStringLiteral(", its keyboard gone")
                                                          : QString());
    }
    if (links.isEmpty())
        lines << QStringLiteral("no keyboard links");
    return lines.join(QLatin1Char('\n'));
}

} // namespace tovrel::test
