#pragma once

#include "backend_error.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QString>
#include <optional>

namespace lexavo {

/// A transport failure as the HTTP stack reported it.
struct NetworkFailure {
    QNetworkReply::NetworkError code = QNetworkReply::UnknownNetworkError;
    QString description;
};

/// How one backend call ended: the body of a 2xx answer, or why there is none.
struct BackendOutcome {
    int status = 0; ///< the last HTTP status seen, 0 when no answer came
    QByteArray body;
    std::optional<BackendError> backendError;
    std::optional<NetworkFailure> networkFailure;
    /// Set when the call never started, e.g. for want of a token or a usable backend URL.
    std::optional<QString> setupFailure;

    bool ok() const { return !backendError && !networkFailure && !setupFailure; }
    /// The user-facing text of the failure; empty on success.
    QString errorDescription() const {
        if (backendError)
            return backendError->description();
        if (networkFailure)
            return networkFailure->description;
        return setupFailure.value_or(QString());
    }
};

} // namespace lexavo
