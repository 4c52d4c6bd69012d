#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>
#include <variant>

namespace lexavo {

/// The body of a translation request.
struct TranslateRequest {
    static constexpr int maxCharacters = 5000;

    QString text;
    std::optional<QString> sourceLanguage; ///< lower case; absent means "detect"
    QString targetLanguage;                ///< lower case

    QJsonObject toJson() const;
};

/// What a translation needs: an answer known without asking, or a request to send.
using TranslatePlan = std::variant<QString, TranslateRequest>;

/// Trims, lower-cases and cuts; answers locally when nothing needs translating.
TranslatePlan planTranslation(const QString &text, const std::optional<QString> &sourceLanguage,
                              const QString &targetLanguage);

/// The translated text from a 2xx answer, or why it cannot be read.
struct TranslateResponse {
    QString translatedText;

    /// Fails with a description when the answer is not a JSON object or the first present,
    /// non-null translation key holds something other than a string.
    static std::variant<TranslateResponse, QString> decode(const QByteArray &body);
};

} // namespace lexavo
