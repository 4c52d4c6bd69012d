#pragma once

#include "text_translator.h"

#include <QByteArray>
#include <QUrl>
#include <chrono>

namespace lexavo::server {

/// Translates through a LibreTranslate-compatible HTTP service (POST /translate). Its answers
/// become the API's: a pair it cannot serve 422, "too many requests" stays 429 so that the app
/// tries again, a refused key 502, anything else 503.
class LibreTranslator : public TextTranslator {
public:
    /// `base` is the service's root (its /translate is used); `key` may be empty.
    LibreTranslator(QUrl base, QByteArray key);

    TranslationOutcome translate(const QString &text, const std::optional<QString> &source,
                                 const QString &target) const override;
    /// Each translation mostly waits on the network.
    int parallelism() const override { return 16; }

    std::chrono::milliseconds timeout{std::chrono::seconds(15)};

private:
    QUrl m_endpoint;
    QByteArray m_key;
};

} // namespace lexavo::server
