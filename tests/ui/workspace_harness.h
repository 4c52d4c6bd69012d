#pragma once

#include "manual_clock.h"
#include "session/preference_store.h"
#include "session/transcription_view_model.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <memory>

/// A real workspace (ContentView in a window) built the way the application builds it, with
/// an in-memory preference store and shrunk delays.
class WorkspaceHarness {
public:
    /// Installs the services factory and fonts; call once before creating workspaces.
    static void prepare(lexavo::PreferenceStore *store, const lexavo::Timing &timing);
    /// The clock every view model built here reads; it moves only when a test moves it.
    static ManualClock &clock();

    explicit WorkspaceHarness(QSize size = {1280, 800});
    ~WorkspaceHarness();

    bool isReady() const { return m_window != nullptr && m_errors.isEmpty(); }
    QString errors() const { return m_errors; }
    QQuickWindow *window() const { return m_window; }
    QObject *content() const { return m_content; }
    lexavo::TranscriptionViewModel *viewModel() const;
    /// The first object with this objectName under the workspace.
    template<typename T = QObject> T *find(const QString &name) const {
        return m_content->findChild<T *>(name);
    }
    QQuickItem *item(const QString &name) const { return find<QQuickItem>(name); }
    /// The window's current picture.
    QImage grab();

private:
    std::unique_ptr<QQmlEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    QObject *m_content = nullptr;
    QString m_errors;
};
