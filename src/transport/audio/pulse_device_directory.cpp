#include "pulse_device_directory.h"

#include "domain/level_meter.h"
#include "domain/logging.h"
#include "pulse_support.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/subscribe.h>

namespace lexavo {

using pulse::LoopLock;
using pulse::unrefOperation;

namespace {

PulseDeviceDirectory *self(void *userdata) {
    return static_cast<PulseDeviceDirectory *>(userdata);
}

AudioDevice deviceOf(const char *name, const char *description) {
    return {QString::fromUtf8(name), QString::fromUtf8(description ? description : name)};
}

} // namespace

PulseDeviceDirectory::PulseDeviceDirectory(AudioCaptureStarter starter)
    : m_starter(std::move(starter)) {}

PulseDeviceDirectory::~PulseDeviceDirectory() {
    stopPreview();
    unwatch();
}

void PulseDeviceDirectory::watch(Changed changed) {
    unwatch();
    m_changed = std::move(changed);
    m_relay = std::make_unique<MainThreadRelay>();
    m_loop = pa_threaded_mainloop_new();
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Lexavo");
    m_building = {};
    m_awaited = 0;
    m_isStale = false;
    pa_context_set_state_callback(m_context, &PulseDeviceDirectory::onContextState, this);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        // No sound server: the list offers the defaults alone.
        qCWarning(lcAudio) << "device list: no sound server";
        m_relay->post([changed = m_changed] { changed({}); });
        return;
    }
    pa_threaded_mainloop_start(m_loop);
}

void PulseDeviceDirectory::unwatch() {
    if (m_relay)
        m_relay->close();
    if (m_loop)
        pulse::closeClient(m_loop, m_context, [] {});
}

void PulseDeviceDirectory::startPreview(AudioSource source, const AudioDeviceChoice &devices,
                                        LevelMeter &meter) {
    stopPreview();
    if (!m_starter)
        return;
    meter.restartWindow(); // no capture writes to it now
    AudioCallbacks callbacks;
    // Only the meter listens: a preview never reaches the socket nor the banner.
    callbacks.buffer = [&meter](const PcmFormat &, QByteArrayView pcm16) { meter.add(pcm16); };
    m_preview = m_starter(source, devices, std::move(callbacks));
}

void PulseDeviceDirectory::stopPreview() {
    if (std::unique_ptr<AudioCapture> preview = std::move(m_preview))
        preview->stop();
}

void PulseDeviceDirectory::onContextState(pa_context *context, void *userdata) {
    auto *directory = self(userdata);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        pa_context_set_subscribe_callback(context, &PulseDeviceDirectory::onServerEvent, directory);
        unrefOperation(
            pa_context_subscribe(context,
                                 static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SERVER |
                                                                     PA_SUBSCRIPTION_MASK_SOURCE |
                                                                     PA_SUBSCRIPTION_MASK_SINK),
                                 nullptr, nullptr));
        directory->refresh();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        qCWarning(lcAudio) << "device list: the sound server went away";
        directory->m_relay->post([changed = directory->m_changed] { changed({}); });
        break;
    default:
        break;
    }
}

void PulseDeviceDirectory::onServerEvent(pa_context *, pa_subscription_event_type, unsigned,
                                         void *userdata) {
    self(userdata)->refresh();
}

// One list is built at a time; changes that arrive meanwhile make it build again once done,
// so a burst of events (a headset brings a source and a sink) costs one or two lists.
void PulseDeviceDirectory::refresh() {
    if (m_awaited > 0) {
        m_isStale = true;
        return;
    }
    m_building = {};
    m_awaited = 3;
    unrefOperation(
        pa_context_get_server_info(m_context, &PulseDeviceDirectory::onServerInfo, this));
    unrefOperation(
        pa_context_get_source_info_list(m_context, &PulseDeviceDirectory::onSourceInfo, this));
    unrefOperation(
        pa_context_get_sink_info_list(m_context, &PulseDeviceDirectory::onSinkInfo, this));
}

void PulseDeviceDirectory::answered() {
    if (--m_awaited > 0)
        return;
    if (std::exchange(m_isStale, false)) {
        refresh();
        return;
    }
    m_relay->post([changed = m_changed, list = m_building] { changed(list); });
}

void PulseDeviceDirectory::onServerInfo(pa_context *, const pa_server_info *info, void *userdata) {
    auto *directory = self(userdata);
    if (info) {
        directory->m_building.defaultInput = QString::fromUtf8(info->default_source_name);
        directory->m_building.defaultOutput = QString::fromUtf8(info->default_sink_name);
    }
    directory->answered();
}

void PulseDeviceDirectory::onSourceInfo(pa_context *, const pa_source_info *info, int eol,
                                        void *userdata) {
    auto *directory = self(userdata);
    if (eol != 0) {
        directory->answered();
        return;
    }
    // Monitors are outputs' sound, offered as outputs; the list of microphones leaves them out.
    if (info && info->monitor_of_sink == PA_INVALID_INDEX)
        directory->m_building.inputs.append(deviceOf(info->name, info->description));
}

void PulseDeviceDirectory::onSinkInfo(pa_context *, const pa_sink_info *info, int eol,
                                      void *userdata) {
    auto *directory = self(userdata);
    if (eol != 0) {
        directory->answered();
        return;
    }
    if (info)
        directory->m_building.outputs.append(deviceOf(info->name, info->description));
}

} // namespace lexavo
