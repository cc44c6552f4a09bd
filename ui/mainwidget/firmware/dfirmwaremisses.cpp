/*
 * Gathers pairs of keyboard name and reason and turns them into the message for the user. Pairs
 * enter through one add that skips exact repeats, and can then be narrowed to or freed of one
 * reason. For the message they are regrouped by reason, so that keyboards sharing a reason share
 * one sentence. The order of adding decides the order of names within a line, while a fixed list
 * of reasons decides the order of the lines.
 */
#include "ui/mainwidget/firmware/dfirmwaremisses.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// The texts belong to the firmware side's translation context, where the first of them has always been.
QString reasonText(DFirmwareMisses::Miss why, const QStringList &names, DFirmwareMisses::Asked asked)
{
    const QString keyboards = names.join(QStringLiteral(", "));
    // Each sentence stands as a whole literal in its own translate call, because Qt's lupdate
    // collects literals from the source and cannot follow a text assembled at run time.
    switch (why) {
    case DFirmwareMisses::Miss::Unverified:
        return QCoreApplication::translate("DFirmwareUpgradeManager",
                                           "The firmware update for %1 could not be verified")
            .arg(keyboards);
    case DFirmwareMisses::Miss::ServerUnreachable:
        return QCoreApplication::translate("DFirmwareUpgradeManager",
                                           "The firmware for %1 could not be fetched: the update server "
                                           "cannot be reached.")
            .arg(keyboards);
    case DFirmwareMisses::Miss::LoginRefused:
        return QCoreApplication::translate("DFirmwareUpgradeManager",
                                           "The firmware for %1 could not be fetched: the update server "
                                           "refused the login.")
            .arg(keyboards);
    case DFirmwareMisses::Miss::TransferCut:
        return QCoreApplication::translate("DFirmwareUpgradeManager",
                                           "The firmware for %1 could not be fetched: the transfer from the "
                                           "update server was cut off.")
            .arg(keyboards);
    case DFirmwareMisses::Miss::Refused:
        return QCoreApplication::translate("DFirmwareUpgradeManager",
                                           "The firmware for %1 could not be fetched: the update server "
                                           "refused to send it.")
            .arg(keyboards);
    case DFirmwareMisses::Miss::NotOnServer:
        // A check does not claim a failed fetch here; Update and Waiting go on to the wordings
        // that do.
        if (asked == DFirmwareMisses::Asked::Check)
            return QCoreApplication::translate("DFirmwareUpgradeManager",
                                               "The update server has no firmware for %1.")
                .arg(keyboards);
        if (names.size() > 1)
            return QCoreApplication::translate(
                       "DFirmwareUpgradeManager",
                       "The firmware for %1 could not be fetched: the update server has "
                       "no firmware for these keyboards.")
                .arg(keyboards);
        return QCoreApplication::translate("DFirmwareUpgradeManager",
                                           "The firmware for %1 could not be fetched: the update server has "
                                           "no firmware for this keyboard.")
            .arg(keyboards);
    case DFirmwareMisses::Miss::NotSaved:
        return QCoreApplication::translate("DFirmwareUpgradeManager",
                                           "The firmware for %1 could not be fetched: it could not be saved "
                                           "on this computer.")
            .arg(keyboards);
    case DFirmwareMisses::Miss::None:
        break;
    }
    // Reached for None. The switch has no default label, so a compiler can warn when a new reason
    // is added without a sentence.
    return QString();
}
} // namespace

void DFirmwareMisses::add(const QString &keyboard, Miss why)
{
    const QPair<QString, Miss> miss(keyboard, why);
    // Only the same name with the same reason counts as a repeat. A keyboard that first met
    // TransferCut and then Unverified is kept twice and appears in two lines of the text.
    if (!m_misses.contains(miss))
        m_misses << miss;
}

void DFirmwareMisses::add(const DFirmwareMisses &others)
{
    // Going through the single add keeps the pairs unique across both collections, and the others'
    // pairs follow the ones already here.
    for (const QPair<QString, Miss> &miss : others.m_misses)
        add(miss.first, miss.second);
}

bool DFirmwareMisses::has(Miss why) const
{
    return !keyboardsMissing(why).isEmpty();
}

void DFirmwareMisses::keepOnly(Miss why)
{
    keepWhere([why](Miss reason) { return reason == why; });
}

void DFirmwareMisses::drop(Miss why)
{
    keepWhere([why](Miss reason) { return reason != why; });
}

void DFirmwareMisses::keepWhere(const std::function<bool(Miss)> &keep)
{
    // The survivors keep their order, so the names in the text do not change places. With (A,
    // Refused), (B, NotOnServer), (C, Refused), dropping NotOnServer leaves A and C, and keeping
    // only it leaves B.
    QList<QPair<QString, Miss>> kept;
    for (const QPair<QString, Miss> &miss : qAsConst(m_misses)) {
        if (keep(miss.second))
            kept << miss;
    }
    m_misses = kept;
}

QStringList DFirmwareMisses::keyboardsMissing(Miss why) const
{
    // Needs no check for repeats: for one reason a name can occur only once, since add refused the
    // second pair.
    QStringList keyboards;
    for (const QPair<QString, Miss> &miss : m_misses) {
        if (miss.second == why)
            keyboards << miss.first;
    }
    return keyboards;
}

QString DFirmwareMisses::text(Asked asked) const
{
    const bool waiting = asked == Asked::Waiting;
    QStringList lines;
    QStringList waitingKeyboards;
    // A keyboard with several reasons has several pairs, but the opening line must name it once.
    for (const QPair<QString, Miss> &miss : m_misses) {
        if (!waitingKeyboards.contains(miss.first))
            waitingKeyboards << miss.first;
    }
    if (waiting)
        lines << QCoreApplication::translate("DFirmwareUpgradeManager",
                                             "%1 is waiting in its firmware upgrade mode.")
                     .arg(waitingKeyboards.join(QStringLiteral(", ")));
    // What failed first; what the server simply lacks after it.
    for (Miss why : {Miss::ServerUnreachable, Miss::LoginRefused, Miss::TransferCut, Miss::Refused,
                     Miss::NotSaved, Miss::Unverified, Miss::NotOnServer}) {
        // The list above must hold every reason that is to be told; one left out of it, as None
        // is, yields no line. For (A, NotOnServer), (B, Refused), (C, NotOnServer) the first line
        // is about B and the second about "A, C".
        const QStringList keyboards = keyboardsMissing(why);
        if (!keyboards.isEmpty())
            lines << reasonText(why, keyboards, asked);
    }
    if (waiting)
        lines << QCoreApplication::translate("DFirmwareUpgradeManager",
                                             "Press \"Firmware upgrade check\" in the settings or plug the "
                                             "keyboard in again to try once more.");
    // Without misses this is an empty text for Check and Update, whereas Waiting still yields its
    // opening and closing lines; tellWaiting therefore tests for an empty collection before it
    // asks for the text.
    return lines.join(QLatin1Char('\n'));
}
