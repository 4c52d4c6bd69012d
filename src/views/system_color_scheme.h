#pragma once

#include <QObject>

class QDBusVariant;

namespace lexavo {

/// The desktop's light/dark preference, read from the freedesktop settings portal and
/// followed while the application runs. Light when no portal answers.
class SystemColorScheme : public QObject {
    Q_OBJECT
public:
    explicit SystemColorScheme(QObject *parent = nullptr);
    bool isDark() const { return m_dark; }

signals:
    void darkChanged();

private slots:
    void onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void setFromPortalValue(const QVariant &value);
    bool m_dark = false;
};

} // namespace lexavo
