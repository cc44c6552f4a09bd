#pragma once

#include <QByteArray>
#include <QStringList>

// The largest store files the program's pages can make, made through the store's own calls: every count
// at its limit (tovrelstorelimits.h) and every text field filled with quotation marks, the character the
// file writes longest ("&quot;"). Each kind is made in one batch (the store writes the file once) and read
// back whole: `differences` names what the store reads otherwise than it was made.
namespace largeststore {

enum class Kind { ProfileFile, MacroStore, AdvancedKeyStore, SnapTapStore, TriggerStore };

// The store's error number of the batch's write (0 when written).
int make(Kind kind, const QByteArray &path);
QStringList differences(Kind kind, const QByteArray &path);

// A profile file of `profiles` profiles made the same way, for files past what the pages make.
int makeProfileFile(const QByteArray &path, int profiles);

} // namespace largeststore
