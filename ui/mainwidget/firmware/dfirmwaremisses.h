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

    void add(const QString &keyboard, Miss why);
    void add(const DFirmwareMisses &others);
    bool isEmpty() const { return m_misses.isEmpty(); }
    bool has(Miss why) const;
    // Drops every reason but `why`.
    void keepOnly(Miss why);
    // Drops the reason `why`.
    void drop(Miss why);
    void clear() { m_misses.clear(); }
    // What the user is told, one line per reason; `waiting`: the keyboards wait in their upgrade mode.
    QString text(bool waiting) const;

private:
    QStringList keyboardsMissing(Miss why) const;
    void keepWhere(const std::function<bool(Miss)> &keep);

    QList<QPair<QString, Miss>> m_misses;
};
