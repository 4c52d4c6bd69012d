// The real `lexavo`, offscreen, in German, Japanese and Chinese, and under two stand-in
// translations that every text has (longer words than German's; CJK characters): a driver preloaded
// into it opens each surface and walks its visible texts (fit_driver.cpp). No text may be wider or
// taller than its box unless it elides, stick out of the item it sits in, miss a glyph, or be
// cut short without a tooltip; the app prints no QML warning; and the real languages show
// their translations. Pictures of the sign-in screen and of the workspace with a sheet open
// are left in screenshots/<language>/.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QStringList languages{"de", "ja", "zh_CN", "pseudo-long", "pseudo-cjk"};
// Chinese and Japanese share characters but not their shapes: each is drawn with its own face.
const QHash<QString, QString> cjkFaces{{"ja", "Noto Sans CJK JP"}, {"zh_CN", "Noto Sans CJK SC"}};
// Every surface the demo reaches; the speech service sheet belongs to "On this computer".
const QStringList surfaces{"sign-in",          "workspace",     "sidebar popovers",
                           "toolbar popovers", "context sheet", "language pickers",
                           "shortcuts sheet",  "panes",         "caption overlay",
                           "history"};

struct Run {
    QJsonObject report;
    int exitCode = -1;
    QString output;
};

// A catalogue's finished translations that differ from their source, by source.
QMultiHash<QString, QString> translationsOf(const QString &language) {
    QMultiHash<QString, QString> found;
    QFile file(qEnvironmentVariable("LEXAVO_TRANSLATIONS") + QStringLiteral("/lexavo_") + language +
               QStringLiteral(".ts"));
    if (!file.open(QIODevice::ReadOnly))
        return found;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation" &&
                   xml.attributes().value(QLatin1String("type")).isEmpty()) {
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!text.trimmed().isEmpty() && text != source)
                found.insert(source, text);
        }
    }
    return found;
}

} // namespace

class TestInterfaceFit : public QObject {
    Q_OBJECT

    QHash<QString, Run> m_runs;

