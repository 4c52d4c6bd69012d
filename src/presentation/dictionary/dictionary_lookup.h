#pragma once

#include "domain/quick_translate_result.h"
#include "domain/translator.h"

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace lexavo {

/// Translates the dictionary pane's text between the session's primary language and the
/// translation language, turning round when the first answer merely echoes the input.
class DictionaryLookup : public QObject {
    Q_OBJECT
public:
    /// `translator` may be null (nothing is then looked up) and must outlive this object.
    explicit DictionaryLookup(Translator *translator, QObject *parent = nullptr);

    /// Starts a lookup unless `text` is blank; lookups run side by side, the last to finish
    /// sets the result.
    void lookUp(const QString &text, const QStringList &transcriptionLanguages,
                const QString &translationLanguage);

    bool isTranslating() const { return m_inFlight > 0; }
    const std::optional<QuickTranslateResult> &result() const { return m_result; }
    /// Forgets the shown result (the pane's Clear); a lookup still running sets a new one.
    void clearResult();
    /// The result as QML reads it: undefined, or a map keyed by the result's field names.
    QVariant resultValue() const;

signals:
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
    std::optional<QuickTranslateResult> m_result;
    int m_inFlight = 0;
};

} // namespace lexavo
