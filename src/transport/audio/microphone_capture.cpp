#include "microphone_capture.h"

#include "pulse_support.h"

#include <algorithm>
#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/stream.h>
#include <pulse/subscribe.h>
#include <utility>

namespace lexavo {

using pulse::LoopLock;
using pulse::unrefOperation;

namespace {

constexpr int maxReconnectsWithoutData = 3;

UserText said(const char *text) {
    return UserText::translated("lexavo::MicrophoneCapture", text);
}

UserText audioSystemFailed() {
    return said(QT_TRANSLATE_NOOP("lexavo::MicrophoneCapture", "Microphone capture failed: %1"))
        .arg(said(QT_TRANSLATE_NOOP("lexavo::MicrophoneCapture", "the audio system failed.")));
}

MicrophoneCapture *self(void *userdata) {
    return static_cast<MicrophoneCapture *>(userdata);
}

} // namespace

MicrophoneCapture::MicrophoneCapture(AudioCallbacks callbacks)
    : MicrophoneCapture(std::move(callbacks), Options{}) {}

MicrophoneCapture::MicrophoneCapture(AudioCallbacks callbacks, Options options)
    : m_callbacks(std::move(callbacks))
    , m_options(std::move(options)) {}

MicrophoneCapture::~MicrophoneCapture() {
    stop();
}

int MicrophoneCapture::bufferFrames(int sampleRate) {
    return static_cast<int>(
        std::max<std::uint32_t>(1024, static_cast<std::uint32_t>(sampleRate) / 10));
}

void MicrophoneCapture::start() {
    if (m_relay && m_relay->isOpen())
        return;
    if (m_loop)
        teardown(); // a failed earlier start: begin afresh
    m_relay = std::make_unique<MainThreadRelay>();
    m_isActive = true;
    m_hasStarted = false;
    m_isLost = false;
    m_failedReconnects = 0;
    m_isSubstituting = false;
    m_nextAnnouncement = nullptr;
    m_sourceName.clear();
    m_pending.clear();
    if (m_options.permission && !m_options.permission()) {
        failWith(said(deniedText));
        return;
    }
    m_loop = pa_threaded_mainloop_new();
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Lexavo");
    pa_context_set_state_callback(m_context, &MicrophoneCapture::onContextState, this);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        failWith(said(noDeviceText));
        return;
    }
    pa_threaded_mainloop_start(m_loop);
}

void MicrophoneCapture::stop() {
    if (m_relay)
        m_relay->close();
    if (!m_loop) {
        m_isActive = false;
        return;
    }
    if (pa_threaded_mainloop_in_thread(m_loop)) {
        // Asked from inside a delivery: silence everything now, free it on the next start or
        // at destruction, from another thread.
        m_isActive = false;
        dropStream();
        return;
    }
    teardown();
}

void MicrophoneCapture::teardown() {
    pulse::closeClient(m_loop, m_context, [this] {
        m_isActive = false;
        m_isStopping = true;
        dropStream();
    });
    m_isStopping = false;
    m_pending.clear();
}

void MicrophoneCapture::report(StatusReason reason, const UserText &text) {
    if (m_callbacks.status)
        m_relay->post([status = m_callbacks.status, reason, text] { status(reason, text); });
}

void MicrophoneCapture::failWith(const UserText &text) {
    if (!isRunning())
        return;
    m_isActive = false;
    dropStream();
    report(StatusReason::CaptureFailed, text);
    if (m_callbacks.failed)
        m_relay->post(m_callbacks.failed);
}

// No microphone to record: at the start that ends the capture (the user has to plug one in and
// retry); mid-session it waits, since the device usually comes back.
void MicrophoneCapture::noInput() {
    if (!m_hasStarted) {
        failWith(said(noDeviceText));
        return;
    }
    if (!isRunning() || m_isLost)
        return;
    m_isLost = true;
    m_failedReconnects = 0; // a device that returns gets its full tries
    dropStream();
    m_sourceName.clear();
    report(StatusReason::CaptureFailed, said(lostText));
    if (m_callbacks.lost)
        m_relay->post(m_callbacks.lost);
}

