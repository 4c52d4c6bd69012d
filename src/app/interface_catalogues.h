#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace lexavo {

/// The interface's translations for one language, installed into the running application for
/// as long as this object lives: the app's own catalogue, compiled into the program, and Qt's,
/// for the texts of Qt's own dialogs and messages (from the system's Qt translations).
class InterfaceCatalogues {
public:
    /// The codes of the catalogues compiled into the program ("de", "pt_BR"), sorted.
    static QStringList shipped();

    /// Installs the catalogues of `language`; English, the language of the texts, needs none.
    explicit InterfaceCatalogues(const QString &language);
    ~InterfaceCatalogues();
    InterfaceCatalogues(const InterfaceCatalogues &) = delete;
    InterfaceCatalogues &operator=(const InterfaceCatalogues &) = delete;

    QString language() const { return m_language; }
    /// Whether the app's own catalogue of `language` was loaded.
    bool hasAppCatalogue() const { return m_hasApp; }
    /// Whether Qt's catalogue was found; the system may lack it (qt6-translations-l10n).
    bool hasQtCatalogue() const { return m_hasQt; }

private:
    QString m_language;
    QTranslator m_app;
    QTranslator m_qt;
    bool m_hasApp = false;
    bool m_hasQt = false;
};

} // namespace lexavo
