/*
 * Builds the lines that tell the user which data files the program leaves alone and why. An error
 * number from the store is first sorted into refusals, which share their wording with the files
 * refused elsewhere, and plain read failures. `lines()` goes through the stores before the refused
 * files and keeps one list of paths already told for both, so a path in both gets the store's
 * line.
 */
#include "ui/mainwidget/devicePage/drefusedfiles.h"

#include "app/dlanguagetranslator.h"
#include "tovreldatafile.h"
#include "tovrelxml.h"

#include <QFile>
#include <cerrno>

namespace {
using Kind = tovrel::sdk::DataFile::Kind;

// The kind of refusal a store's error number stands for.
Kind kindOf(int error)
{
    // Every number other than these two comes out as Pipe, EACCES included, so callers must first
    // make sure with `isRefusal()` that the error is a refusal.
    return error == EPERM ? Kind::Foreign : error == EOVERFLOW ? Kind::Oversized : Kind::Pipe;
}
} // namespace

QString DRefusedFiles::refusedLine(const QString &path, int kind)
{
    const QString text = Kind(kind) == Kind::Foreign ? tr("%1 belongs to another user: it is left as it is, "
                                                          "and nothing is read from it or saved in it")
                         : Kind(kind) == Kind::Oversized
                             ? tr("%1 is far larger than any file the program writes: it is left as it is, "
                                  "and nothing is read "
                                  "from it or saved in it")
                             : tr("%1 is not an ordinary file: it is left as it is, and nothing is read from "
                                  "it or saved in it");
    return text.arg(DLanguageTranslator::isolatePath(path));
}

QString DRefusedFiles::unreadableLine(const QString &path, int error)
{
    if (tovrel::sdk::DataFile::isRefusal(error))
        return refusedLine(path, int(kindOf(error)));
    const QString text =
        error == EACCES
            ? tr("%1 may not be read (permission denied): it is left as it is, and nothing is read from it "
                 "or "
                 "saved in it")
            : tr("%1 cannot be read: it is left as it is, and nothing is read from it or saved in it");
    return text.arg(DLanguageTranslator::isolatePath(path));
}

QStringList DRefusedFiles::lines(const QStringList &stores, const QStringList &refused,
                                 const QList<int> &kinds)
{
    QStringList told;
    QStringList lines;
    for (const QString &store : stores) {
        const int error = CTovrelXML_GetReadError(QFile::encodeName(store).constData());
        // A store listed twice gets one line.
        if (error == 0 || told.contains(store))
            continue;
        told << store;
        lines << unreadableLine(store, error);
    }
    for (int i = 0; i < refused.size(); ++i) {
        if (told.contains(refused.at(i)))
            continue;
        told << refused.at(i);
        // `value()` yields 0 instead of reading past the end when `kinds` is shorter than
        // `refused`.
        lines << refusedLine(refused.at(i), kinds.value(i));
    }
    return lines;
}
