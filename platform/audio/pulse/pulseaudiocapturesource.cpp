/*
 * Captures what the computer plays by running a PulseAudio main loop on the calling thread and
 * passing recorded packets to a sink. Control moves through callbacks: a ready context subscribes
 * to server changes and asks for the default output, the answer opens a recording stream, and the
 * stream's read callback feeds the sink. The callbacks share one session object on the stack of
 * run(), so they are detached before it goes. A failure inside a callback sets a flag there, and
 * run() leaves its loop after that iteration.
 */
#include "platform/audio/pulse/pulseaudiocapturesource.h"

#include <pulse/pulseaudio.h>

#include <QByteArray>

namespace {

// State of one run, shared with the library's callbacks on the capture thread.
struct PulseSession
{
    pa_mainloop *loop = nullptr;
    pa_context *context = nullptr;
    pa_stream *stream = nullptr;
    const AudioCaptureSource::PacketSink *sink = nullptr;
    QByteArray defaultOutput;
    QString error;
    bool failed = false;

    // Keeps the first reason, since later failures may only follow from it.
    void fail(const QString &reason)
    {
        if (!failed)
            error = reason;
        failed = true;
    }
    QString contextError() const { return QString::fromUtf8(pa_strerror(pa_context_errno(context))); }
};

void closeStream(PulseSession *s)
{
    if (!s->stream)
        return;
    // Disconnecting ends the stream, and onStreamState() would take that for a failure and stop
    // the whole run when openStream() merely replaces it. The callbacks therefore go first.
    pa_stream_set_state_callback(s->stream, nullptr, nullptr);
    pa_stream_set_read_callback(s->stream, nullptr, nullptr);
    pa_stream_disconnect(s->stream);
    pa_stream_unref(s->stream);
    s->stream = nullptr;
}

void onRead(pa_stream *stream, size_t, void *userdata)
{
    auto *s = static_cast<PulseSession *>(userdata);
    const void *data = nullptr;
    size_t size = 0;
    while (pa_stream_readable_size(stream) > 0) {
        if (pa_stream_peek(stream, &data, &size) < 0) {
            s->fail(QStringLiteral("reading the sound output failed: %1").arg(s->contextError()));
            return;
        }
        // The buffer is empty, so there is nothing to drop. A hole has a null pointer but a
        // non-zero size and must still be dropped below, or the next peek would return it again.
        if (size == 0)
            return;
        // A hole (data lost by the server) carries no samples; it is skipped.
        if (data)
            (*s->sink)(static_cast<const char *>(data), static_cast<int>(size));
        pa_stream_drop(stream);
    }
}

void onStreamState(pa_stream *stream, void *userdata)
{
    auto *s = static_cast<PulseSession *>(userdata);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED)
        s->fail(QStringLiteral("the recording of the sound output ended: %1").arg(s->contextError()));
}

void openStream(PulseSession *s)
{
    closeStream(s);
    const pa_sample_spec spec{PA_SAMPLE_S16LE, 44100, 2};
    s->stream = pa_stream_new(s->context, "music lighting", &spec, nullptr);
    if (!s->stream) {
        s->fail(QStringLiteral("cannot create a recording stream: %1").arg(s->contextError()));
        return;
    }
    pa_stream_set_state_callback(s->stream, onStreamState, s);
    pa_stream_set_read_callback(s->stream, onRead, s);
    pa_buffer_attr attr;
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.tlength = attr.prebuf = attr.minreq = static_cast<uint32_t>(-1);
    // 44100 frames of 4 bytes make 176400 bytes a second, and 1764 is a hundredth of that. The
    // fields left at -1 take the server's defaults.
    attr.fragsize = PulseAudioCaptureSource::PacketBytes;
    // Without DONT_MOVE the server would move the stream to some other source (a microphone) when the
    // output goes away; failing lets the capture start again on the new default output instead.
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE);
    if (pa_stream_connect_record(s->stream, "@DEFAULT_MONITOR@", &attr, flags) < 0)
        s->fail(QStringLiteral("cannot record the sound output: %1").arg(s->contextError()));
}

