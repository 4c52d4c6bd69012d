#pragma once

#include <QHash>
#include <QJsonValue>
#include <QString>
#include <functional>

namespace lexavo {

/// Per-user typed key-value store (booleans, numbers, texts, lists of texts). Every
/// assignment is written through at once; readers decide what to do with a value of the
/// wrong type.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    /// The stored value, or an undefined value when the key is missing.
    virtual QJsonValue value(const QString &key) const = 0;
    virtual void setValue(const QString &key, const QJsonValue &value) = 0;
    /// A user-facing description of what went wrong loading or saving, empty when nothing did.
    virtual QString problem() const { return {}; }

    /// Told of a problem that arises later (a change that could not be saved), once until the
    /// store works again.
    using ProblemHandler = std::function<void(const QString &problem)>;
    void setProblemHandler(ProblemHandler handler) { m_onProblem = std::move(handler); }

protected:
    void reportProblem(const QString &problem) const
    {
        if (m_onProblem)
            m_onProblem(problem);
    }

private:
    ProblemHandler m_onProblem;
};

/// Keeps values in memory only; for tests and for a store that cannot be written.
class MemoryPreferenceStore : public PreferenceStore {
public:
    QJsonValue value(const QString &key) const override
    {
        return m_values.value(key, QJsonValue(QJsonValue::Undefined));
    }
    void setValue(const QString &key, const QJsonValue &value) override
    {
        m_values.insert(key, value);
        ++m_writes;
    }
    int writeCount() const { return m_writes; }

private:
    QHash<QString, QJsonValue> m_values;
    int m_writes = 0;
};

} // namespace lexavo