void MicrophoneCapture::onContextState(pa_context *context, void *userdata) {
    auto *capture = self(userdata);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY: {
        pa_context_set_subscribe_callback(context, &MicrophoneCapture::onServerEvent, capture);
        const auto mask = static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SERVER |
                                                              PA_SUBSCRIPTION_MASK_SOURCE);
        unrefOperation(pa_context_subscribe(context, mask, nullptr, nullptr));
        capture->resolveInput();
        break;
    }
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        if (capture->m_hasStarted)
            capture->failWith(audioSystemFailed());
        else
            capture->failWith(said(noDeviceText));
        break;
    default:
        break;
    }
}

UserText MicrophoneCapture::chosenText(const char *text) const {
    const QString &label =
        m_options.sourceLabel.isEmpty() ? m_options.sourceName : m_options.sourceLabel;
    return said(text).arg(UserText::verbatim(label));
}

void MicrophoneCapture::resolveInput() {
    if (!isRunning())
        return;
    if (m_options.sourceName.isEmpty()) {
        resolveDefaultInput();
        return;
    }
    const QByteArray name = m_options.sourceName.toUtf8();
    unrefOperation(pa_context_get_source_info_by_name(
        m_context, name.constData(), &MicrophoneCapture::onChosenSourceInfo, this));
}

void MicrophoneCapture::onChosenSourceInfo(pa_context *, const pa_source_info *info, int eol,
                                           void *userdata) {
    auto *capture = self(userdata);
    if (eol > 0 || !capture->isRunning())
        return;
    if (eol < 0 || !info || info->monitor_of_sink != PA_INVALID_INDEX ||
        !pa_sample_spec_valid(&info->sample_spec)) {
        // Not connected (or no longer a microphone): the default records until it returns.
        if (!std::exchange(capture->m_isSubstituting, true))
            capture->m_nextAnnouncement = substitutedText;
        capture->resolveDefaultInput();
        return;
    }
    if (info->name == capture->m_sourceName && capture->m_stream)
        return;
    if (std::exchange(capture->m_isSubstituting, false))
        capture->m_nextAnnouncement = chosenBackText;
    capture->connectStream(*info);
}

void MicrophoneCapture::resolveDefaultInput() {
    if (!isRunning())
        return;
    unrefOperation(pa_context_get_server_info(m_context, &MicrophoneCapture::onServerInfo, this));
}

void MicrophoneCapture::onServerInfo(pa_context *context, const pa_server_info *info,
                                     void *userdata) {
    auto *capture = self(userdata);
    if (!capture->isRunning())
        return;
    const QByteArray name = info && info->default_source_name ? info->default_source_name : "";
    if (name.isEmpty()) {
        capture->noInput();
        return;
    }
    if (name == capture->m_sourceName && capture->m_stream)
        return; // some other change: the stream already records this input
    unrefOperation(pa_context_get_source_info_by_name(context, name.constData(),
                                                      &MicrophoneCapture::onSourceInfo, capture));
}

void MicrophoneCapture::onSourceInfo(pa_context *, const pa_source_info *info, int eol,
                                     void *userdata) {
    auto *capture = self(userdata);
    if (eol > 0 || !capture->isRunning())
        return;
    // With every microphone gone the server falls back to an output's monitor: that is the
    // computer's own sound, not the user's voice.
    if (eol < 0 || !info || info->monitor_of_sink != PA_INVALID_INDEX ||
        !pa_sample_spec_valid(&info->sample_spec)) {
        capture->noInput();
        return;
    }
    if (info->name == capture->m_sourceName && capture->m_stream)
        return;
    capture->connectStream(*info);
}

void MicrophoneCapture::onServerEvent(pa_context *, pa_subscription_event_type type, unsigned,
                                      void *userdata) {
    const unsigned facility = static_cast<unsigned>(type) & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    // The default input may have moved, or a device come or gone.
    if (facility == PA_SUBSCRIPTION_EVENT_SERVER || facility == PA_SUBSCRIPTION_EVENT_SOURCE)
        self(userdata)->resolveInput();
}

