#pragma once

#include "preference_store.h"

#include <QJsonObject>

namespace lexavo {

/// The preference store as one JSON object in a file, rewritten atomically on every change.
/// A damaged or unreadable file is moved aside (never overwritten), whatever could be read
/// from it is kept, and `problem()` says what happened.
class JsonPreferenceStore : public PreferenceStore {
public:
    /// A read-only store reads the file once and keeps later changes in memory: for a second
    /// process beside the app (a preview, a demo), which must not overwrite the user's file
    /// with its own stale copy, nor move it aside.
    enum class Access { ReadWrite, ReadOnly };

    explicit JsonPreferenceStore(QString filePath, Access access = Access::ReadWrite);

    QJsonValue value(const QString &key) const override;
    void setValue(const QString &key, const QJsonValue &value) override;
    QString problem() const override { return m_problem; }

    QString filePath() const { return m_path; }
    /// Where the damaged file was moved, empty when it was not.
    QString setAsidePath() const { return m_setAside; }

    /// The default location: settings.json in the per-user configuration folder.
    static QString defaultFilePath();

private:
    void load();
    bool setAside();
    void refuseWrites();
    void save();

    QString m_path;
    QString m_setAside;
    QString m_problem;
    QJsonObject m_values;
    bool m_readOnly = false;
    bool m_writable = true;
    bool m_saveFailing = false;
};

} // namespace lexavo
