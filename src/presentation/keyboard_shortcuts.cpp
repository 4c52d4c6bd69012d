/*
 * Looks up shortcuts by id in one fixed table and hands them out in two forms: portable text for
 * binding and the desktop's native notation for reading. Lookups by id go through find(); an
 * unknown id gives an empty string or list, and withKeys() then returns its text unchanged.
 */
#include "keyboard_shortcuts.h"

#include <QKeySequence>
#include <QVariantMap>

namespace lexavo {

namespace {

// Returns null for an unknown id. The pointer stays valid because it points into the static table
// that all() returns by reference, not into a copy.
const KeyboardShortcuts::Shortcut *find(const QString &id) {
    for (const KeyboardShortcuts::Shortcut &shortcut : KeyboardShortcuts::all()) {
        if (shortcut.id == id)
            return &shortcut;
    }
    return nullptr;
}

} // namespace

// Chosen not to collide with what text fields use (copy, paste, undo, select all) nor with one
// another; text size follows the usual zoom keys.
const QList<KeyboardShortcuts::Shortcut> &KeyboardShortcuts::all() {
    // Built on the first call, so the titles keep the language tr() gave then. Each entry needs at
    // least one sequence, since sequence() and keys() call first() without checking.
    static const QList<Shortcut> table{
        {QStringLiteral("startStop"), tr("Start or stop captions"), {QStringLiteral("Ctrl+R")}},
        {QStringLiteral("sidebar"), tr("Show or hide the sidebar"), {QStringLiteral("Ctrl+B")}},
        {QStringLiteral("notes"), tr("Notes"), {QStringLiteral("Ctrl+Shift+N")}},
        {QStringLiteral("dictionary"), tr("Dictionary"), {QStringLiteral("Ctrl+Shift+D")}},
        {QStringLiteral("overlay"), tr("Caption overlay"), {QStringLiteral("Ctrl+Shift+O")}},
        {QStringLiteral("theme"), tr("Dark or light theme"), {QStringLiteral("Ctrl+Shift+L")}},
        {QStringLiteral("textLarger"),
         tr("Larger text"),
         {QStringLiteral("Ctrl++"), QStringLiteral("Ctrl+=")}},
        {QStringLiteral("textSmaller"), tr("Smaller text"), {QStringLiteral("Ctrl+-")}},
        {QStringLiteral("historySearch"), tr("Search the history"), {QStringLiteral("Ctrl+F")}},
        {QStringLiteral("shortcuts"),
         tr("Keyboard shortcuts"),
         {QStringLiteral("F1"), QStringLiteral("Ctrl+/")}},
    };
    return table;
}

QVariantList KeyboardShortcuts::rows() const {
    QVariantList rows;
    for (const Shortcut &shortcut : all()) {
        rows.append(QVariantMap{{QStringLiteral("id"), shortcut.id},
                                {QStringLiteral("title"), shortcut.title},
                                {QStringLiteral("keys"), keys(shortcut.id)}});
    }
    return rows;
}

QString KeyboardShortcuts::sequence(const QString &id) const {
    const Shortcut *shortcut = find(id);
    return shortcut ? shortcut->sequences.first() : QString();
}

QVariantList KeyboardShortcuts::sequences(const QString &id) const {
    const Shortcut *shortcut = find(id);
    QVariantList sequences;
    // All alternatives are returned, so textLarger gives both Ctrl++ and Ctrl+=, while sequence()
    // and keys() use only the first.
    if (shortcut)
        for (const QString &sequence : shortcut->sequences)
            sequences.append(sequence);
    return sequences;
}

QString KeyboardShortcuts::keys(const QString &id) const {
    const Shortcut *shortcut = find(id);
    return shortcut ? QKeySequence(shortcut->sequences.first()).toString(QKeySequence::NativeText)
                    : QString();
}

QString KeyboardShortcuts::withKeys(const QString &text, const QString &id) const {
    const QString shown = keys(id);
    // An empty key text would otherwise leave bare brackets behind the tooltip.
    return shown.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, shown);
}

} // namespace lexavo