void onServerInfo(pa_context *, const pa_server_info *info, void *userdata)
{
    auto *s = static_cast<PulseSession *>(userdata);
    if (!info)
        return;
    const QByteArray output(info->default_sink_name ? info->default_sink_name : "");
    // Server events also come for changes that leave the default output alone; reopening then
    // would interrupt the recording. At the first answer there is no stream yet, so one is opened.
    if (s->stream && output == s->defaultOutput)
        return;
    s->defaultOutput = output;
    openStream(s);
}

void askServerInfo(PulseSession *s)
{
    if (pa_operation *op = pa_context_get_server_info(s->context, onServerInfo, s))
        pa_operation_unref(op);
    else
        s->fail(QStringLiteral("cannot ask the sound server for its output: %1").arg(s->contextError()));
}

void onServerEvent(pa_context *, pa_subscription_event_type_t type, uint32_t, void *userdata)
{
    auto *s = static_cast<PulseSession *>(userdata);
    if ((type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) == PA_SUBSCRIPTION_EVENT_SERVER)
        askServerInfo(s);
}

void onContextState(pa_context *context, void *userdata)
{
    auto *s = static_cast<PulseSession *>(userdata);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY: {
        // Subscribing comes before asking, so an output change after the answer still brings an
        // event. A refused subscription is tolerated: recording works without it.
        pa_context_set_subscribe_callback(context, onServerEvent, s);
        if (pa_operation *op = pa_context_subscribe(context, PA_SUBSCRIPTION_MASK_SERVER, nullptr, nullptr))
            pa_operation_unref(op);
        askServerInfo(s);
        break;
    }
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        s->fail(QStringLiteral("no sound server is reachable: %1").arg(s->contextError()));
        break;
    default:
        break;
    }
}

} // namespace

bool PulseAudioCaptureSource::run(const PacketSink &sink, const std::atomic<bool> &stopping, QString *error)
{
    PulseSession s;
    s.sink = &sink;
    s.loop = pa_mainloop_new();
    if (!s.loop) {
        *error = QStringLiteral("cannot create the sound event loop");
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_loopLock);
        m_loop = s.loop;
    }
    s.context = pa_context_new(pa_mainloop_get_api(s.loop), "tovrel");
    if (!s.context) {
        s.fail(QStringLiteral("cannot create a sound server connection"));
    } else {
        pa_context_set_state_callback(s.context, onContextState, &s);
        // No autospawn: a missing server is reported, not started behind the user's back.
        if (pa_context_connect(s.context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            s.fail(QStringLiteral("no sound server is reachable: %1").arg(s.contextError()));
    }
    // A stop requested before the loop was published is caught by this test. A later one ends the
    // blocking iterate through wake(), provided stopping is set first; a wakeup sent before the
    // wait begins is kept.
    while (!s.failed && !stopping.load()) {
        if (pa_mainloop_iterate(s.loop, 1, nullptr) < 0)
            s.fail(QStringLiteral("the sound event loop ended"));
    }
    closeStream(&s);
    if (s.context) {
        // Disconnecting moves the context to its terminated state, which onContextState() would
        // record as a failure.
        pa_context_set_state_callback(s.context, nullptr, nullptr);
        pa_context_set_subscribe_callback(s.context, nullptr, nullptr);
        pa_context_disconnect(s.context);
        pa_context_unref(s.context);
    }
    {
        // Cleared under the lock before the loop is freed, so wake() finds either a living loop or
        // null.
        std::lock_guard<std::mutex> lock(m_loopLock);
        m_loop = nullptr;
    }
    pa_mainloop_free(s.loop);
    // A requested stop counts as success even when a failure was noted as well.
    if (stopping.load())
        return true;
    *error = s.error;
    return false;
}

void PulseAudioCaptureSource::wake()
{
    std::lock_guard<std::mutex> lock(m_loopLock);
    if (m_loop)
        pa_mainloop_wakeup(m_loop);
}
