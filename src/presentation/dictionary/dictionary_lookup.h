#pragma once

#include "domain/quick_translate_result.h"
#include "domain/translator.h"

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

namespace lexavo {

class UserSettings;

/// Translates the dictionary pane's text between the session's primary language and the
/// translation language, turning round when the first answer merely echoes the input.
class DictionaryLookup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The dictionary belongs to a TranscriptionViewModel.")
    /// What the pane looks up.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool isTranslating READ isTranslating NOTIFY isTranslatingChanged)
    /// Undefined, or a map with source, target, sourceLanguage, targetLanguage, id, anchorY.
    Q_PROPERTY(QVariant result READ resultValue NOTIFY resultChanged)

public:
    /// `translator` may be null (nothing is then looked up); it and `settings`, whose
    /// languages a lookup goes between, must outlive this object.
    DictionaryLookup(Translator *translator, const UserSettings &settings,
                     QObject *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    /// Looks up `text`; returns at once, the result arrives later.
    Q_INVOKABLE void translate();

    /// Starts a lookup unless `text` is blank; lookups run side by side, the last to finish
    /// sets the result.
    void lookUp(const QString &text, const QStringList &transcriptionLanguages,
                const QString &translationLanguage);

    bool isTranslating() const { return m_inFlight > 0; }
    const std::optional<QuickTranslateResult> &result() const { return m_result; }
    /// Forgets the shown result (the pane's Clear); a lookup still running sets a new one.
    Q_INVOKABLE void clearResult();
    /// The result as QML reads it: undefined, or a map keyed by the result's field names.
    QVariant resultValue() const;

signals:
    void textChanged();
    void isTranslatingChanged();
    void resultChanged();
    /// A lookup failed; `description` is the text the user is shown.
    void failed(const QString &description);

private:
    struct Lookup {
        QString text;
        QString source;
        QString target;
    };
    void translateReversed(const Lookup &lookup);
    void succeed(const Lookup &lookup, const QString &translation, bool reversed);
    void fail(const QString &description);
    void setInFlight(int count);

    Translator *m_translator;
    const UserSettings &m_settings;
    QString m_text;
    std::optional<QuickTranslateResult> m_result;
    int m_inFlight = 0;
};

} // namespace lexavo
