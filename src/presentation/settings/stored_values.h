#pragma once

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace lexavo {

/// Settings as the file store holds them in memory. Texts are kept as QString, apart from the
/// other values: a JSON value holds its text in another encoding, and converting long notes on
/// every keystroke would cost more than the keystroke itself.
struct StoredValues {
    QHash<QString, QJsonValue> values;
    QHash<QString, QString> texts;

    /// The value under `key`, undefined when there is none.
    QJsonValue value(const QString &key) const {
        if (const auto text = texts.constFind(key); text != texts.cend())
            return *text;
        return values.value(key, QJsonValue(QJsonValue::Undefined));
    }
    void insert(const QString &key, const QJsonValue &value) {
        if (value.isString()) {
            values.remove(key);
            texts.insert(key, value.toString());
        } else {
            texts.remove(key);
            values.insert(key, value);
        }
    }
    void insertText(const QString &key, const QString &text) {
        values.remove(key);
        texts.insert(key, text);
    }
    qsizetype size() const { return values.size() + texts.size(); }

    static StoredValues from(const QJsonObject &object) {
        StoredValues stored;
        for (auto it = object.begin(); it != object.end(); ++it)
            stored.insert(it.key(), it.value());
        return stored;
    }
    QJsonObject toObject() const {
        QJsonObject object;
        for (auto it = values.begin(); it != values.end(); ++it)
            object.insert(it.key(), it.value());
        for (auto it = texts.begin(); it != texts.end(); ++it)
            object.insert(it.key(), it.value());
        return object;
    }
};

} // namespace lexavo
