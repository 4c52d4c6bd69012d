#pragma once

#include <QObject>
#include <QStringList>

namespace lexavo {

/// What the dictionary pane shows and allows, from the view model's dictionary state.
class DictionaryPanelRules : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Translate is offered only for text with something besides white space, and not while a
    /// lookup runs.
    Q_INVOKABLE static bool canTranslate(const QString &text, bool isTranslating);
    /// The direction label's source: the first transcription language as stored, upper-cased;
    /// "RU" without one, matching what the lookup sends.
    Q_INVOKABLE static QString sourceLanguageLabel(const QStringList &transcriptionLanguages);
    Q_INVOKABLE static QString targetLanguageLabel(const QString &translationLanguage);
};

} // namespace lexavo
