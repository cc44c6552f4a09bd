#pragma once

// What the program's pages let a user keep in the profile store, and the largest store file that makes.
// Every bound on reading a data file lies above that file (mostBytesRead), so that whatever the program
// wrote it reads back whole. Each page checks its own limit against the one counted here where it sets it
// (static_assert): a limit raised past what is counted fails the build instead of making files the program
// refuses at its next start.

#include "tovrelprotocol.h"
#include "tovrelxml.h"

#include <algorithm>
#include <cstddef>

namespace tovrel::storelimits {

// ---- What the pages let a user make --------------------------------------------------------------------

// Profiles of one layer's file (the profile page, and an import, take no more).
constexpr int profiles = 10;
// The highest profile number the store takes: the trigger store keeps an emptied node for every number a
// deleted profile had.
constexpr int profileNumbers = 99999;
// One function per key of the 6 x 22 key grid, in each profile.
constexpr int keysPerProfile = protocol::kCells;
// The Text function's editor. Typed in Chinese that is 15,000 bytes of UTF-8, more than a key's value
// field keeps (valueBytes): the field, not the editor, bounds what the file holds of it, and the page stores
// only a text whose bytes fit there whole.
constexpr int textCharacters = 5000;
// What a key's value field (keyOperateInfo::value) keeps: its bytes less the closing NUL.
constexpr std::size_t valueBytes = sizeof keyOperateInfo::value - 1;
// Light records (one per light target and effect) and targets of a profile: the lighting page offers 18
// key effects and 6 side-light effects, on two of the three targets.
constexpr int lightRecordsPerProfile = 32;
constexpr int lightTargets = 3;
// The custom light schemes a profile is made with (no page adds one), each with one colour per key.
constexpr int schemesPerProfile = 5;
constexpr int keysPerScheme = protocol::kCells;
// The macro page: macros, the events of one, and its name field (QLineEdit's own limit). A profile keeps a
// copy of each macro its keys are bound to, keyed by the macro's number, which is never above `macros`
// (a new macro takes the lowest free number).
constexpr int macros = 20;
constexpr int eventsPerMacro = 40;
constexpr int macroNameCharacters = 32767;
// The advanced-key and SnapTap pages.
constexpr int advancedKeys = 40;
constexpr int snapTapPairs = 20;

// ---- How large that is in a file (sdk/store/FORMAT.md) -------------------------------------------------

// An attribute's byte is written as at most 6 bytes: a quotation mark as "&quot;" (a control character as
// "&#NN;" takes 5, a Chinese character its own 3). A typed UTF-16 unit is at most 3 bytes of UTF-8, so a
// typed character too takes at most 6.
constexpr std::size_t escapedBytesPerByte = 6;
// A number: "-2147483648".
constexpr std::size_t numberBytes = 11;
// What an element takes besides its values: indentation, tag, attribute names, quotes, " />" and the line
// break. The widest (a light record: 16 attributes) takes under 200.
constexpr std::size_t markupBytes = 256;
// The declaration and the root element's start and end.
constexpr std::size_t fileFrameBytes = 256;

// A text field of a record (NUL-terminated in `width` bytes), as the file holds it at most.
constexpr std::size_t field(std::size_t width)
{
    return escapedBytesPerByte * (width - 1);
}
// A text typed into a field of `characters` characters.
constexpr std::size_t typed(std::size_t characters)
{
    return escapedBytesPerByte * characters;
}

// ---- Profile files (one per layer: appProfile_Default.xml, appProfile_FN.xml, appProfile_Magnetic.xml) ----

constexpr std::size_t keyBytes = markupBytes + field(sizeof keyOperateInfo::keyIndex) +
                                 field(sizeof keyOperateInfo::keyName) + field(sizeof keyOperateInfo::type) +
                                 field(sizeof keyOperateInfo::param1) + field(sizeof keyOperateInfo::param2) +
                                 field(sizeof keyOperateInfo::value);
// Target, effect and the fourteen numbers of colorInfoData.
constexpr std::size_t lightBytes = markupBytes + 16 * numberBytes;
constexpr std::size_t lightInUseBytes = markupBytes + 2 * numberBytes;
constexpr std::size_t schemeKeyBytes = markupBytes + field(sizeof customLightItemData::keyCode) +
                                       field(sizeof customLightItemData::codeName) + 6 * numberBytes;
constexpr std::size_t schemeBytes = markupBytes + numberBytes + field(sizeof customLightSchemeInfo::name) +
                                    field(sizeof customLightSchemeInfo::isUsing) + numberBytes +
                                    keysPerScheme * schemeKeyBytes;
constexpr std::size_t eventBytes =
    markupBytes + field(sizeof keyOrMouseEventItem::mark) + field(sizeof keyOrMouseEventItem::delay) +
    field(sizeof keyOrMouseEventItem::type) + field(sizeof keyOrMouseEventItem::keyCode) +
    field(sizeof keyOrMouseEventItem::codeName) + field(sizeof keyOrMouseEventItem::operateExplain);
// A profile's copy of a macro is named "Macro" and the macro's number.
constexpr std::size_t boundMacroBytes = markupBytes + 2 * numberBytes + eventsPerMacro * eventBytes;
// Light synchronisation, the custom slot shown, the four key locks and the two sleep times.
constexpr std::size_t profileSettingsBytes =
    4 * markupBytes + 2 * numberBytes + 4 * field(sizeof profileFunctionInfo::altTab) + 2 * numberBytes;
constexpr std::size_t profileBytes = markupBytes + numberBytes + field(sizeof profileNodeInfo::name) +
                                     keysPerProfile * keyBytes + lightRecordsPerProfile * lightBytes +
                                     lightTargets * lightInUseBytes + schemesPerProfile * schemeBytes +
                                     macros * boundMacroBytes + profileSettingsBytes;
constexpr std::size_t profileFileBytes = fileFrameBytes + profiles * profileBytes;

// ---- The other store files --------------------------------------------------------------------------------

constexpr std::size_t macroStoreBytes =
    fileFrameBytes +
    macros * (markupBytes + numberBytes + typed(macroNameCharacters) + eventsPerMacro * eventBytes);
constexpr std::size_t advancedKeyBytes = markupBytes + numberBytes + field(sizeof seniorKeyInfoItem::name) +
                                         numberBytes + 4 * field(sizeof seniorKeyInfoItem::key1) +
                                         (16 + 4) * (numberBytes + 1) + 2 * numberBytes;
constexpr std::size_t advancedKeyStoreBytes = fileFrameBytes + markupBytes + advancedKeys * advancedKeyBytes;
constexpr std::size_t snapTapPairBytes = markupBytes + numberBytes + field(sizeof snapTapNodeInfo::name) +
                                         2 * numberBytes +
                                         2 * (numberBytes + field(sizeof snapTapNodeInfo::key1Name));
constexpr std::size_t snapTapStoreBytes = fileFrameBytes + snapTapPairs * snapTapPairBytes;
// Eight numbers of a key's trigger values; a node per profile number, those of existing profiles filled.
constexpr std::size_t triggerBytes = markupBytes + 8 * numberBytes;
constexpr std::size_t triggerStoreBytes = fileFrameBytes + profileNumbers * (markupBytes + 2 * numberBytes) +
                                          profiles * keysPerProfile * triggerBytes;

// The largest store file the pages can make. The other files of the data folder (settings, held changes)
// hold a few KiB.
constexpr std::size_t largestStoreFileBytes = std::max(
    {profileFileBytes, macroStoreBytes, advancedKeyStoreBytes, snapTapStoreBytes, triggerStoreBytes});

// The bound on reading (and writing) a data file: the largest store with a quarter more, in whole MiB. A
// file larger than this is none the program wrote, and is refused after one look at its size (a 2 GB
// sparse file, a device).
constexpr std::size_t mebibyte = 1024 * 1024;
constexpr std::size_t mostBytesRead =
    (largestStoreFileBytes + largestStoreFileBytes / 4 + mebibyte - 1) / mebibyte * mebibyte;

} // namespace tovrel::storelimits
