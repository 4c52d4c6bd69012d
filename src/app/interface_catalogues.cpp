#include "interface_catalogues.h"

#include "presentation/settings/interface_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace lexavo {

namespace {

const QString resourceFolder = QStringLiteral(":/i18n");
const QString prefix = QStringLiteral("lexavo_");
const QString suffix = QStringLiteral(".qm");

} // namespace

QStringList InterfaceCatalogues::shipped() {
    QStringList codes;
    const QStringList files =
        QDir(resourceFolder).entryList({prefix + u'*' + suffix}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        codes.append(file.mid(prefix.size(), file.size() - prefix.size() - suffix.size()));
    return codes;
}

InterfaceCatalogues::InterfaceCatalogues(const QString &language)
    : m_language(language) {
    if (language == InterfaceLanguage::source)
        return;
    m_hasApp = m_app.load(prefix + language, resourceFolder, {}, suffix);
    if (m_hasApp)
        QCoreApplication::installTranslator(&m_app);
    // Qt's own names the language's region when it has one (qt_pt_BR), else the language
    // (qt_de); its catalogue pulls in those of the Qt modules (qtbase, qtdeclarative, ...).
    m_hasQt = m_qt.load(QLocale(language), QStringLiteral("qt"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (m_hasQt)
        QCoreApplication::installTranslator(&m_qt);
}

InterfaceCatalogues::~InterfaceCatalogues() {
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_app);
}

} // namespace lexavo
