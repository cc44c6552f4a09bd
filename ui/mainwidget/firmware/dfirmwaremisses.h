#pragma once

#include "ui/mainwidget/firmware/dfirmwaredownload.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

// The keyboards for which no firmware image could be had during one check, one Update press or one wait in
// the upgrade mode, each with the reason, gathered so that the user hears of them once and in one box.
class DFirmwareMisses
{
public:
    using Miss = DFirmwareDownload::Miss;
    // What needed the images. The firmware check only looks for them: a model the update server has no
    // image of is then a plain fact, the usual one for a model without published firmware. An Update press
    // and a keyboard waiting in its upgrade mode need theirs: there it is why nothing can be written.
    enum class Asked { Check, Update, Waiting };

    void add(const QString &keyboard, Miss why);
    void add(const DFirmwareMisses &others);
    bool isEmpty() const { return m_misses.isEmpty(); }
    bool has(Miss why) const;
    // Drops every reason but `why`.
    void keepOnly(Miss why);
    // Drops the reason `why`.
    void drop(Miss why);
    void clear() { m_misses.clear(); }
    // What the user is told, one line per reason.
    QString text(Asked asked) const;

private:
    QStringList keyboardsMissing(Miss why) const;
    void keepWhere(const std::function<bool(Miss)> &keep);

    QList<QPair<QString, Miss>> m_misses;
};