void MicrophoneCapture::connectStream(const pa_source_info &source) {
    dropStream();
    // The device's own rate and channels as float: asking the server to downmix can make the
    // signal louder and clip; the converter averages the channels instead.
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, source.sample_spec.rate,
                              source.sample_spec.channels};
    m_format = {int(spec.rate), int(spec.channels), PcmFormat::Sample::Float32};
    m_bufferBytes =
        static_cast<qsizetype>(bufferFrames(m_format.sampleRate)) * m_format.bytesPerFrame();
    m_stream = pa_stream_new(m_context, "Lexavo microphone", &spec, nullptr);
    if (!m_stream) {
        failWith(audioSystemFailed());
        return;
    }
    m_sourceName = source.name;
    pa_stream_set_state_callback(m_stream, &MicrophoneCapture::onStreamState, this);
    pa_stream_set_read_callback(m_stream, &MicrophoneCapture::onStreamRead, this);
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.fragsize = static_cast<uint32_t>(m_bufferBytes);
    // The server must not move this stream when the device goes: it would pick a monitor and
    // record silence without a word. Losing the stream is how a removed device shows here.
    const auto flags =
        static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE);
    if (pa_stream_connect_record(m_stream, source.name, &attr, flags) < 0)
        failWith(audioSystemFailed());
}

void MicrophoneCapture::dropStream() {
    if (!m_stream)
        return;
    pa_stream_set_state_callback(m_stream, nullptr, nullptr);
    pa_stream_set_read_callback(m_stream, nullptr, nullptr);
    pa_stream_disconnect(m_stream);
    pa_stream_unref(m_stream);
    m_stream = nullptr;
    m_pending.clear();
}

void MicrophoneCapture::onStreamState(pa_stream *stream, void *userdata) {
    auto *capture = self(userdata);
    if (stream != capture->m_stream || !capture->isRunning())
        return;
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        if (const char *announcement = std::exchange(capture->m_nextAnnouncement, nullptr)) {
            // Which device records is the news, at the start as well as later.
            capture->m_hasStarted = true;
            const bool wasLost = std::exchange(capture->m_isLost, false);
            capture->report(announcement == substitutedText ? StatusReason::CaptureSubstituted
                                                            : StatusReason::CaptureStarted,
                            capture->chosenText(announcement));
            if (wasLost && capture->m_callbacks.recovered)
                capture->m_relay->post(capture->m_callbacks.recovered);
        } else if (!capture->m_hasStarted) {
            capture->m_hasStarted = true;
            capture->report(StatusReason::CaptureStarted, said(startedText));
        } else if (std::exchange(capture->m_isLost, false)) {
            capture->report(StatusReason::CaptureStarted, said(resumedText));
            if (capture->m_callbacks.recovered)
                capture->m_relay->post(capture->m_callbacks.recovered);
        }
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        // The device went away (unplugged, module unloaded): go on with the new default, if
        // there is one. One that fails at every attempt counts as none, until the next change.
        capture->dropStream();
        capture->m_sourceName.clear();
        if (++capture->m_failedReconnects > maxReconnectsWithoutData)
            capture->noInput();
        else
            capture->resolveInput();
        break;
    default:
        break;
    }
}

void MicrophoneCapture::onStreamRead(pa_stream *stream, size_t, void *userdata) {
    auto *capture = self(userdata);
    while (pa_stream_readable_size(stream) > 0) {
        const void *data = nullptr;
        size_t length = 0;
        if (pa_stream_peek(stream, &data, &length) < 0 || length == 0)
            return;
        // A hole (no data, length set) is skipped: it carries no samples.
        if (data && capture->isRunning())
            capture->m_pending.append(static_cast<const char *>(data),
                                      static_cast<qsizetype>(length));
        pa_stream_drop(stream);
    }
    const qsizetype bufferBytes = capture->m_bufferBytes;
    while (bufferBytes > 0 && capture->m_pending.size() >= bufferBytes && capture->isRunning()) {
        capture->m_failedReconnects = 0;
        if (capture->m_callbacks.buffer)
            capture->m_callbacks.buffer(
                capture->m_format, QByteArrayView(capture->m_pending.constData(), bufferBytes));
        capture->m_pending.remove(0, bufferBytes);
    }
}

} // namespace lexavo
