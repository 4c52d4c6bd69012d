#include "system_audio_capture.h"

#include "pulse_support.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/stream.h>
#include <pulse/subscribe.h>
#include <pulse/thread-mainloop.h>
#include <utility>

namespace lexavo {

using pulse::LoopLock;
using pulse::unrefOperation;

namespace {

constexpr int maxReconnectsWithoutData = 3;

UserText said(const char *text) {
    return UserText::translated("lexavo::SystemAudioCapture", text);
}

UserText noOutputDeviceText() {
    return said(QT_TRANSLATE_NOOP("lexavo::SystemAudioCapture", "no output device is available."));
}

// Whole sentences for each source, so that a translation never has to fit a name into one.
UserText startedText(AudioSource source) {
    switch (source) {
    case AudioSource::Mic:
        return said(QT_TRANSLATE_NOOP("lexavo::SystemAudioCapture", "Mic capture started."));
    case AudioSource::Both:
        return said(QT_TRANSLATE_NOOP("lexavo::SystemAudioCapture", "Both capture started."));
    case AudioSource::System:
        break;
    }
    return said(QT_TRANSLATE_NOOP("lexavo::SystemAudioCapture", "System capture started."));
}

UserText failedText(AudioSource source) {
    switch (source) {
    case AudioSource::Mic:
        return said(QT_TRANSLATE_NOOP("lexavo::SystemAudioCapture", "Mic capture failed: %1"));
    case AudioSource::Both:
        return said(QT_TRANSLATE_NOOP("lexavo::SystemAudioCapture", "Both capture failed: %1"));
    case AudioSource::System:
        break;
    }
    return said(QT_TRANSLATE_NOOP("lexavo::SystemAudioCapture", "System capture failed: %1"));
}

const char *const substitutedText =
    QT_TRANSLATE_NOOP("lexavo::SystemAudioCapture",
                      "The output “%1” is not connected. Captioning the default output instead.");
const char *const chosenBackText =
    QT_TRANSLATE_NOOP("lexavo::SystemAudioCapture", "Captioning the output “%1” again.");

SystemAudioCapture *self(void *userdata) {
    return static_cast<SystemAudioCapture *>(userdata);
}

} // namespace

SystemAudioCapture::SystemAudioCapture(AudioSource source, AudioCallbacks callbacks)
    : SystemAudioCapture(source, std::move(callbacks), Options{}) {}

SystemAudioCapture::SystemAudioCapture(AudioSource source, AudioCallbacks callbacks,
                                       Options options)
    : m_source(source)
    , m_callbacks(std::move(callbacks))
    , m_options(std::move(options)) {}

SystemAudioCapture::~SystemAudioCapture() {
    stop();
}

std::uint64_t SystemAudioCapture::sampleCount() const {
    if (!m_loop)
        return m_sampleCount;
    LoopLock lock(m_loop);
    return m_sampleCount;
}

bool SystemAudioCapture::isActive() const {
    if (!m_loop)
        return false;
    LoopLock lock(m_loop);
    return m_isActive;
}

void SystemAudioCapture::start() {
    if (m_loop) {
        {
            LoopLock lock(m_loop);
            if (m_isActive || m_isStopping)
                return;
        }
        teardown(); // a failed earlier start: begin afresh
    }
    m_relay = std::make_unique<MainThreadRelay>();
    m_loop = pa_threaded_mainloop_new();
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Lexavo");
    m_isActive = true;
    m_hasStarted = false;
    m_failedReconnects = 0;
    m_isSubstituting = false;
    m_nextAnnouncement = nullptr;
    m_sinkName.clear();
    m_pending.clear();
    pa_context_set_state_callback(m_context, &SystemAudioCapture::onContextState, this);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        fail(lastError());
        return;
    }
    pa_threaded_mainloop_start(m_loop);
}

void SystemAudioCapture::stop() {
    if (!m_loop)
        return;
    m_relay->close();
    if (pa_threaded_mainloop_in_thread(m_loop)) {
        // Asked from inside a delivery: silence everything now, free it on the next start
        // or at destruction, from another thread.
        m_isActive = false;
        dropStream();
        return;
    }
    teardown();
}

void SystemAudioCapture::teardown() {
    pulse::closeClient(m_loop, m_context, [this] {
        m_isActive = false;
        m_isStopping = true;
        dropStream();
    });
    m_isStopping = false;
    m_pending.clear();
}

UserText SystemAudioCapture::lastError() const {
    return UserText::verbatim(QString::fromUtf8(pa_strerror(pa_context_errno(m_context))) +
                              QLatin1Char('.'));
}

