#include "choice_list.h"

#include "presentation/settings/user_settings.h"
#include "sidebar_choices.h"

namespace lexavo {

ChoiceList::ChoiceList(QObject *parent)
    : QObject(parent) {}

ChoiceList::ChoiceList(Kind kind, UserSettings *settings, QObject *parent)
    : QObject(parent)
    , m_kind(kind) {
    setSettings(settings);
}

void ChoiceList::setKind(Kind kind) {
    if (kind == m_kind)
        return;
    m_kind = kind;
    emit kindChanged();
    emit rowsChanged();
}

void ChoiceList::setSettings(UserSettings *settings) {
    if (settings == m_settings)
        return;
    for (const auto &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_settings = settings;
    if (settings) {
        // Any of the values may be the one shown, and the kind can change later.
        for (auto signal : {&UserSettings::modelChanged, &UserSettings::contextChanged,
                            &UserSettings::fontSizeChanged, &UserSettings::audioSourceChanged})
            m_connections.append(connect(settings, signal, this, &ChoiceList::rowsChanged));
    }
    emit settingsChanged();
    emit rowsChanged();
}

QString ChoiceList::title() const {
    switch (m_kind) {
    case Kind::Model:
        return tr("MODEL");
    case Kind::Context:
        return tr("CONTEXT");
    case Kind::TextSize:
        return tr("TEXT SIZE");
    case Kind::AudioSource:
        return tr("AUDIO SOURCE");
    }
    return {};
}

QVariantList ChoiceList::rows() const {
    if (!m_settings)
        return {};
    switch (m_kind) {
    case Kind::Model:
        return toVariantList(modelChoices(m_settings->model()));
    case Kind::Context:
        return toVariantList(contextChoices(m_settings->context()));
    case Kind::TextSize:
        return toVariantList(textSizeChoices(m_settings->fontSize()));
    case Kind::AudioSource:
        return toVariantList(audioSourceChoices(m_settings->audioSource()));
    }
    return {};
}

QString ChoiceList::selectedTitle() const {
    for (const QVariant &row : rows()) {
        const QVariantMap map = row.toMap();
        if (map.value(QStringLiteral("isSelected")).toBool())
            return map.value(QStringLiteral("title")).toString();
    }
    return {};
}

void ChoiceList::choose(const QString &id) {
    if (!m_settings)
        return;
    switch (m_kind) {
    case Kind::Model:
        if (const auto model = sttModelFromRaw(id))
            m_settings->setModel(*model);
        break;
    case Kind::Context:
        if (const auto context = contextCategoryFromRaw(id))
            m_settings->setContext(*context);
        break;
    case Kind::TextSize:
        if (const auto step = textSizeStepFromId(id))
            m_settings->setFontSize(textSizePoints(*step));
        break;
    case Kind::AudioSource:
        if (const auto source = audioSourceFromRaw(id))
            m_settings->setAudioSource(*source);
        break;
    }
}

} // namespace lexavo
