#pragma once

#include "api/text_translator.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <mutex>

namespace lexavo::server {

class ApertiumPipeline;

/// One installed Apertium translation direction, by the app's two-letter language codes.
struct ApertiumPair {
    QString source;
    QString target;
    QString modeFile;

    bool operator==(const ApertiumPair &) const = default;
};

/// Translates through the Apertium modes installed on this computer, one long-running pipeline
/// per direction, started when the direction is first needed and kept for later texts.
class ApertiumTranslator : public TextTranslator {
public:
    static inline const QString defaultModesDirectory = QStringLiteral("/usr/share/apertium/modes");

    explicit ApertiumTranslator(const QString &modesDirectory = defaultModesDirectory);
    ~ApertiumTranslator() override;

    /// The directions a modes directory offers. Mode files are named source-target[_variant];
    /// variants other than the Serbo-Croatian standards are left out.
    static QList<ApertiumPair> pairsIn(const QString &modesDirectory);

    const QList<ApertiumPair> &pairs() const { return m_pairs; }
    bool supports(const QString &source, const QString &target) const;
    /// "Catalan, Galician and Spanish": the languages `source` can be translated into.
    QString targetsSentence(const QString &source) const;
    /// Starts loading the pipeline of a direction; returns at once.
    void prepare(const QString &source, const QString &target) const;
    /// Whether the direction's pipeline has loaded, so a translation takes milliseconds.
    bool isReady(const QString &source, const QString &target) const;

    /// An absent source means English, the language this computer's speech engine hears.
    TranslationOutcome translate(const QString &text, const std::optional<QString> &source,
                                 const QString &target) const override;

    /// The running pipeline of a direction, or null (for tests that stop it behind its back).
    ApertiumPipeline *runningPipeline(const QString &source, const QString &target) const;

private:
    const ApertiumPair *find(const QString &source, const QString &target) const;
    ApertiumPipeline &pipelineFor(const ApertiumPair &pair) const;

    QList<ApertiumPair> m_pairs;
    mutable std::mutex m_mutex;
    mutable std::map<QString, std::unique_ptr<ApertiumPipeline>> m_pipelines; ///< by mode file
};

/// The English name of a language code from the app's language table, else the code upper-cased.
QString languageName(const QString &code);
/// "a", "a and b", "a, b and c".
QString joinedWithAnd(const QStringList &items);
/// "Catalan, Galician and Spanish": the languages `pairs` translate `source` into, by name.
QString targetNames(const QList<ApertiumPair> &pairs, const QString &source);

} // namespace lexavo::server
