#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace lexavo {

class PreferenceStore;

/// The language the interface is shown in: which one a start uses (the user's choice, else the
/// desktop's, else English), and the chooser that stores a new choice for the next start.
class InterfaceLanguage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application knows its interface language.")
    /// The chooser's heading.
    Q_PROPERTY(QString title READ title CONSTANT)
    /// Maps with id, icon, title, isSelected: following the desktop (id ""), then every language
    /// there is a catalogue for, each named in its own language.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY chosenChanged)
    /// The stored choice; empty follows the desktop.
    Q_PROPERTY(QString chosen READ chosen NOTIFY chosenChanged)
    /// The language this run shows.
    Q_PROPERTY(QString current READ current CONSTANT)
    /// Says that the interface changes at the next start, while the choice differs from what
    /// this run shows; else empty.
    Q_PROPERTY(QString note READ note NOTIFY chosenChanged)

public:
    /// The language texts are written in, which needs no catalogue.
    static inline const QString source = QStringLiteral("en");

    /// `shipped` are the codes of the catalogues there are ("de", "pt_BR"); `desktop` the
    /// desktop's languages, most wanted first (QLocale::uiLanguages()).
    InterfaceLanguage(PreferenceStore &store, QStringList shipped, QStringList desktop,
                      QObject *parent = nullptr);

    /// The language to show: `chosen` when there is a catalogue for it, else the first of
    /// `desktop` that there is one for (a regional variant takes another of the same language
    /// and script: pt-PT takes pt_BR, zh-TW not zh_CN), else English. English among `desktop`
    /// ends the search: it needs no catalogue.
    static QString resolve(const QString &chosen, const QStringList &desktop,
                           const QStringList &shipped);
    /// What the language of `code` calls itself, as a list shows it: "Deutsch", "日本語".
    static QString nativeName(const QString &code);
    /// The code a start reads from `store` and `desktop`.
    static QString atStart(const PreferenceStore &store, const QStringList &desktop,
                           const QStringList &shipped);

    QString title() const;
    QVariantList rows() const;
    QString chosen() const;
    QString current() const { return m_current; }
    QString note() const;

    /// Stores `id` ("" for the desktop's language, or a code of `rows`) for the next start;
    /// anything else changes nothing.
    Q_INVOKABLE void choose(const QString &id);

signals:
    void chosenChanged();

private:
    PreferenceStore &m_store;
    const QStringList m_shipped;
    const QStringList m_desktop;
    const QString m_current;
};

} // namespace lexavo
