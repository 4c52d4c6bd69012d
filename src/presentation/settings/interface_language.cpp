/*
 * Picks a catalogue code from the stored choice and the desktop's languages, and offers the rows
 * of a chooser. The language of the run is resolved once, at construction, and stays fixed; a
 * later choice only goes to the store. The chosen code, the rows and the note are worked out from
 * the store on each read, so the change signal is enough to refresh them.
 */
#include "interface_language.h"

#include "settings_table.h"

#include <QHash>
#include <QLocale>
#include <algorithm>

namespace lexavo {

namespace {

// The catalogue for `wanted`: the one of its language and region, else one of its language
// written in the same script (Simplified Chinese is no answer for a reader of Traditional).
QString catalogueFor(const QLocale &wanted, const QStringList &shipped) {
    QString sameScript;
    for (const QString &code : shipped) {
        const QLocale offered(code);
        if (offered.language() != wanted.language() || offered.script() != wanted.script())
            continue;
        if (offered.territory() == wanted.territory())
            return code;
        // Keeps the first match in shipped order, but goes on looking for the exact region. For
        // pt_PT with only pt_BR shipped, the loop ends and pt_BR is returned.
        if (sameScript.isEmpty())
            sameScript = code;
    }
    return sameScript;
}

} // namespace

InterfaceLanguage::InterfaceLanguage(PreferenceStore &store, QStringList shipped,
                                     QStringList desktop, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_shipped(std::move(shipped))
    , m_desktop(std::move(desktop))
    , m_current(atStart(store, m_desktop, m_shipped)) {}

QString InterfaceLanguage::resolve(const QString &chosen, const QStringList &desktop,
                                   const QStringList &shipped) {
    // An empty choice, or a code without a catalogue, falls through to the desktop's languages.
    if (chosen == source || shipped.contains(chosen))
        return chosen;
    for (const QString &tag : desktop) {
        const QLocale wanted(tag);
        if (wanted.language() == QLocale::English)
            return source;
        // QLocale turns a tag it cannot read into the C locale, which says nothing about the
        // reader's language, so the next tag is tried.
        if (wanted.language() == QLocale::C || wanted.language() == QLocale::AnyLanguage)
            continue;
        // A language without a catalogue passes the turn on: with "fr" then "de" wanted and only
        // "de" shipped, the result is "de".
        if (const QString code = catalogueFor(wanted, shipped); !code.isEmpty())
            return code;
    }
    return source;
}

QString InterfaceLanguage::nativeName(const QString &code) {
    // Qt's own names add the region the locale data is for ("Español de España", "American
    // English"), and Chinese needs its script: the languages there are catalogues for are named
    // here, as their readers name them in a list of languages.
    static const QHash<QString, QString> names{
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("uk"), QStringLiteral("Українська")},
        {QStringLiteral("zh_CN"), QStringLiteral("简体中文")}};
    if (const auto known = names.constFind(code); known != names.cend())
        return *known;
    const QLocale locale(code);
    const QString name = locale.nativeLanguageName();
    // An unknown code yields the C locale; the code itself is then shown, so a row has a title.
    if (name.isEmpty() || locale.language() == QLocale::C)
        return code;
    // Many languages write their own name in lower case; "italiano" is listed as "Italiano".
    return locale.toUpper(name.left(1)) + name.mid(1);
}

QString InterfaceLanguage::atStart(const PreferenceStore &store, const QStringList &desktop,
                                   const QStringList &shipped) {
    return resolve(readText(store, setting::interfaceLanguage), desktop, shipped);
}

QString InterfaceLanguage::title() const {
    return tr("APP LANGUAGE");
}

QVariantList InterfaceLanguage::rows() const {
    const QString stored = chosen();
    // Resolved with an empty choice, so the first row names the desktop's language even while
    // another one is stored.
    const QString desktop = resolve(QString(), m_desktop, m_shipped);
    const auto row = [&stored](const QString &id, const QString &icon, const QString &title) {
        return QVariantMap{{QStringLiteral("id"), id},
                           {QStringLiteral("icon"), icon},
                           {QStringLiteral("title"), title},
                           {QStringLiteral("isSelected"), id == stored}};
    };
    QVariantList list{row(QString(), QStringLiteral("desktopcomputer"),
                          tr("As the system (%1)").arg(nativeName(desktop)))};
    QStringList codes = m_shipped;
    codes.append(source);
    // By name: the Latin alphabet first, then Cyrillic, then the CJK scripts.
    std::sort(codes.begin(), codes.end(),
              [](const QString &a, const QString &b) { return nativeName(a) < nativeName(b); });
    for (const QString &code : codes)
        list.append(row(code, QStringLiteral("globe"), nativeName(code)));
    return list;
}

QString InterfaceLanguage::chosen() const {
    const QString stored = readText(m_store, setting::interfaceLanguage);
    // A stored code that has no catalogue reads as empty. The first row is then the selected one,
    // in line with what resolve does with such a code.
    return stored == source || m_shipped.contains(stored) ? stored : QString();
}

QString InterfaceLanguage::note() const {
    // Compares the languages that result, not the choices: going from the desktop's German to an
    // explicit "de" needs no note.
    if (resolve(chosen(), m_desktop, m_shipped) == m_current)
        return {};
    return tr("The new language is used from the next time Lexavo starts.");
}

void InterfaceLanguage::choose(const QString &id) {
    if (!id.isEmpty() && id != source && !m_shipped.contains(id))
        return;
    writeSettingText(m_store, setting::interfaceLanguage, id);
    // Sent even when the same id is stored again. The current language does not change in this
    // run, so the note may now appear or vanish.
    emit chosenChanged();
}

} // namespace lexavo
