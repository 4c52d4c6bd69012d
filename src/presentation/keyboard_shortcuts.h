#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace lexavo {

/// The app's keyboard shortcuts in one table: the workspace binds them, the controls' tooltips
/// and the shortcuts sheet show them, so the three never disagree.
class KeyboardShortcuts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// One map per shortcut, in the sheet's order: id, title, keys (as this desktop writes them).
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)

public:
    struct Shortcut {
        QString id;
        QString title;
        QStringList sequences; ///< portable text; the first is the one shown
    };

    using QObject::QObject;

    static const QList<Shortcut> &all();
    QVariantList rows() const;

    /// The sequence to bind, in portable text ("Ctrl+Shift+N"); empty for an unknown id.
    Q_INVOKABLE QString sequence(const QString &id) const;
    /// Every sequence of the shortcut, in portable text, as `Shortcut.sequences` takes them.
    Q_INVOKABLE QVariantList sequences(const QString &id) const;
    /// What a user reads: "Ctrl+Shift+N" in this desktop's words.
    Q_INVOKABLE QString keys(const QString &id) const;
    /// A tooltip with its shortcut: "Notes (Ctrl+Shift+N)"; the text alone for an unknown id.
    Q_INVOKABLE QString withKeys(const QString &text, const QString &id) const;
};

} // namespace lexavo
