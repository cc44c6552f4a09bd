/*
 * Holds what input sources share: the choice of implementation, the last error and the crash
 * release, which goes straight to the X11 connections without needing a source object.
 */
#include "platform/input/globalinputsource.h"

#include "platform/input/x11connection.h"
#include "platform/input/x11inputsource.h"

namespace {

GlobalInputSource::Factory &installedFactory()
{
    // Built on first use, so setFactory() works even during static initialisation. Setting an
    // empty factory brings back the X11 source.
    static GlobalInputSource::Factory factory;
    return factory;
}

} // namespace

GlobalInputSource::GlobalInputSource(QObject *parent)
    : QObject(parent)
{
    // Queued connections can carry these event types only once they are registered.
    qRegisterMetaType<HostKeyEvent>();
    qRegisterMetaType<HostMouseEvent>();
}

GlobalInputSource::~GlobalInputSource() = default;

std::unique_ptr<GlobalInputSource> GlobalInputSource::create()
{
    if (installedFactory())
        return installedFactory()();
    return std::make_unique<X11InputSource>();
}

void GlobalInputSource::setFactory(Factory factory)
{
    installedFactory() = std::move(factory);
}

void GlobalInputSource::releaseKeyboardForCrash()
{
    X11Connection::cutAllForCrash();
}

GlobalInputSource::Error GlobalInputSource::error() const
{
    return m_error;
}

QString GlobalInputSource::errorText() const
{
    return m_errorText;
}

void GlobalInputSource::setError(Error error, const QString &text)
{
    m_error = error;
    m_errorText = text;
}
