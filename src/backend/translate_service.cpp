/*
 * Carries a translation from its plan to the caller's callback. startTranslation asks
 * planTranslation first, then either queues the local answer or posts the request through m_client
 * and decodes the reply. Failures of the exchange and unreadable answers both reach the callback
 * as a failed TextResult.
 */
#include "translate_service.h"

#include "translate_request.h"

namespace lexavo {

TranslateService::TranslateService(const QUrl &baseUrl, QNetworkAccessManager *network,
                                   const Timing &timing, QObject *parent)
    : QObject(parent)
    , m_client(baseUrl, network, timing.rateLimitRetry) {}

void TranslateService::translate(const QString &text, const QString &sourceLanguage,
                                 const QString &targetLanguage, TextCallback done) {
    // An empty sourceLanguage arrives as a set but empty optional, which planTranslation treats
    // like an absent one. The returned call is dropped, so this path offers no way to cancel.
    startTranslation(text, sourceLanguage, targetLanguage, std::move(done));
}

void TranslateService::setTokenProvider(TokenProvider provider) {
    m_client.setTokenProvider(std::move(provider));
}

BackendCall *TranslateService::startTranslation(const QString &text,
                                                const std::optional<QString> &sourceLanguage,
                                                const QString &targetLanguage, TextCallback done) {
    TranslatePlan plan = planTranslation(text, sourceLanguage, targetLanguage);
    // This path never touches m_client, so it needs neither a token nor a base URL. The queued
    // call is bound to this object: if the service is destroyed first, done is not called.
    if (const QString *localAnswer = std::get_if<QString>(&plan)) {
        // Answered from the event loop, like a network answer, so callers see one order.
        QMetaObject::invokeMethod(
            this,
            [done = std::move(done), answer = *localAnswer] { done(TextResult::success(answer)); },
            Qt::QueuedConnection);
        return nullptr;
    }
    const auto &request = std::get<TranslateRequest>(plan);
    return m_client.post(
        BackendEndpoint::translate(), request.toJson(), true,
        [done = std::move(done)](const BackendOutcome &outcome) {
            if (!outcome.ok()) {
                done(TextResult::failure(outcome.errorDescription()));
                return;
            }
            // A successful status is not enough: a body that decode rejects is reported as a
            // failure too.
            auto decoded = TranslateResponse::decode(outcome.body);
            if (const QString *problem = std::get_if<QString>(&decoded))
                done(TextResult::failure(*problem));
            else
                done(TextResult::success(std::get<TranslateResponse>(decoded).translatedText));
        });
}

} // namespace lexavo
