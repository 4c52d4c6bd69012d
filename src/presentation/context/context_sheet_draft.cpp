/*
 * Holds editable copies of two settings, the custom context and the translation prompt, until they
 * are saved or dropped. load fills the drafts through their setters, so stored text passes the
 * same length limit as typed text, and save writes them back. The notes and the model tag are
 * worked out on each read from the two flags and the settings, and the setters send the signals
 * that tell bindings to read them again. The settings are watched through a weak pointer and may
 * be null.
 */
#include "context_sheet_draft.h"

#include "domain/perceived_text.h"
#include "presentation/settings/user_settings.h"
#include "presentation/sidebar/sidebar_choices.h"

#include <algorithm>

namespace lexavo {

ContextSheetDraft::ContextSheetDraft(QObject *parent)
    : QObject(parent) {}

ContextSheetDraft::ContextSheetDraft(UserSettings *settings, QObject *parent)
    : QObject(parent) {
    setSettings(settings);
}

void ContextSheetDraft::setSettings(UserSettings *settings) {
    if (settings == m_settings)
        return;
    // On the first call the connection is still empty and this does nothing. Later it keeps the
    // former settings from announcing model changes here.
    disconnect(m_modelConnection);
    m_settings = settings;
    if (settings) {
        m_modelConnection = connect(settings, &UserSettings::modelChanged, this,
                                    &ContextSheetDraft::modelTagChanged);
    }
    emit settingsChanged();
    emit modelTagChanged();
    // Both drafts are replaced, unsaved edits included; with null settings they become empty.
    load();
}

void ContextSheetDraft::setDraftContext(const QString &text) {
    const int length = perceivedLength(text);
    const QString kept =
        length > maximumContextLength ? perceivedPrefix(text, maximumContextLength) : text;
    // Announce a cut even when the result equals the old draft, so an editor that
    // showed the longer text takes the cut back.
    if (kept == m_draftContext && kept == text)
        return;
    m_draftContext = kept;
    // The length is stored after the cut: 305 characters typed are kept as 300, and the counter
    // shows 300/300.
    m_contextLength = std::min(length, maximumContextLength);
    emit draftContextChanged();
}

void ContextSheetDraft::setDraftPrompt(const QString &text) {
    if (text == m_draftPrompt)
        return;
    m_draftPrompt = text;
    emit draftPromptChanged();
}

QString ContextSheetDraft::counterText() const {
    return QStringLiteral("%1/%2").arg(m_contextLength).arg(maximumContextLength);
}

QString ContextSheetDraft::modelTag() const {
    return m_settings ? displayName(m_settings->model()).toUpper() : QString();
}

void ContextSheetDraft::setRecognisesHere(bool here) {
    if (here == m_recognisesHere)
        return;
    m_recognisesHere = here;
    emit recognisesHereChanged();
}

void ContextSheetDraft::setSessionRunning(bool running) {
    if (running == m_sessionRunning)
        return;
    m_sessionRunning = running;
    emit sessionRunningChanged();
}

// The recogniser on this computer learns the terms when a session starts; a speech service is
// sent them with each session.
QString ContextSheetDraft::termsNote() const {
    return m_recognisesHere ? tr("Taught to the recogniser on this computer when a session starts.")
                            : tr("Sent to the speech service with each session.");
}

// Translation on this computer takes no prompt, and the speech service has no field for one.
QString ContextSheetDraft::promptNote() const {
    return m_recognisesHere
               ? tr("Translation on this computer takes no prompt, so it is not used here.")
               : tr("Prepended to translation instructions. Leave empty for default.");
}

QString ContextSheetDraft::savingNote() const {
    return m_sessionRunning ? tr("A session is running: what you save applies from the next "
                                 "session.")
                            : QString();
}

void ContextSheetDraft::load() {
    // Going through the setters means that bindings are told only of a draft that differs or was
    // cut.
    setDraftContext(m_settings ? m_settings->customContext() : QString());
    setDraftPrompt(m_settings ? m_settings->translationPrompt() : QString());
}

// Without settings nothing is written, but the sheet still closes. The context was already cut
// when it was set, so no check is needed here.
void ContextSheetDraft::save() {
    if (m_settings) {
        m_settings->setCustomContext(m_draftContext);
        m_settings->setTranslationPrompt(m_draftPrompt);
    }
    emit closed();
}

// The edited drafts stay in this object until load or other settings replace them, so the sheet
// must load again when it is next shown.
void ContextSheetDraft::cancel() {
    emit closed();
}

} // namespace lexavo
