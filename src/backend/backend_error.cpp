/*
 * Turns failed calls into text: backendErrorMessage() pulls a message out of an error body, and
 * description() builds the sentence for each kind of error.
 */
#include "backend_error.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

namespace lexavo {

QString BackendError::description() const {
    switch (m_kind) {
    case Kind::HttpStatus:
        if (m_message.isEmpty())
            return QCoreApplication::translate("lexavo::BackendError", "Backend returned HTTP %1.")
                .arg(m_code);
        // The message goes in last, so a %1 inside the server's text is left as it is.
        return QCoreApplication::translate("lexavo::BackendError", "Backend returned HTTP %1: %2")
            .arg(m_code)
            .arg(m_message);
    case Kind::MissingAuthenticatedUser:
        return QCoreApplication::translate("lexavo::BackendError",
                                           "No authenticated Firebase user is available.");
    case Kind::InvalidResponse:
        return QCoreApplication::translate("lexavo::BackendError",
                                           "Backend returned an invalid response.");
    }
    return {};
}

QString backendErrorMessage(const QByteArray &body) {
    if (body.isEmpty())
        return {};

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error == QJsonParseError::NoError && document.isObject()) {
        const QJsonObject object = document.object();
        // An empty string still counts: the server chose to say nothing more.
        for (const QLatin1String key :
             {QLatin1String("detail"), QLatin1String("error"), QLatin1String("message")}) {
            // The first key that holds a string wins: {"detail": [1], "error": "busy"} gives busy.
            if (const QJsonValue value = object.value(key); value.isString())
                return value.toString();
        }
    }

    // Reached by plain text and also by JSON without a usable string, whose whole source becomes
    // the message. Stateless makes a sequence cut off at the end count as an error.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(body);
    // A body that is not valid UTF-8 gives no message, and an HTTP error built from that names the
    // status alone.
    if (decoder.hasError())
        return {};
    return text.trimmed();
}

} // namespace lexavo
