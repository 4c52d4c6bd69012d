#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <functional>

namespace lexavo {

/// Per-user typed key-value store (booleans, numbers, texts, lists of texts). Every
/// assignment is written through at once; readers decide what to do with a value of the
/// wrong type.
class PreferenceStore {
    Q_DECLARE_TR_FUNCTIONS(lexavo::PreferenceStore)

public:
    virtual ~PreferenceStore() = default;
    /// The stored value, or an undefined value when the key is missing.
    virtual QJsonValue value(const QString &key) const = 0;
    virtual void setValue(const QString &key, const QJsonValue &value) = 0;
    /// The same for a text; a store may keep texts as they are, without converting them.
    virtual void setText(const QString &key, const QString &text) { setValue(key, text); }
    /// A user-facing description of what went wrong loading or saving, empty when nothing did.
    virtual QString problem() const { return outOfRangeProblem(); }

    /// For a reader that finds a stored value beyond anything the app itself produces (written
    /// by hand or by another program): `bounded` replaces it and is stored, and the problem
    /// says that settings were cut back.
    virtual void replaceOutOfRange(const QString &key, const QJsonValue &bounded) {
        if (!m_outOfRange.contains(key))
            m_outOfRange.append(key);
        setValue(key, bounded);
        reportProblem(problem());
    }

    /// Told of a problem that arises later (a change that could not be saved), once until the
    /// store works again.
    using ProblemHandler = std::function<void(const QString &problem)>;
    void setProblemHandler(ProblemHandler handler) { m_onProblem = std::move(handler); }

protected:
    void reportProblem(const QString &problem) const {
        if (m_onProblem)
            m_onProblem(problem);
    }
    QString outOfRangeProblem() const {
        if (m_outOfRange.isEmpty())
            return {};
        return tr("Your settings file was damaged; %n of its settings held more than Lexavo can "
                  "use and were cut back or reset.",
                  nullptr, int(m_outOfRange.size()));
    }

private:
    ProblemHandler m_onProblem;
    QStringList m_outOfRange;
};

/// Keeps values in memory only; for tests and for a store that cannot be written.
class MemoryPreferenceStore : public PreferenceStore {
public:
    QJsonValue value(const QString &key) const override {
        return m_values.value(key, QJsonValue(QJsonValue::Undefined));
    }
    void setValue(const QString &key, const QJsonValue &value) override {
        m_values.insert(key, value);
        ++m_writes;
    }
    int writeCount() const { return m_writes; }

private:
    QHash<QString, QJsonValue> m_values;
    int m_writes = 0;
};

} // namespace lexavo
