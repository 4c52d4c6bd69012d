#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

namespace lexavo {

/// What the dictionary pane shows and allows, from the view model's dictionary state, and the
/// language labels it shares with the transcription pane.
class DictionaryPanelRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Translate is offered only for text with something besides white space, and not while a
    /// lookup runs.
    Q_INVOKABLE static bool canTranslate(const QString &text, bool isTranslating);
    /// The transcription languages as the panes label them: upper-cased, or "RU" alone when
    /// there are none (what a lookup and a session then use).
    Q_INVOKABLE static QStringList languageChipLabels(const QStringList &transcriptionLanguages);
    /// The direction label's source: the first of those labels.
    Q_INVOKABLE static QString sourceLanguageLabel(const QStringList &transcriptionLanguages);
    Q_INVOKABLE static QString targetLanguageLabel(const QString &translationLanguage);
    /// Source and target of the direction label: the shown result's own languages (a lookup
    /// may have gone the other way), or the session's languages when there is no result.
    Q_INVOKABLE static QStringList directionLabels(const QStringList &transcriptionLanguages,
                                                   const QString &translationLanguage,
                                                   const QVariant &result);
};

} // namespace lexavo
