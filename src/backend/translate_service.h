#pragma once

#include "backend_client.h"
#include "domain/timing.h"
#include "domain/translator.h"

#include <QObject>
#include <QUrl>

namespace lexavo {

/// Translates typed text through the backend's "/api/translate/" endpoint, answering
/// locally when no request is needed.
class TranslateService : public QObject, public Translator {
    Q_OBJECT
public:
    TranslateService(const QUrl &baseUrl, QNetworkAccessManager *network, const Timing &timing = {},
                     QObject *parent = nullptr);

    /// An empty `sourceLanguage` or "auto" lets the backend detect the language.
    void translate(const QString &text, const QString &sourceLanguage,
                   const QString &targetLanguage, TextCallback done) override;
    void setTokenProvider(TokenProvider provider) override;
    /// Where requests started from now on go; an empty URL fails them.
    void setBaseUrl(const QUrl &baseUrl) { m_client.setBaseUrl(baseUrl); }

    /// The call behind `translate`, for callers that want to cancel or observe it; nothing
    /// when the answer is known locally (it still arrives through `done`).
    BackendCall *startTranslation(const QString &text, const std::optional<QString> &sourceLanguage,
                                  const QString &targetLanguage, TextCallback done);

private:
    BackendClient m_client;
};

} // namespace lexavo
