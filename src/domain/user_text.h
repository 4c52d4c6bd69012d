#pragma once

#include <QString>

namespace lexavo {

/// A text the app writes for the user, held twice: in English as the code wrote it, and as
/// the user reads it (its translation, once one is installed). Rules that read words, such as
/// the banner's kind, read the English one, so a translation never changes what the app does.
struct UserText {
    QString source; ///< the English words, composed like `shown`
    QString shown;  ///< what the user reads

    /// `text` marked for translation with QT_TRANSLATE_NOOP under `context`.
    static UserText translated(const char *context, const char *text);
    /// Words that come as they are (the backend's, the network stack's, the system's): they
    /// are their own source.
    static UserText verbatim(const QString &text) { return {text, text}; }

    /// Fills the lowest-numbered %n of both, as QString::arg does.
    UserText arg(const UserText &value) const {
        return {source.arg(value.source), shown.arg(value.shown)};
    }

    bool isEmpty() const { return shown.isEmpty(); }
    bool operator==(const UserText &) const = default;
};

} // namespace lexavo
