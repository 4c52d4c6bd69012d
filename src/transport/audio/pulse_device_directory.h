#pragma once

#include "domain/audio_devices.h"
#include "main_thread_relay.h"
#include "transport/audio/audio_seam.h"

#include <memory>
#include <pulse/def.h>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_server_info;
struct pa_source_info;
struct pa_sink_info;

namespace lexavo {

/// The sound server's microphones and outputs for the device list, through the PulseAudio
/// client protocol (PulseAudio and PipeWire alike). While watched it follows every device that
/// comes, goes or becomes the default; its preview records through the app's own capture
/// starter, so the meter shows what a session would hear.
class PulseDeviceDirectory : public AudioDeviceDirectory {
public:
    explicit PulseDeviceDirectory(AudioCaptureStarter starter);
    ~PulseDeviceDirectory() override;

    void watch(Changed changed) override;
    void unwatch() override;
    void startPreview(AudioSource source, const AudioDeviceChoice &devices,
                      LevelMeter &meter) override;
    void stopPreview() override;

private:
    static void onContextState(pa_context *context, void *self);
    static void onServerEvent(pa_context *context, pa_subscription_event_type type, unsigned index,
                              void *self);
    static void onServerInfo(pa_context *context, const pa_server_info *info, void *self);
    static void onSourceInfo(pa_context *context, const pa_source_info *info, int eol, void *self);
    static void onSinkInfo(pa_context *context, const pa_sink_info *info, int eol, void *self);

    void refresh();
    void answered();

    AudioCaptureStarter m_starter;
    Changed m_changed;
    std::unique_ptr<MainThreadRelay> m_relay;
    std::unique_ptr<AudioCapture> m_preview;

    // Everything below is guarded by the client library's loop lock.
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    AudioDeviceList m_building;
    int m_awaited = 0;      ///< answers still to come for the list being built
    bool m_isStale = false; ///< something changed while the list was being built
};

} // namespace lexavo