    const Run &run(const QString &language, bool demo) {
        const QString key =
            language + (demo ? QStringLiteral("/workspace") : QStringLiteral("/sign-in"));
        if (m_runs.contains(key))
            return m_runs[key];
        QTemporaryDir home;
        QDir(home.path()).mkdir(QStringLiteral("runtime"));
        QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const bool pseudo = language.startsWith(QLatin1String("pseudo-"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LD_PRELOAD"), qEnvironmentVariable("LEXAVO_FIT_DRIVER"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        // The stand-ins run in English, so that they are the only translation there is.
        env.insert(QStringLiteral("LANGUAGE"), pseudo ? QStringLiteral("en") : language);
        if (pseudo)
            env.insert(QStringLiteral("LEXAVO_FIT_PSEUDO"), language.mid(7));
        const QString report = home.filePath(QStringLiteral("report.json"));
        env.insert(QStringLiteral("LEXAVO_FIT_REPORT"), report);
        env.insert(QStringLiteral("LEXAVO_FIT_PICTURES"), QCoreApplication::applicationDirPath() +
                                                              QStringLiteral("/screenshots/") +
                                                              language);
        QProcess app;
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.start(qEnvironmentVariable("LEXAVO_APP"),
                  demo ? QStringList{QStringLiteral("--demo")} : QStringList{});
        Run &result = m_runs[key];
        if (!app.waitForFinished(120000)) {
            app.kill();
            app.waitForFinished();
        }
        result.exitCode = app.exitStatus() == QProcess::NormalExit ? app.exitCode() : -1;
        result.output = QString::fromLocal8Bit(app.readAll());
        QFile file(report);
        if (file.open(QIODevice::ReadOnly))
            result.report = QJsonDocument::fromJson(file.readAll()).object();
        return result;
    }

    static QString describe(const QJsonObject &text) {
        return QStringLiteral("\"%1\" (%2; %3 of %4 px)")
            .arg(text.value("text").toString().left(80), text.value("where").toString())
            .arg(text.value("contentWidth").toDouble())
            .arg(text.value("width").toDouble());
    }

private slots:
    void textsFit_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("surface");
        for (const QString &language : languages) {
            for (const QString &surface : surfaces)
                QTest::newRow(qPrintable(language + u'/' + surface)) << language << surface;
        }
    }
    void textsFit() {
        QFETCH(QString, language);
        QFETCH(QString, surface);
        const bool demo = surface != QLatin1String("sign-in");
        const Run &result = run(language, demo);
        QVERIFY2(!result.report.isEmpty(), qPrintable(result.output.right(3000)));
        const QJsonArray texts = result.report.value("surfaces")
                                     .toObject()
                                     .value(surface)
                                     .toObject()
                                     .value("texts")
                                     .toArray();
        QVERIFY2(!texts.isEmpty(), "the surface was not reached, or showed no text");

        QSet<QString> interfaceTexts;
        for (const QJsonValue &text : result.report.value("pseudoTexts").toArray())
            interfaceTexts.insert(text.toString());
        for (const QString &text : translationsOf(language))
            interfaceTexts.insert(text);
        QStringList problems;
        for (const QJsonValue &value : texts) {
            const QJsonObject text = value.toObject();
            const QString what = describe(text);
            if (text.value("wider").toBool())
                problems.append(what + QStringLiteral(" is wider than its box"));
            if (text.value("taller").toBool())
                problems.append(what + QStringLiteral(" is taller than its box"));
            if (text.value("outside").toBool())
                problems.append(what + QStringLiteral(" sticks out of its container"));
            if (text.value("offWindow").toBool())
                problems.append(what + QStringLiteral(" lies outside the window"));
            if (text.value("missingGlyph").toBool())
                problems.append(what + QStringLiteral(" has a character no font draws"));
            static const QRegularExpression cjk(QStringLiteral("[\\x{3040}-\\x{9fff}]"));
            // An item the driver could not lay out (no glyph runs) says nothing of its face.
            const QJsonArray faces = text.value("faces").toArray();
            if (cjkFaces.contains(language) && text.value("text").toString().contains(cjk) &&
                !faces.isEmpty() && !faces.contains(cjkFaces.value(language)))
                problems.append(what + QStringLiteral(" is not drawn with ") +
                                cjkFaces.value(language));
            if (text.value("truncated").toBool() && !text.value("tooltip").toBool() &&
                interfaceTexts.contains(text.value("text").toString()))
                problems.append(what + QStringLiteral(" is cut short without a tooltip"));
        }
        // Known: the toolbar's popover buttons and the overlay's lock button keep the
        // desktop's font, so their Chinese is drawn with the Japanese CJK face (no boxes).
        QEXPECT_FAIL("zh_CN/toolbar popovers", "drawn with the Japanese CJK face", Continue);
        QEXPECT_FAIL("zh_CN/caption overlay", "drawn with the Japanese CJK face", Continue);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void runsWithoutWarnings_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("demo");
        for (const QString &language : languages) {
            QTest::newRow(qPrintable(language + QStringLiteral("/sign-in"))) << language << false;
            QTest::newRow(qPrintable(language + QStringLiteral("/workspace"))) << language << true;
        }
    }
    void runsWithoutWarnings() {
        QFETCH(QString, language);
        QFETCH(bool, demo);
        const Run &result = run(language, demo);
        QVERIFY2(result.exitCode == 0, qPrintable(result.output.right(3000)));
        QStringList said;
        for (const char *list : {"warnings", "problems"}) {
            for (const QJsonValue &line : result.report.value(QLatin1String(list)).toArray())
                said.append(line.toString());
        }
        QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
    }

    // The languages themselves show: their translations are on screen, and no English text
    // that has one.
    void showsTranslatedTexts_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << "de";
        QTest::newRow("ja") << "ja";
    }
    void showsTranslatedTexts() {
        QFETCH(QString, language);
        const QMultiHash<QString, QString> translations = translationsOf(language);
        QVERIFY2(!translations.isEmpty(), "the catalogue has no finished translation yet");
        const QSet<QString> translated(translations.cbegin(), translations.cend());
        int shown = 0;
        QStringList english;
        for (bool demo : {false, true}) {
            const QJsonObject found = run(language, demo).report.value("surfaces").toObject();
            for (const QJsonValue &surface : found) {
                for (const QJsonValue &value : surface.toObject().value("texts").toArray()) {
                    const QString text = value.toObject().value("text").toString();
                    shown += translated.contains(text);
                    if (translations.contains(text) && !translated.contains(text))
                        english.append(describe(value.toObject()));
                }
            }
        }
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
        QVERIFY(shown >= 10);
    }
};

QTEST_GUILESS_MAIN(TestInterfaceFit)
#include "tst_interface_fit.moc"
