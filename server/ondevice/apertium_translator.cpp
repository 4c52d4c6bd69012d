#include "apertium_translator.h"

#include "apertium_pipeline.h"
#include "domain/language_table.h"
#include "server_log.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>

namespace lexavo::server {

namespace {

// Apertium names languages by ISO 639-3 codes (some older pairs by 639-1); the app by 639-1.
const QHash<QString, QString> &twoLetterCodes() {
    static const QHash<QString, QString> codes{
        {QStringLiteral("eng"), QStringLiteral("en")},
        {QStringLiteral("spa"), QStringLiteral("es")},
        {QStringLiteral("cat"), QStringLiteral("ca")},
        {QStringLiteral("glg"), QStringLiteral("gl")},
        {QStringLiteral("epo"), QStringLiteral("eo")},
        {QStringLiteral("isl"), QStringLiteral("is")},
        {QStringLiteral("mkd"), QStringLiteral("mk")},
        {QStringLiteral("eus"), QStringLiteral("eu")},
        {QStringLiteral("fra"), QStringLiteral("fr")},
        {QStringLiteral("por"), QStringLiteral("pt")},
        {QStringLiteral("ita"), QStringLiteral("it")},
        {QStringLiteral("deu"), QStringLiteral("de")},
        {QStringLiteral("nld"), QStringLiteral("nl")},
        {QStringLiteral("afr"), QStringLiteral("af")},
        {QStringLiteral("dan"), QStringLiteral("da")},
        {QStringLiteral("nor"), QStringLiteral("no")},
        {QStringLiteral("swe"), QStringLiteral("sv")},
        {QStringLiteral("rus"), QStringLiteral("ru")},
        {QStringLiteral("ukr"), QStringLiteral("uk")},
        {QStringLiteral("bel"), QStringLiteral("be")},
        {QStringLiteral("bul"), QStringLiteral("bg")},
        {QStringLiteral("pol"), QStringLiteral("pl")},
        {QStringLiteral("ron"), QStringLiteral("ro")},
        {QStringLiteral("urd"), QStringLiteral("ur")},
        {QStringLiteral("hin"), QStringLiteral("hi")},
        {QStringLiteral("ind"), QStringLiteral("id")},
        {QStringLiteral("zlm"), QStringLiteral("ms")},
        {QStringLiteral("slv"), QStringLiteral("sl")},
    };
    return codes;
}

// Serbo-Croatian is one Apertium language with a variant per standard.
const QHash<QString, QString> serboCroatianVariants{{QStringLiteral("SR"), QStringLiteral("sr")},
                                                    {QStringLiteral("HR"), QStringLiteral("hr")},
                                                    {QStringLiteral("BS"), QStringLiteral("bs")}};
const QString serboCroatian = QStringLiteral("hbs");

QStringList appCodes(const QString &apertiumCode) {
    if (apertiumCode == serboCroatian)
        return serboCroatianVariants.values();
    if (apertiumCode.size() == 2)
        return {apertiumCode};
    const QString code = twoLetterCodes().value(apertiumCode);
    return code.isEmpty() ? QStringList() : QStringList{code};
}

QString normalised(const QString &code) {
    return code.trimmed().toLower();
}

} // namespace

QString languageName(const QString &code) {
    if (const std::optional<LanguageOption> option = lookupLanguage(code))
        return option->name;
    // Apertium languages the app's table does not offer.
    static const QHash<QString, QString> others{
        {QStringLiteral("eo"), QStringLiteral("Esperanto")},
        {QStringLiteral("oc"), QStringLiteral("Occitan")},
        {QStringLiteral("an"), QStringLiteral("Aragonese")}};
    return others.value(code, code.toUpper());
}

QString joinedWithAnd(const QStringList &items) {
    if (items.size() <= 1)
        return items.value(0);
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           items.last();
}

QString targetNames(const QList<ApertiumPair> &pairs, const QString &source) {
    QStringList names;
    for (const ApertiumPair &pair : pairs) {
        if (pair.source == source)
            names.append(languageName(pair.target));
    }
    names.sort();
    return joinedWithAnd(names);
}

ApertiumTranslator::ApertiumTranslator(const QString &modesDirectory)
    : m_pairs(pairsIn(modesDirectory)) {}

ApertiumTranslator::~ApertiumTranslator() = default;

QList<ApertiumPair> ApertiumTranslator::pairsIn(const QString &modesDirectory) {
    static const QRegularExpression modeName(
        QStringLiteral("^([a-z]{2,3})-([a-z]{2,3})(?:_([A-Za-z]+))?\\.mode$"));
    QList<ApertiumPair> general;
    QList<ApertiumPair> specific; // a variant's mode wins over the general one
    const QDir directory(modesDirectory);
    for (const QString &file :
         directory.entryList({QStringLiteral("*.mode")}, QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch match = modeName.match(file);
        if (!match.hasMatch())
            continue;
        const QString variant = match.captured(3);
        QStringList targets = appCodes(match.captured(2));
        if (!variant.isEmpty()) {
            if (match.captured(2) != serboCroatian || !serboCroatianVariants.contains(variant))
                continue;
            targets = {serboCroatianVariants.value(variant)};
        }
        for (const QString &source : appCodes(match.captured(1))) {
            for (const QString &target : targets) {
                if (source != target)
                    (variant.isEmpty() ? general : specific)
                        .append({source, target, directory.filePath(file)});
            }
        }
    }
    QList<ApertiumPair> pairs = specific;
    for (const ApertiumPair &pair : general) {
        const bool taken = std::any_of(pairs.cbegin(), pairs.cend(), [&pair](const auto &p) {
            return p.source == pair.source && p.target == pair.target;
        });
        if (!taken)
            pairs.append(pair);
    }
    std::sort(pairs.begin(), pairs.end(), [](const ApertiumPair &a, const ApertiumPair &b) {
        return std::pair(a.source, a.target) < std::pair(b.source, b.target);
    });
    return pairs;
}

const ApertiumPair *ApertiumTranslator::find(const QString &source, const QString &target) const {
    for (const ApertiumPair &pair : m_pairs) {
        if (pair.source == normalised(source) && pair.target == normalised(target))
            return &pair;
    }
    return nullptr;
}

bool ApertiumTranslator::supports(const QString &source, const QString &target) const {
    return find(source, target) != nullptr;
}

QString ApertiumTranslator::targetsSentence(const QString &source) const {
    return targetNames(m_pairs, normalised(source));
}

void ApertiumTranslator::prepare(const QString &source, const QString &target) const {
    if (const ApertiumPair *pair = find(source, target))
        pipelineFor(*pair).warmUp();
}

bool ApertiumTranslator::isReady(const QString &source, const QString &target) const {
    const ApertiumPair *pair = find(source, target);
    return pair && pipelineFor(*pair).isWarm();
}

TranslationOutcome ApertiumTranslator::translate(const QString &text,
                                                 const std::optional<QString> &source,
                                                 const QString &target) const {
    const QString from = source ? normalised(*source) : QStringLiteral("en");
    const QString to = normalised(target);
    if (from == to)
        return TranslationOutcome::success(text);
    // A null would end the text inside the chain; what is left of the text goes in.
    const QString carried = QString(text).remove(QChar(u'\0'));
    if (carried.trimmed().isEmpty())
        return TranslationOutcome::success(carried);
    const ApertiumPair *pair = find(from, to);
    if (!pair) {
        const QString can = targetsSentence(from);
        return TranslationOutcome::failure(
            QStringLiteral("This computer cannot translate %1 into %2: no such Apertium pair "
                           "is installed.%3")
                .arg(languageName(from), languageName(to),
                     can.isEmpty() ? QString()
                                   : QStringLiteral(" It can translate %1 into %2.")
                                         .arg(languageName(from), can)),
            true);
    }
    QString error;
    const std::optional<QString> translation = pipelineFor(*pair).translate(carried, &error);
    if (!translation) {
        qCWarning(lcServer).noquote() << "translation" << from << "to" << to << "failed:" << error;
        return TranslationOutcome::failure(
            QStringLiteral("Translation into %1 failed: %2").arg(languageName(to), error), false);
    }
    return TranslationOutcome::success(*translation);
}

ApertiumPipeline *ApertiumTranslator::runningPipeline(const QString &source,
                                                      const QString &target) const {
    const ApertiumPair *pair = find(source, target);
    const std::lock_guard lock(m_mutex);
    const auto found = pair ? m_pipelines.find(pair->modeFile) : m_pipelines.end();
    return found == m_pipelines.end() ? nullptr : found->second.get();
}

ApertiumPipeline &ApertiumTranslator::pipelineFor(const ApertiumPair &pair) const {
    const std::lock_guard lock(m_mutex);
    std::unique_ptr<ApertiumPipeline> &pipeline = m_pipelines[pair.modeFile];
    if (!pipeline)
        pipeline = std::make_unique<ApertiumPipeline>(pair.modeFile);
    return *pipeline;
}

} // namespace lexavo::server
