#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace lexavo {

class UserSettings;

/// The rows of one choice (model, context, text size or audio source) for the current
/// settings, and the choice itself. Shared by the sidebar and the window toolbar.
class ChoiceList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("presentation/settings/user_settings.h")
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(
        lexavo::UserSettings *settings READ settings WRITE setSettings NOTIFY settingsChanged)
    /// The popover's heading: "MODEL", "CONTEXT", "TEXT SIZE" or "AUDIO SOURCE".
    Q_PROPERTY(QString title READ title NOTIFY kindChanged)
    /// Maps with id, icon, title, isSelected; rebuilt whenever the chosen value changes.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    /// The title of the selected row, so that a control that opens the list can say what
    /// is chosen; empty when no row is selected.
    Q_PROPERTY(QString selectedTitle READ selectedTitle NOTIFY rowsChanged)

public:
    enum class Kind { Model, Context, TextSize, AudioSource };
    Q_ENUM(Kind)

    explicit ChoiceList(QObject *parent = nullptr);
    ChoiceList(Kind kind, UserSettings *settings, QObject *parent = nullptr);

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    UserSettings *settings() const { return m_settings; }
    void setSettings(UserSettings *settings);
    QString title() const;
    QVariantList rows() const;
    QString selectedTitle() const;

    /// Sets the value of the row `id` through the settings, which store it even when it is
    /// already the current one. Unknown ids change nothing.
    Q_INVOKABLE void choose(const QString &id);

signals:
    void kindChanged();
    void settingsChanged();
    void rowsChanged();

private:
    Kind m_kind = Kind::Model;
    QPointer<UserSettings> m_settings;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace lexavo