void SystemAudioCapture::report(StatusReason reason, const UserText &text) {
    if (m_callbacks.status)
        m_relay->post([status = m_callbacks.status, reason, text] { status(reason, text); });
}

void SystemAudioCapture::fail(const UserText &description) {
    failWith(failedText(m_source).arg(description));
}

void SystemAudioCapture::failWith(const UserText &text) {
    if (!m_isActive || m_isStopping)
        return;
    m_isActive = false;
    dropStream();
    report(StatusReason::CaptureFailed, text);
    if (m_callbacks.failed)
        m_relay->post(m_callbacks.failed);
}

void SystemAudioCapture::noOutputDevice() {
    if (m_hasStarted)
        lostOutput(noOutputDeviceText());
    else // whatever the source, it is the computer's own sound that has nowhere to come from
        failWith(
            said(QT_TRANSLATE_NOOP("lexavo::SystemAudioCapture", "System audio capture failed: %1"))
                .arg(noOutputDeviceText()));
}

void SystemAudioCapture::lostOutput(const UserText &description) {
    if (!m_hasStarted) {
        fail(description);
        return;
    }
    if (!m_isActive || m_isStopping)
        return;
    m_isActive = false;
    dropStream();
    report(StatusReason::CaptureFailed,
           said(QT_TRANSLATE_NOOP("lexavo::SystemAudioCapture", "System audio capture stopped: %1"))
               .arg(description));
    if (m_callbacks.failed)
        m_relay->post(m_callbacks.failed);
}

void SystemAudioCapture::onContextState(pa_context *context, void *userdata) {
    auto *capture = self(userdata);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        pa_context_set_subscribe_callback(context, &SystemAudioCapture::onServerEvent, capture);
        // Outputs too: a chosen output that comes back takes over again.
        unrefOperation(
            pa_context_subscribe(context,
                                 static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SERVER |
                                                                     PA_SUBSCRIPTION_MASK_SINK),
                                 nullptr, nullptr));
        capture->resolveOutput();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        capture->lostOutput(capture->lastError());
        break;
    default:
        break;
    }
}

UserText SystemAudioCapture::chosenText(const char *text) const {
    const QString &label = m_options.sinkLabel.isEmpty() ? m_options.sinkName : m_options.sinkLabel;
    return said(text).arg(UserText::verbatim(label));
}

void SystemAudioCapture::resolveOutput() {
    if (!m_isActive || m_isStopping)
        return;
    if (m_options.sinkName.isEmpty()) {
        resolveDefaultOutput();
        return;
    }
    const QByteArray name = m_options.sinkName.toUtf8();
    unrefOperation(pa_context_get_sink_info_by_name(m_context, name.constData(),
                                                    &SystemAudioCapture::onChosenSinkInfo, this));
}

void SystemAudioCapture::onChosenSinkInfo(pa_context *, const pa_sink_info *info, int eol,
                                          void *userdata) {
    auto *capture = self(userdata);
    if (eol > 0 || !capture->m_isActive || capture->m_isStopping)
        return;
    if (eol < 0 || !info || !info->monitor_source_name) {
        if (!std::exchange(capture->m_isSubstituting, true))
            capture->m_nextAnnouncement = substitutedText;
        capture->resolveDefaultOutput();
        return;
    }
    if (info->name == capture->m_sinkName && capture->m_stream)
        return;
    if (std::exchange(capture->m_isSubstituting, false))
        capture->m_nextAnnouncement = chosenBackText;
    capture->m_sinkName = info->name;
    capture->connectStream(info->monitor_source_name);
}

void SystemAudioCapture::resolveDefaultOutput() {
    if (!m_isActive || m_isStopping)
        return;
    unrefOperation(pa_context_get_server_info(m_context, &SystemAudioCapture::onServerInfo, this));
}

void SystemAudioCapture::onServerInfo(pa_context *context, const pa_server_info *info,
                                      void *userdata) {
    auto *capture = self(userdata);
    if (!capture->m_isActive || capture->m_isStopping)
        return;
    const QByteArray name = info && info->default_sink_name ? info->default_sink_name : "";
    if (name.isEmpty()) {
        capture->noOutputDevice();
        return;
    }
    if (name == capture->m_sinkName && capture->m_stream)
        return; // some other server change: the stream already follows this output
    unrefOperation(pa_context_get_sink_info_by_name(context, name.constData(),
                                                    &SystemAudioCapture::onSinkInfo, capture));
}

