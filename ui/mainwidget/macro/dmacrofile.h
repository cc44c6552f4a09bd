#pragma once

#include "dmacroevent.h"

#include <QString>

#include <list>

// The single-macro exchange file: <Parameters profileIndex="1"><macro index name><item .../>...</macro>.
class DMacroFile
{
public:
    // A file name made from a macro name: no folder separators, no "..", no control characters.
    static QString fileNameFor(const QString &macroName);
    // The text without the characters an XML 1.0 file cannot hold (control characters other than tab,
    // line feed and carriage return, unpaired surrogates, U+FFFE and U+FFFF).
    static QString xmlText(const QString &text);

    // Writes the file in one piece (an interrupted write leaves any older file as it was). False with a
    // reason when it cannot be written, and in `systemError` (when given) the system's error number of it, 0
    // for a macro the XML writer refused.
    static bool write(const QString &path, const QString &index, const QString &name,
                      const std::list<DMacroEvent> &events, QString *error, int *systemError = nullptr);

    // Reads the events of a file and checks them against what a stored macro may hold: at most 40 events,
    // every mark a press, followed by at most one release of the same key or button (a recording stopped
    // while a key is held leaves the press alone), delays 0 to 65535, every field within its stored width.
    // False with a reason (and no events) when the file breaks any of them.
    static bool read(const QString &path, std::list<DMacroEvent> *events, QString *error);

    // Checks a list of events as read; the reason of the first fault.
    static bool validate(const std::list<DMacroEvent> &events, QString *error);

    static constexpr qint64 maxFileSize = 1024 * 1024;
    // Above the largest file write() makes: the longest name the macro page takes and its most events.
    static_assert(maxFileSize > qint64(tovrel::storelimits::fileFrameBytes + tovrel::storelimits::markupBytes +
                                       tovrel::storelimits::typed(tovrel::storelimits::macroNameCharacters) +
                                       tovrel::storelimits::eventsPerMacro * tovrel::storelimits::eventBytes),
                  "a macro file the program writes would be refused when it is read");
};
