#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqml.h>

namespace lexavo {

/// Makes Return in a save dialog's name field save where the user typed.
///
/// Qt's own (non-native) file dialog reads the name field as a bare file name: a typed full
/// path is cut to its last part when Return is pressed, and the dialog stays open. This
/// watches the dialog's name field and answers Return itself: a typed path, absolute, from
/// `~` or relative to the folder shown, is reported through `typed`; a typed folder opens it.
class TypedSavePath : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The FileDialog to watch.
    Q_PROPERTY(QObject *dialog READ dialog WRITE setDialog NOTIFY dialogChanged)
    /// Any item in the dialog's window; the dialog draws its fields there.
    Q_PROPERTY(QQuickItem *scope READ scope WRITE setScope NOTIFY scopeChanged)

public:
    using QObject::QObject;

    QObject *dialog() const { return m_dialog; }
    void setDialog(QObject *dialog);
    QQuickItem *scope() const { return m_scope; }
    void setScope(QQuickItem *scope);

    /// Where a text typed into the name field points, with `folder` the folder shown.
    static QUrl resolve(const QString &typed, const QUrl &folder);

signals:
    void dialogChanged();
    void scopeChanged();
    /// The user typed a file and pressed Return.
    void typed(const QUrl &file);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Q_SLOT void watchNameField();
    bool attachToNameField();

    QPointer<QObject> m_dialog;
    QPointer<QQuickItem> m_scope;
    QPointer<QQuickItem> m_field;
};

} // namespace lexavo
