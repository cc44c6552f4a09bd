/*
 * Loads the sound module at the first run() and from then on passes run() and wake() to the source
 * the module creates. A failed load fills in the error and leaves m_source empty, so the next
 * run() tries again. The lock guards m_source between load() and a wake() from another thread.
 */
#include "platform/audio/modulecapturesource.h"

#include "platform/audio/audiocapturemodule.h"

#include <QFileInfo>

#include <dlfcn.h>

QString ModuleCaptureSource::defaultModulePath()
{
    Dl_info info{};
    QString folder;
    // Finds the file this very function was loaded from; the module is expected in the same
    // folder.
    if (dladdr(reinterpret_cast<void *>(&ModuleCaptureSource::defaultModulePath), &info) && info.dli_fname)
        folder = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    return folder + QStringLiteral("/" TOVREL_AUDIO_MODULE_FILE);
}

ModuleCaptureSource::ModuleCaptureSource(const QString &modulePath)
    : m_library(modulePath)
{
}

bool ModuleCaptureSource::run(const PacketSink &sink, const std::atomic<bool> &stopping, QString *error)
{
    if (!m_source && !load(error))
        return false;
    // Called without the lock: run() blocks, and wake() needs the lock to end it.
    return m_source->run(sink, stopping, error);
}

bool ModuleCaptureSource::load(QString *error)
{
    if (!m_library.load()) {
        *error = QStringLiteral("the sound module cannot be loaded (%1)").arg(m_library.errorString());
        return false;
    }
    const auto entry =
        reinterpret_cast<audiocapturemodule::Entry>(m_library.resolve(audiocapturemodule::EntryName));
    if (!entry) {
        *error = QStringLiteral("the sound module cannot be loaded (%1 lacks %2)")
                     .arg(m_library.fileName(), QLatin1String(audiocapturemodule::EntryName));
        return false;
    }
    std::unique_ptr<AudioCaptureSource> source(entry());
    if (!source) {
        *error = QStringLiteral("the sound module %1 offers no recording").arg(m_library.fileName());
        return false;
    }
    std::lock_guard<std::mutex> lock(m_lock);
    m_source = std::move(source);
    return true;
}

void ModuleCaptureSource::wake()
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Before the load there is nothing to wake; the new source gets the stop flag through run().
    if (m_source)
        m_source->wake();
}
