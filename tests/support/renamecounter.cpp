/*
 * Adds up renames from two sources: calls made in this process, which reach seen() through the
 * library's hook, and lines that other programs append to a log file. seen() hands each path to
 * the live counters, and each keeps those below its own root. renames() merges both sources when
 * asked. g_countersLock guards the list of counters and is taken before a counter's m_lock, an
 * order that new code must keep.
 */
#include "renamecounter.h"

#include "renamelog/renamelog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <dlfcn.h>
#include <link.h>
#include <vector>

namespace tovrel::test {

namespace {

std::mutex g_countersLock;
std::vector<RenameCounter *> g_counters;

// The library's own file, as this process loaded it.
QString renameLogLibrary()
{
    // The address of a function in the library leads to the file it was loaded from, so no path
    // has to be configured.
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void *>(&tovrelTestOnRename), &info) == 0 || !info.dli_fname)
        return QString();
    return QFile::decodeName(info.dli_fname);
}

// The sanitizer runtime this process runs with, if any: a sanitized program refuses to start unless it
// comes first among the preloaded libraries.
QString sanitizerRuntime()
{
    QString found;
    ::dl_iterate_phdr(
        [](dl_phdr_info *library, size_t, void *out) {
            const QString name = QFile::decodeName(library->dlpi_name);
            const QString file = QFileInfo(name).fileName();
            if (file.startsWith(QLatin1String("libasan.so")) || file.startsWith(QLatin1String("libclang_rt.asan"))) {
                *static_cast<QString *>(out) = name;
                // A value other than zero ends the walk over the loaded libraries.
                return 1;
            }
            return 0;
        },
        &found);
    return found;
}

} // namespace

// The root is made canonical because the library reports targets with their folder resolved; a
// root reached through a symbolic link would otherwise match nothing. A folder that does not exist
// gives an empty root, and nothing is counted.
RenameCounter::RenameCounter(const QString &root)
    : m_root(QFileInfo(root).canonicalFilePath())
{
    static int counters = 0;
    m_log = QDir::temp().filePath(
        QStringLiteral("tovrel-renames-%1-%2.log").arg(QCoreApplication::applicationPid()).arg(++counters));
    // sawAProgram() goes by the file's existence, so one left under the same name must not remain.
    QFile::remove(m_log);
    std::lock_guard<std::mutex> guard(g_countersLock);
    if (g_counters.empty())
        tovrelTestOnRename(&RenameCounter::seen);
    g_counters.push_back(this);
}

RenameCounter::~RenameCounter()
{
    {
        // Taking the lock waits for a seen() under way, so no rename reaches a counter that is
        // gone. The hook is removed with the last counter.
        std::lock_guard<std::mutex> guard(g_countersLock);
        g_counters.erase(std::remove(g_counters.begin(), g_counters.end(), this), g_counters.end());
        if (g_counters.empty())
            tovrelTestOnRename(nullptr);
    }
    QFile::remove(m_log);
}

bool RenameCounter::isWatching()
{
    // Tried once per process with a real rename; later calls return the stored answer.
    static const bool watching = [] {
        QTemporaryDir folder;
        if (!folder.isValid())
            return false;
        const QByteArray from = QFile::encodeName(folder.filePath(QStringLiteral("probe.new")));
        const QByteArray to = QFile::encodeName(folder.filePath(QStringLiteral("probe")));
        QFile staging(QFile::decodeName(from));
        if (!staging.open(QIODevice::WriteOnly))
            return false;
        staging.close();
        const RenameCounter probe(folder.path());
        return std::rename(from.constData(), to.constData()) == 0 &&
               probe.renames() == QMap<QString, int>{{QStringLiteral("probe"), 1}};
    }();
    return watching;
}

void RenameCounter::countIn(QProcessEnvironment &environment) const
{
    // The order matters: sanitizer runtime, then the rename library, then whatever the environment
    // already preloaded.
    QStringList preload;
    const QString runtime = sanitizerRuntime();
    if (!runtime.isEmpty())
        preload << runtime;
    preload << renameLogLibrary();
    const QString before = environment.value(QStringLiteral("LD_PRELOAD"));
    if (!before.isEmpty())
        preload << before;
    environment.insert(QStringLiteral("LD_PRELOAD"), preload.join(QLatin1Char(':')));
    environment.insert(QStringLiteral("TOVREL_TEST_RENAME_LOG"), m_log);
}

bool RenameCounter::sawAProgram() const
{
    return QFileInfo::exists(m_log);
}

QMap<QString, int> RenameCounter::renames() const
{
    // Log lines are added to a copy, so a second call does not count them twice.
    QMap<QString, int> renames;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        renames = m_renames;
    }
    QFile log(m_log);
    if (log.open(QIODevice::ReadOnly)) {
        // What follows the last line's end is a line still being written by a program that runs.
        QList<QByteArray> lines = log.readAll().split('\n');
        // "a\nb\nc" splits into three pieces and the unfinished "c" is dropped; after a complete
        // last line the dropped piece is empty.
        lines.removeLast();
        for (const QByteArray &line : qAsConst(lines)) {
            const QString file = fileOf(QFile::decodeName(line));
            if (!file.isEmpty())
                ++renames[file];
        }
    }
    return renames;
}

// Runs on the thread that made the rename, before that call returns.
void RenameCounter::seen(const char *target)
{
    const QString path = QFile::decodeName(target);
    std::lock_guard<std::mutex> guard(g_countersLock);
    for (RenameCounter *counter : g_counters)
        counter->count(path);
}

void RenameCounter::count(const QString &target)
{
    const QString file = fileOf(target);
    if (file.isEmpty())
        return;
    std::lock_guard<std::mutex> guard(m_lock);
    ++m_renames[file];
}

QString RenameCounter::fileOf(const QString &target) const
{
    // The slash keeps out siblings: with root /tmp/a, /tmp/a/b/c gives b/c, while /tmp/ab/c gives
    // an empty string.
    if (m_root.isEmpty() || !target.startsWith(m_root + QLatin1Char('/')))
        return QString();
    return target.mid(m_root.size() + 1);
}

} // namespace tovrel::test
