#pragma once

#include "domain/language_table.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace lexavo {

class UserSettings;

/// The languages of a session being chosen: an ordered selection (in transcription mode the
/// first is the primary language, the rest are hints) over the ranked, searchable language
/// table. The rows of the model are `displayedLanguages`. The settings are written only by
/// `confirmSelection`.
class LanguagePicker : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("presentation/settings/user_settings.h")
    Q_PROPERTY(Mode mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(
        lexavo::UserSettings *settings READ settings WRITE setSettings NOTIFY settingsChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QStringList selected READ selected NOTIFY selectedChanged)
    /// One map per selected code, in order: code, label, isPrimary.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY selectedChanged)
    /// Codes the running engine serves in this mode; their rows say so ("on this computer").
    Q_PROPERTY(QStringList servedHere READ servedHere WRITE setServedHere NOTIFY servedHereChanged)
    Q_PROPERTY(QString title READ title NOTIFY modeChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY modeChanged)

public:
    enum class Mode { Transcription, Translation };
    Q_ENUM(Mode)

    enum Role {
        CodeRole = Qt::UserRole + 1,
        NameRole,
        DisplayCodeRole,
        IsSelectedRole,
        IsServedHereRole
    };

    explicit LanguagePicker(QObject *parent = nullptr);
    LanguagePicker(UserSettings *settings, Mode mode, QObject *parent = nullptr);

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    UserSettings *settings() const { return m_settings; }
    void setSettings(UserSettings *settings);
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    QStringList selected() const { return m_selected; }
    QStringList servedHere() const { return m_servedHere; }
    void setServedHere(const QStringList &codes);
    QVariantList chips() const;
    QString title() const;
    QString subtitle() const;

    QList<LanguageOption> displayedLanguages() const;
    /// 0 code equals the query, 1 code starts with it, 2 name starts with it, 3 code
    /// contains it, 4 anything else. Expects a lower-cased query.
    static int matchRank(const LanguageOption &option, const QString &query);
    /// What a chip says for a selected code: "EN  English", or the code twice when unknown.
    static QString chipLabel(const QString &code);

    /// Refills the selection from the settings, as when the picker appears.
    Q_INVOKABLE void reload();
    Q_INVOKABLE void toggleLanguage(const QString &code);
    Q_INVOKABLE void makePrimary(const QString &code);
    Q_INVOKABLE void removeLanguage(const QString &code);
    Q_INVOKABLE void confirmSelection();
    Q_INVOKABLE void dismissPicker();
    Q_INVOKABLE bool isSelected(const QString &code) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void modeChanged();
    void settingsChanged();
    void searchTextChanged();
    void selectedChanged();
    void servedHereChanged();
    /// The picker is done, confirmed or not; whoever shows it hides it.
    void dismissed();

private:
    void setSelected(QStringList selected);
    void rebuildRows();

    Mode m_mode = Mode::Transcription;
    QPointer<UserSettings> m_settings;
    QString m_searchText;
    QStringList m_selected;
    QStringList m_servedHere;
    QList<LanguageOption> m_rows;
};

} // namespace lexavo
