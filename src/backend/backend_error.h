#pragma once

#include <QByteArray>
#include <QString>

namespace lexavo {

/// A failure of the backend's HTTPS API that is not a transport failure.
class BackendError {
public:
    enum class Kind { HttpStatus, MissingAuthenticatedUser, InvalidResponse };

    static BackendError httpStatus(int code, QString message) {
        return BackendError(Kind::HttpStatus, code, std::move(message));
    }
    static BackendError missingAuthenticatedUser() {
        return BackendError(Kind::MissingAuthenticatedUser);
    }
    static BackendError invalidResponse() { return BackendError(Kind::InvalidResponse); }

    Kind kind() const { return m_kind; }
    int code() const { return m_code; }
    const QString &message() const { return m_message; }
    /// The text the user sees.
    QString description() const;

    bool operator==(const BackendError &) const = default;

private:
    explicit BackendError(Kind kind, int code = 0, QString message = {})
        : m_kind(kind)
        , m_code(code)
        , m_message(std::move(message)) {}

    Kind m_kind;
    int m_code;
    QString m_message;
};

/// The message carried by an error answer's body: a JSON "detail", "error" or "message"
/// text, else the body itself as trimmed UTF-8, else nothing.
QString backendErrorMessage(const QByteArray &body);

} // namespace lexavo
