// The translation sources in translations/ against what a release needs, and the program
// against them: one row per catalogue.
#include "app/interface_catalogues.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

using namespace lexavo;

namespace {

// How many plural forms Qt's rules give each language; a catalogue of a new language adds its
// count here.
const QHash<QString, int> pluralForms{{"de", 2}, {"es", 2}, {"fr", 2}, {"pt_BR", 2},
                                      {"ru", 3}, {"uk", 3}, {"ja", 1}, {"zh_CN", 1}};

struct Message {
    QString context;
    QString source;
    bool numerus = false;
    QString type;             ///< of the translation: empty when finished
    QStringList translations; ///< one per plural form, else one
};

struct Catalogue {
    QString language;
    QList<Message> messages;
    QString error;
};

Catalogue read(const QString &path) {
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalogue.error = file.errorString();
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"TS") {
            catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            message = Message{
                context, {}, xml.attributes().value(QLatin1String("numerus")) == u"yes", {}, {}};
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"translation") {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (message.numerus) {
                while (xml.readNextStartElement())
                    message.translations.append(xml.readElementText());
            } else {
                message.translations.append(xml.readElementText());
            }
            catalogue.messages.append(message);
        }
    }
    if (xml.hasError())
        catalogue.error =
            QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return catalogue;
}

// The placeholders a text fills in: %1 to %99 (also as %L1) and %n.
QSet<QString> placeholders(const QString &text) {
    static const QRegularExpression pattern(QStringLiteral("%L?([0-9]{1,2}|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found.insert(QLatin1Char('%') + match.captured(1));
    return found;
}

QString sorted(const QSet<QString> &set) {
    QStringList list(set.begin(), set.end());
    list.sort();
    return list.join(QLatin1Char(' '));
}

QStringList problemsOf(const Catalogue &catalogue, int forms) {
    QStringList problems;
    for (const Message &message : catalogue.messages) {
        const QString where = message.context + QStringLiteral(": \"") + message.source + u'"';
        if (message.type == u"obsolete" || message.type == u"vanished") {
            problems.append(where + QStringLiteral(" is no longer in the code"));
            continue;
        }
        if (message.type == u"unfinished") {
            problems.append(where + QStringLiteral(" is unfinished"));
            continue;
        }
        if (message.numerus && message.translations.size() != forms)
            problems.append(where + QStringLiteral(" has %1 plural forms, the language %2")
                                        .arg(message.translations.size())
                                        .arg(forms));
        const QSet<QString> wanted = placeholders(message.source);
        for (const QString &translation : message.translations) {
            if (translation.trimmed().isEmpty()) {
                problems.append(where + QStringLiteral(" has an empty translation"));
            } else if (placeholders(translation) != wanted) {
                problems.append(where + QStringLiteral(" fills in %1, its translation \"%2\" %3")
                                            .arg(sorted(wanted), translation,
                                                 sorted(placeholders(translation))));
            }
        }
    }
    return problems;
}

} // namespace

class TestCatalogues : public QObject {
    Q_OBJECT

    const QDir sources{qEnvironmentVariable("LEXAVO_TRANSLATIONS")};

private slots:
    void initTestCase() {
        QVERIFY2(!sources.entryList({"lexavo_*.ts"}).isEmpty(), qPrintable(sources.path()));
    }

    void catalogues_data() {
        QTest::addColumn<QString>("code");
        for (const QString &file : sources.entryList({"lexavo_*.ts"}, QDir::Files, QDir::Name)) {
            const QString code = file.mid(7, file.size() - 10);
            QTest::newRow(qPrintable(code)) << code;
        }
    }

    // Ready to ship: every message translated and none left over from texts the code no
    // longer has, each translation filling in what its source does, with every plural form
    // of the language.
    void catalogueIsComplete_data() { catalogues_data(); }
    void catalogueIsComplete() {
        QFETCH(QString, code);
        const Catalogue catalogue = read(sources.filePath("lexavo_" + code + ".ts"));
        QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));
        QCOMPARE(QLocale(catalogue.language).language(), QLocale(code).language());
        QVERIFY(!catalogue.messages.isEmpty());
        QVERIFY2(pluralForms.contains(code), "its plural form count is missing here");

        const QStringList problems = problemsOf(catalogue, pluralForms.value(code));
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 of %2 messages:\n  %3")
                                                    .arg(problems.size())
                                                    .arg(catalogue.messages.size())
                                                    .arg(problems.mid(0, 25).join("\n  "))));
    }

    // The program carries each catalogue, finds Qt's own for the language, and translates
    // with what the catalogue says.
    void programCarriesCatalogue_data() { catalogues_data(); }
    void programCarriesCatalogue() {
        QFETCH(QString, code);
        QVERIFY(InterfaceCatalogues::shipped().contains(code));
        const InterfaceCatalogues catalogues(code);
        QVERIFY(catalogues.hasAppCatalogue());
        QVERIFY2(catalogues.hasQtCatalogue(), "qt6-translations-l10n is not installed");

        const Catalogue catalogue = read(sources.filePath("lexavo_" + code + ".ts"));
        for (const Message &message : catalogue.messages) {
            if (message.type.isEmpty() && !message.numerus) {
                QCOMPARE(QCoreApplication::translate(qPrintable(message.context),
                                                     qPrintable(message.source)),
                         message.translations.first());
                return;
            }
        }
        QSKIP("no finished translation in the catalogue yet");
    }

    // The checks themselves, on texts that break them.
    void problemsAreFound_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("numerus");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("translations");
        QTest::addColumn<QString>("problem");
        QTest::newRow("fine") << "%1 of %2" << false << "" << QStringList{"%2 von %1"} << "";
        QTest::newRow("localised number")
            << "%L1 min" << false << "" << QStringList{"%1 Min."} << "";
        QTest::newRow("unfinished")
            << "Save" << false << "unfinished" << QStringList{"Sichern"} << "is unfinished";
        QTest::newRow("vanished") << "Old" << false << "vanished" << QStringList{"Alt"}
                                  << "no longer in the code";
        QTest::newRow("lost %1") << "Kept as %1." << false << "" << QStringList{"Behalten."}
                                 << "fills in %1";
        QTest::newRow("made-up %2")
            << "%1 left" << false << "" << QStringList{"%1 von %2"} << "fills in %1";
        QTest::newRow("empty") << "Save" << false << "" << QStringList{" "} << "empty translation";
        QTest::newRow("one form without %n")
            << "%n files" << true << "" << QStringList{"eine Datei", "%n Dateien"} << "fills in %n";
        QTest::newRow("missing form")
            << "%n files" << true << "" << QStringList{"%n Datei"} << "has 1 plural forms";
    }
    void problemsAreFound() {
        QFETCH(QString, source);
        QFETCH(bool, numerus);
        QFETCH(QString, type);
        QFETCH(QStringList, translations);
        QFETCH(QString, problem);
        const Catalogue catalogue{"de", {Message{"Ctx", source, numerus, type, translations}}, {}};
        const QStringList problems = problemsOf(catalogue, 2);
        if (problem.isEmpty())
            QCOMPARE(problems, QStringList());
        else
            QVERIFY2(problems.size() == 1 && problems.first().contains(problem),
                     qPrintable(problems.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