void SystemAudioCapture::onSinkInfo(pa_context *, const pa_sink_info *info, int eol,
                                    void *userdata) {
    auto *capture = self(userdata);
    if (eol > 0 || !capture->m_isActive || capture->m_isStopping)
        return;
    if (eol < 0 || !info || !info->monitor_source_name) {
        capture->noOutputDevice();
        return;
    }
    capture->m_sinkName = info->name;
    capture->connectStream(info->monitor_source_name);
}

void SystemAudioCapture::onServerEvent(pa_context *, pa_subscription_event_type type, unsigned,
                                       void *userdata) {
    const unsigned facility = static_cast<unsigned>(type) & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    if (facility == PA_SUBSCRIPTION_EVENT_SERVER || facility == PA_SUBSCRIPTION_EVENT_SINK)
        self(userdata)->resolveOutput(); // the default output may have moved, or one come back
}

void SystemAudioCapture::connectStream(const char *monitorName) {
    dropStream();
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, static_cast<uint32_t>(captureFormat.sampleRate),
                              static_cast<uint8_t>(captureFormat.channelCount)};
    m_stream = pa_stream_new(m_context, "Lexavo system audio", &spec, nullptr);
    if (!m_stream) {
        fail(lastError());
        return;
    }
    pa_stream_set_state_callback(m_stream, &SystemAudioCapture::onStreamState, this);
    pa_stream_set_read_callback(m_stream, &SystemAudioCapture::onStreamRead, this);
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.fragsize = static_cast<uint32_t>(m_options.bufferFrames * captureFormat.bytesPerFrame());
    // Never let the server move this stream to another source: when the output goes away its
    // replacement is chosen here, and the fallback source would be a microphone.
    const auto flags =
        static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE);
    if (pa_stream_connect_record(m_stream, monitorName, &attr, flags) < 0)
        fail(lastError());
}

void SystemAudioCapture::dropStream() {
    if (!m_stream)
        return;
    pa_stream_set_state_callback(m_stream, nullptr, nullptr);
    pa_stream_set_read_callback(m_stream, nullptr, nullptr);
    pa_stream_disconnect(m_stream);
    pa_stream_unref(m_stream);
    m_stream = nullptr;
    m_pending.clear();
}

void SystemAudioCapture::onStreamState(pa_stream *stream, void *userdata) {
    auto *capture = self(userdata);
    if (stream != capture->m_stream || !capture->m_isActive || capture->m_isStopping)
        return;
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        if (const char *announcement = std::exchange(capture->m_nextAnnouncement, nullptr)) {
            capture->m_hasStarted = true;
            capture->report(announcement == substitutedText ? StatusReason::CaptureSubstituted
                                                            : StatusReason::CaptureStarted,
                            capture->chosenText(announcement));
        } else if (!capture->m_hasStarted) {
            capture->m_hasStarted = true;
            capture->report(StatusReason::CaptureStarted, startedText(capture->m_source));
        }
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        // The output went away (unplugged, module unloaded): go on with the new default.
        if (++capture->m_failedReconnects > maxReconnectsWithoutData) {
            capture->lostOutput(capture->lastError());
            return;
        }
        capture->dropStream();
        capture->m_sinkName.clear();
        capture->resolveOutput();
        break;
    default:
        break;
    }
}

void SystemAudioCapture::onStreamRead(pa_stream *stream, size_t, void *userdata) {
    auto *capture = self(userdata);
    const qsizetype bufferBytes =
        static_cast<qsizetype>(capture->m_options.bufferFrames) * captureFormat.bytesPerFrame();
    while (pa_stream_readable_size(stream) > 0) {
        const void *data = nullptr;
        size_t length = 0;
        if (pa_stream_peek(stream, &data, &length) < 0)
            return;
        if (length == 0)
            return;
        // A hole (no data, length set) is skipped: it carries no samples.
        if (data && capture->m_isActive && !capture->m_isStopping)
            capture->m_pending.append(static_cast<const char *>(data),
                                      static_cast<qsizetype>(length));
        pa_stream_drop(stream);
    }
    while (capture->m_pending.size() >= bufferBytes && capture->m_isActive &&
           !capture->m_isStopping) {
        capture->m_failedReconnects = 0;
        ++capture->m_sampleCount;
        if (capture->m_callbacks.buffer)
            capture->m_callbacks.buffer(
                captureFormat, QByteArrayView(capture->m_pending.constData(), bufferBytes));
        capture->m_pending.remove(0, bufferBytes);
    }
}

} // namespace lexavo
