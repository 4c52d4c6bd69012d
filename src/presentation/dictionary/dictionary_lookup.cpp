/*
 * Runs dictionary lookups through an asynchronous translator and keeps the latest result for the
 * pane. lookUp fixes the text and languages, raises the in-flight count and asks for a
 * translation. An answer that echoes the input leads to one more request in the opposite
 * direction. Each path through the answers ends in succeed or fail, which lower the count again,
 * so isTranslating holds until the last lookup is done.
 */
#include "dictionary_lookup.h"

#include "presentation/settings/user_settings.h"

#include <QPointer>

namespace lexavo {

DictionaryLookup::DictionaryLookup(Translator *translator, const UserSettings &settings,
                                   QObject *parent)
    : QObject(parent)
    , m_translator(translator)
    , m_settings(settings) {}

void DictionaryLookup::setText(const QString &text) {
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
}

// The languages are read at the moment of the call; a later change of settings does not touch a
// running lookup.
void DictionaryLookup::translate() {
    lookUp(m_text, m_settings.transcriptionLanguages(), m_settings.translationLanguage());
}

void DictionaryLookup::lookUp(const QString &text, const QStringList &transcriptionLanguages,
                              const QString &translationLanguage) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || !m_translator)
        return;

    // The callbacks take this by value, because the caller's strings may be gone when the answer
    // comes. Without transcription languages the source is "RU".
    const Lookup lookup{trimmed,
                        transcriptionLanguages.isEmpty() ? QStringLiteral("RU")
                                                         : transcriptionLanguages.first().toUpper(),
                        translationLanguage};
    // Counted before the request goes out, so that even an answer given within the call finds its
    // lookup counted.
    setInFlight(m_inFlight + 1);
    if (m_result) {
        m_result.reset();
        emit resultChanged();
    }

    // The answer may come after this object is destroyed; the weak pointer then turns it into
    // nothing.
    QPointer<DictionaryLookup> self(this);
    m_translator->translate(lookup.text, lookup.source, lookup.target,
                            [self, lookup](const TextResult &first) {
                                if (!self)
                                    return;
                                // Letter case is ignored in the comparison: "hello" answered by
                                // "Hello" counts as an echo and is tried the other way.
                                if (!first.ok())
                                    self->fail(*first.error);
                                else if (first.text.toLower() != lookup.text.toLower())
                                    self->succeed(lookup, first.text, false);
                                else
                                    self->translateReversed(lookup);
                            });
}

void DictionaryLookup::clearResult() {
    if (!m_result)
        return;
    m_result.reset();
    emit resultChanged();
}

QVariant DictionaryLookup::resultValue() const {
    if (!m_result)
        return {};
    return QVariantMap{{QStringLiteral("id"), m_result->id.toString(QUuid::WithoutBraces)},
                       {QStringLiteral("source"), m_result->source},
                       {QStringLiteral("target"), m_result->target},
                       {QStringLiteral("sourceLanguage"), m_result->sourceLanguage},
                       {QStringLiteral("targetLanguage"), m_result->targetLanguage},
                       {QStringLiteral("anchorY"), m_result->anchorY}};
}

// This goes on with the same lookup, so the count is not raised again. The second answer is taken
// even if it is an echo too, which keeps the two directions from alternating without end.
void DictionaryLookup::translateReversed(const Lookup &lookup) {
    // The text came back unchanged, so it most likely is in the target language already.
    QPointer<DictionaryLookup> self(this);
    m_translator->translate(lookup.text, lookup.target, lookup.source,
                            [self, lookup](const TextResult &second) {
                                if (!self)
                                    return;
                                if (second.ok())
                                    self->succeed(lookup, second.text, true);
                                else
                                    self->fail(*second.error);
                            });
}

void DictionaryLookup::succeed(const Lookup &lookup, const QString &translation, bool reversed) {
    QuickTranslateResult result;
    result.source = lookup.text;
    result.target = translation;
    // For a lookup from RU to EN that was turned round, the result says source EN and target RU,
    // while the source text stays what was typed.
    result.sourceLanguage = reversed ? lookup.target : lookup.source;
    result.targetLanguage = reversed ? lookup.source : lookup.target;
    m_result = result;
    emit resultChanged();
    // The count falls after the result is set, so whoever reacts to the end of translating finds
    // the result in place.
    setInFlight(m_inFlight - 1);
}

void DictionaryLookup::fail(const QString &description) {
    emit failed(description);
    setInFlight(m_inFlight - 1);
}

// The signal marks the crossing between none and some: 0 to 1 and 1 to 0 announce, 1 to 2 does
// not.
void DictionaryLookup::setInFlight(int count) {
    const bool wasTranslating = isTranslating();
    m_inFlight = count;
    if (wasTranslating != isTranslating())
        emit isTranslatingChanged();
}

} // namespace lexavo
