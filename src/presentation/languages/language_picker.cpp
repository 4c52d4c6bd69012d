/*
 * Lets a user choose languages from a searchable list: several for transcription, the first being
 * primary, or a single one for translation. The choice is a working copy: reload() fills it from
 * the settings, toggling and reordering change only the copy, and confirmSelection() writes it
 * back. Changes to the choice or the search text end in rebuildRows(), which filters, ranks and
 * moves chosen rows to the top.
 */
#include "language_picker.h"

#include "presentation/settings/user_settings.h"

#include <algorithm>

namespace lexavo {

namespace {

// Stored codes keep the case they were chosen in; a row and a stored code are the same
// language whatever their case, so "EN" stored is the "en" row and is not added twice.
qsizetype indexOfCode(const QStringList &codes, const QString &code) {
    for (qsizetype i = 0; i < codes.size(); ++i) {
        if (codes.at(i).compare(code, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

LanguagePicker::LanguagePicker(QObject *parent)
    : QAbstractListModel(parent) {
    // Without settings the selection stays empty, so reload() would stop at the equality test in
    // setSelected() and leave the list unfilled; the rows are built directly instead.
    rebuildRows();
}

LanguagePicker::LanguagePicker(UserSettings *settings, Mode mode, QObject *parent)
    : QAbstractListModel(parent)
    , m_mode(mode)
    , m_settings(settings) {
    reload();
}

void LanguagePicker::setMode(Mode mode) {
    if (mode == m_mode)
        return;
    // The mode is set first because reload() reads it to pick the setting; a choice not yet
    // confirmed is dropped.
    m_mode = mode;
    emit modeChanged();
    reload();
}

void LanguagePicker::setSettings(UserSettings *settings) {
    if (settings == m_settings)
        return;
    m_settings = settings;
    emit settingsChanged();
    reload();
}

void LanguagePicker::setServedHere(const QStringList &codes) {
    if (codes == m_servedHere)
        return;
    m_servedHere = codes;
    emit servedHereChanged();
    // The order of rows does not depend on this list, so only its role is refreshed. An empty
    // model has no row 0 for the range to start at.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1), {IsServedHereRole});
}

void LanguagePicker::setSearchText(const QString &text) {
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged();
    rebuildRows();
}

QVariantList LanguagePicker::chips() const {
    QVariantList chips;
    for (qsizetype i = 0; i < m_selected.size(); ++i) {
        chips.append(QVariantMap{{QStringLiteral("code"), m_selected.at(i)},
                                 {QStringLiteral("label"), chipLabel(m_selected.at(i))},
                                 {QStringLiteral("isPrimary"), i == 0}});
    }
    return chips;
}

QString LanguagePicker::title() const {
    return m_mode == Mode::Transcription ? tr("Select Transcription Language")
                                         : tr("Select Translation Language");
}

QString LanguagePicker::subtitle() const {
    return m_mode == Mode::Transcription
               ? tr("Choose the primary language — add more for multi-language detection")
               : tr("Choose the language to translate into");
}

// Chosen languages lead only among those that match the search, and they keep the sorted order,
// not the order in which they were chosen.
QList<LanguageOption> LanguagePicker::displayedLanguages() const {
    const QString query = m_searchText.trimmed().toLower();
    QList<LanguageOption> base;
    if (query.isEmpty()) {
        base = allLanguages();
    } else {
        for (const LanguageOption &option : allLanguages()) {
            if (option.name.toLower().contains(query) || option.code.contains(query))
                base.append(option);
        }
        std::stable_sort(base.begin(), base.end(), [&](const auto &a, const auto &b) {
            return matchRank(a, query) < matchRank(b, query);
        });
    }
    if (m_selected.isEmpty())
        return base;
    // Chosen rows lead even when they rank lower, so the user always sees what is chosen.
    std::stable_partition(base.begin(), base.end(),
                          [&](const LanguageOption &option) { return isSelected(option.code); });
    return base;
}

// Lower ranks come first. For the query "en", the code "en" gets 0, while "hy" named "Armenian"
// matches only inside its name and gets 4.
int LanguagePicker::matchRank(const LanguageOption &option, const QString &query) {
    const QString code = option.code.toLower();
    if (code == query)
        return 0;
    if (code.startsWith(query))
        return 1;
    if (option.name.toLower().startsWith(query))
        return 2;
    if (code.contains(query))
        return 3;
    return 4;
}

// A code that lookupLanguage() does not know stands in for its own name, so "xx" becomes "XX  XX".
QString LanguagePicker::chipLabel(const QString &code) {
    const auto option = lookupLanguage(code);
    return code.toUpper() + QStringLiteral("  ") + (option ? option->name : code.toUpper());
}

void LanguagePicker::reload() {
    QStringList selected;
    if (m_settings) {
        if (m_mode == Mode::Translation) {
            selected = {m_settings->translationLanguage().toLower()};
        } else {
            selected = m_settings->transcriptionLanguages();
            // Transcription falls back to Russian when the settings hold no language, so the
            // primary place is filled.
            if (selected.isEmpty())
                selected = {QStringLiteral("ru")};
        }
    }
    setSelected(selected);
}

void LanguagePicker::toggleLanguage(const QString &code) {
    if (m_mode == Mode::Translation) {
        setSelected({code});
        return;
    }
    QStringList selected = m_selected;
    const qsizetype at = indexOfCode(selected, code);
    if (at < 0)
        selected.append(code);
    else if (selected.size() > 1)
        selected.removeAt(at);
    setSelected(selected);
}

void LanguagePicker::makePrimary(const QString &code) {
    // Covers both a code that is not chosen (-1) and one that is already primary (0).
    const qsizetype at = m_selected.indexOf(code);
    if (at <= 0)
        return;
    QStringList selected = m_selected;
    selected.move(at, 0);
    setSelected(selected);
}

// Unlike toggleLanguage(), this may remove the last language, and confirmSelection() then neither
// saves nor dismisses. The code must match in case too, as chips() hands it out.
void LanguagePicker::removeLanguage(const QString &code) {
    QStringList selected = m_selected;
    if (selected.removeOne(code))
        setSelected(selected);
}

void LanguagePicker::confirmSelection() {
    if (m_selected.isEmpty())
        return;
    if (m_settings) {
        if (m_mode == Mode::Translation)
            m_settings->setTranslationLanguage(m_selected.first().toUpper());
        else
            m_settings->setTranscriptionLanguages(m_selected);
    }
    dismissPicker();
}

void LanguagePicker::dismissPicker() {
    emit dismissed();
}

bool LanguagePicker::isSelected(const QString &code) const {
    return indexOfCode(m_selected, code) >= 0;
}

int LanguagePicker::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant LanguagePicker::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const LanguageOption &option = m_rows.at(index.row());
    switch (role) {
    case CodeRole:
        return option.code;
    case NameRole:
    case Qt::DisplayRole:
        return option.name;
    case DisplayCodeRole:
        return option.code.toUpper();
    case IsSelectedRole:
        return isSelected(option.code);
    case IsServedHereRole:
        return indexOfCode(m_servedHere, option.code) >= 0;
    default:
        return {};
    }
}

QHash<int, QByteArray> LanguagePicker::roleNames() const {
    return {{CodeRole, "code"},
            {NameRole, "name"},
            {DisplayCodeRole, "displayCode"},
            {IsSelectedRole, "isSelected"},
            {IsServedHereRole, "isServedHere"}};
}

void LanguagePicker::setSelected(QStringList selected) {
    // Order counts in this comparison, so moving "fr" ahead of "en" through makePrimary() is a
    // change.
    if (selected == m_selected)
        return;
    m_selected = std::move(selected);
    emit selectedChanged();
    rebuildRows();
}

void LanguagePicker::rebuildRows() {
    QList<LanguageOption> rows = displayedLanguages();
    // Only the count is compared, so a search that finds equally many other languages also lands
    // here; naming no roles tells views to reread them all. Zero rows go through the reset, as
    // index(0) would be invalid.
    if (rows.size() == m_rows.size() && !rows.isEmpty()) {
        // A selection change only reorders the same rows: rebinding them in place keeps the
        // list where the user scrolled it, which a reset would not.
        m_rows = std::move(rows);
        emit dataChanged(index(0), index(int(m_rows.size()) - 1));
        return;
    }
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

} // namespace lexavo
