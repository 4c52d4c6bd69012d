#include "typed_save_path.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QTimer>

namespace lexavo {

namespace {

QQuickItem *findNamed(QQuickItem *root, const QString &name) {
    QList<QQuickItem *> items{root};
    while (!items.isEmpty()) {
        QQuickItem *item = items.takeFirst();
        if (item->objectName() == name)
            return item;
        items += item->childItems();
    }
    return nullptr;
}

} // namespace

void TypedSavePath::setDialog(QObject *dialog) {
    if (dialog == m_dialog)
        return;
    if (m_dialog)
        disconnect(m_dialog, nullptr, this, nullptr);
    m_dialog = dialog;
    // The dialog makes its fields the first time it is shown.
    if (m_dialog)
        connect(m_dialog, SIGNAL(visibleChanged()), this, SLOT(watchNameField()));
    emit dialogChanged();
}

void TypedSavePath::setScope(QQuickItem *scope) {
    if (scope == m_scope)
        return;
    m_scope = scope;
    emit scopeChanged();
}

QUrl TypedSavePath::resolve(const QString &typed, const QUrl &folder) {
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return {};
    QString path;
    if (text == u'~')
        path = QDir::homePath();
    else if (text.startsWith(QStringLiteral("~/")))
        path = QDir::homePath() + text.mid(1);
    else if (QDir::isAbsolutePath(text))
        path = text;
    else
        path = QDir(folder.toLocalFile()).filePath(text);
    return QUrl::fromLocalFile(QDir::cleanPath(path));
}

void TypedSavePath::watchNameField() {
    // Qt's dialog may finish its fields only after it says it is shown; a native dialog has
    // none and needs nothing from us.
    if (!attachToNameField())
        QTimer::singleShot(0, this, &TypedSavePath::attachToNameField);
}

bool TypedSavePath::attachToNameField() {
    if (m_field)
        return true;
    if (!m_scope || !m_scope->window())
        return false;
    m_field = findNamed(m_scope->window()->contentItem(), QStringLiteral("fileNameTextField"));
    if (m_field)
        m_field->installEventFilter(this);
    return m_field;
}

bool TypedSavePath::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_field || event->type() != QEvent::KeyPress || !m_dialog)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    const QUrl file =
        resolve(m_field->property("text").toString(), m_dialog->property("currentFolder").toUrl());
    if (file.isEmpty())
        return true;
    if (QFileInfo(file.toLocalFile()).isDir()) {
        m_dialog->setProperty("currentFolder", file);
        return true;
    }
    emit typed(file);
    return true;
}

} // namespace lexavo
