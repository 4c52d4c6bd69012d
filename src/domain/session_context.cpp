#include "session_context.h"

#include "perceived_text.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace lexavo {

namespace {

bool isTerm(const QString &piece) {
    return perceivedLength(piece) <= SessionContext::maximumTermLength &&
           piece.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() <=
               SessionContext::maximumTermWords;
}

// Runs of white space inside a term become one space, so "Dr.\tOkonkwo" is "Dr. Okonkwo".
QString tidy(const QString &piece) {
    return piece.simplified();
}

} // namespace

QJsonObject SessionContext::toJson() const {
    QJsonObject object;
    if (domain)
        object.insert(QStringLiteral("general"),
                      QJsonArray{QJsonObject{{QStringLiteral("key"), QStringLiteral("domain")},
                                             {QStringLiteral("value"), rawValue(*domain)}}});
    if (!text.isEmpty())
        object.insert(QStringLiteral("text"), text);
    if (!terms.isEmpty())
        object.insert(QStringLiteral("terms"), QJsonArray::fromStringList(terms));
    return object;
}

SessionContext SessionContext::from(ContextCategory category, const QString &customContext) {
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]+"));
    static const QRegularExpression separators(QStringLiteral("[,;]"));

    SessionContext context;
    if (category != ContextCategory::General)
        context.domain = category;
    QStringList prose;
    for (const QString &line : customContext.split(lineBreaks, Qt::SkipEmptyParts)) {
        QStringList pieces;
        bool allTerms = true;
        for (const QString &piece : line.split(separators)) {
            const QString term = tidy(piece);
            if (term.isEmpty())
                continue;
            allTerms = allTerms && isTerm(term);
            pieces.append(term);
        }
        if (pieces.isEmpty())
            continue;
        if (!allTerms) {
            prose.append(line.trimmed());
            continue;
        }
        for (const QString &term : std::as_const(pieces)) {
            if (context.terms.size() < maximumTerms &&
                !context.terms.contains(term, Qt::CaseInsensitive))
                context.terms.append(term);
        }
    }
    context.text = perceivedPrefix(prose.join(QLatin1Char('\n')), maximumTextLength);
    return context;
}

} // namespace lexavo
