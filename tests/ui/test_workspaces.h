#pragma once

#include "app/qml/application_context.h"
#include "backend/update/update_service.h"
#include "presentation/desktop_services.h"
#include "presentation/transcription_view_model.h"

#include <functional>
#include <memory>

/// Workspaces built from a test's parts: its store, clock and delays, whatever services it
/// adds, and its updater if it wants one.
class TestWorkspaces : public lexavo::WorkspaceFactory {
public:
    using ServicesHook = std::function<void(lexavo::SessionServices &)>;
    using UpdaterMaker = std::function<std::unique_ptr<lexavo::UpdateService>()>;

    TestWorkspaces(lexavo::PreferenceStore &store, const lexavo::Clock &clock,
                   lexavo::Timing timing, ServicesHook hook = {}, UpdaterMaker updater = {})
        : m_store(store)
        , m_clock(clock)
        , m_timing(timing)
        , m_hook(std::move(hook))
        , m_updater(std::move(updater)) {}

    std::unique_ptr<lexavo::TranscriptionViewModel> makeViewModel() override {
        lexavo::SessionServices services(m_store, m_clock);
        services.timing = m_timing;
        services.desktop = &m_desktop;
        if (m_hook)
            m_hook(services);
        return std::make_unique<lexavo::TranscriptionViewModel>(std::move(services));
    }
    std::unique_ptr<lexavo::UpdateService> makeUpdater() override {
        return m_updater ? m_updater() : nullptr;
    }

private:
    lexavo::PreferenceStore &m_store;
    const lexavo::Clock &m_clock;
    lexavo::Timing m_timing;
    ServicesHook m_hook;
    lexavo::SystemDesktopServices m_desktop;
    UpdaterMaker m_updater;
};
