#pragma once

#include "sdk/include/tovrelstorelimits.h"
#include "sdk/include/tovrelxml.h"

#include <QString>

#include <list>
#include <vector>

// One macro event as the editor handles it: the six texts of a stored event record, decoded.
struct DMacroEvent
{
    QString mark;
    QString delay;
    QString type;
    QString keyCode;
    QString codeName;
    QString operateExplain;

    // Decodes every field as UTF-8 (the editor writes ASCII and UTF-8 only).
    static DMacroEvent fromItem(const keyOrMouseEventItem &item);
    // Writes the record the store keeps: the name as UTF-8, the rest as Latin-1. A name too long for its
    // field is cut at a character boundary; false (record cleared) when any other field does not fit.
    bool toItem(keyOrMouseEventItem *item) const;

    static std::list<DMacroEvent> fromItems(const std::list<keyOrMouseEventItem> &items);

    // The lowest index not in use; the store lists macros in ascending index order.
    static int lowestFreeIndex(const std::vector<macroNodeInfo> &macros);
    // A delay as the store keeps it: 0 to 65535.
    static int clampDelay(qint64 delay);

    static constexpr int maxEvents = 40;
    static constexpr int maxPresses = 20;
    static constexpr int maxMacros = 20;
    static_assert(maxEvents <= tovrel::storelimits::eventsPerMacro && maxMacros <= tovrel::storelimits::macros,
                  "the store's read bound counts fewer macros or events");
    static constexpr int maxDelay = 65535;
};
