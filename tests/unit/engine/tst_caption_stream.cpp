#include "caption_stream.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace lexavo::server;

namespace {

// "text|F or -|language|T for translation", one entry per token, to compare batches in a line.
QString describe(const std::optional<QByteArray> &frame) {
    if (!frame)
        return QStringLiteral("(nothing)");
    QStringList parts;
    const QJsonArray tokens =
        QJsonDocument::fromJson(*frame).object().value(QStringLiteral("tokens")).toArray();
    for (const QJsonValue &value : tokens) {
        const QJsonObject t = value.toObject();
        if (t.value(QStringLiteral("speaker")).toInt() != 1)
            return QStringLiteral("speaker is not 1");
        parts.append(QStringLiteral("%1|%2|%3%4")
                         .arg(t.value(QStringLiteral("text")).toString(),
                              t.value(QStringLiteral("is_final")).toBool() ? QStringLiteral("F")
                                                                           : QStringLiteral("-"),
                              t.value(QStringLiteral("language")).toString(),
                              t.contains(QStringLiteral("translation_status"))
                                  ? QStringLiteral("|T")
                                  : QString()));
    }
    return parts.join(QLatin1Char(';'));
}

QStringList words(const char *text) {
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

class TestCaptionStream : public QObject {
    Q_OBJECT

private slots:
    // Steps through one stream: "h:" a hypothesis, "e:" an utterance end, with the words after.
    void followsTheBatchRule_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("batches");
        QTest::newRow("hypotheses, then the sentence final")
            << QStringList{"h:the", "h:the", "h:the weather is", "e:the weather is nice"}
            << QStringList{" The|-|en", "(nothing)", " The|-|en; weather|-|en; is|-|en",
                           " The|F|en; weather|F|en; is|F|en; nice.|F|en"};
        QTest::newRow("first person and a new utterance")
            << QStringList{"e:yes i think i'm right", "h:so"}
            << QStringList{" Yes|F|en; I|F|en; think|F|en; I'm|F|en; right.|F|en", " So|-|en"};
        QTest::newRow("words withdrawn are cleared with an empty token")
            << QStringList{"h:uh", "h:", "e:"} << QStringList{" Uh|-|en", "|-|en", "(nothing)"};
        QTest::newRow("an utterance that ends with nothing clears what was shown")
            << QStringList{"h:uh", "e:"} << QStringList{" Uh|-|en", "|-|en"};
        QTest::newRow("silence says nothing")
            << QStringList{"e:", "h:"} << QStringList{"(nothing)", "(nothing)"};
    }

    void followsTheBatchRule() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, batches);
        CaptionStream stream;
        QStringList out;
        for (const QString &step : steps) {
            const QStringList said = step.mid(2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            out.append(describe(step.startsWith(QLatin1String("h:"))
                                    ? stream.hypothesis(said)
                                    : stream.utteranceEnded(said)));
        }
        QCOMPARE(out, batches);
    }

    void carriesTheTranslationOfTheSameText() {
        CaptionStream stream;
        QStringList asked;
        stream.setTranslation(
            QStringLiteral("es"),
            [&asked](const QString &sentence, bool final) -> std::optional<QString> {
                asked.append(sentence + (final ? "|F" : "|-"));
                if (sentence.startsWith(QLatin1String("Fail")))
                    return std::nullopt;
                return QStringLiteral("Hola  mundo");
            });
        QCOMPARE(describe(stream.hypothesis(words("hello world"))),
                 QStringLiteral(" Hello|-|en; world|-|en; Hola|-|es|T; mundo|-|es|T"));
        QCOMPARE(describe(stream.utteranceEnded(words("hello world"))),
                 QStringLiteral(" Hello|F|en; world.|F|en; Hola|F|es|T; mundo|F|es|T"));
        // Without a translation the English goes out alone.
        QCOMPARE(describe(stream.utteranceEnded(words("fail now"))),
                 QStringLiteral(" Fail|F|en; now.|F|en"));
        QCOMPARE(asked, QStringList({"Hello world|-", "Hello world.|F", "Fail now.|F"}));
    }
};

QTEST_GUILESS_MAIN(TestCaptionStream)
#include "tst_caption_stream.moc"
