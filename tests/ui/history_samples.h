#pragma once

#include "history/history_store.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>

// A few kept sessions to look at: a named meeting with its translation, a lecture, and a
// short call whose words include markup and the word the tests search for.
inline void writeSampleHistory(lexavo::HistoryStore &store) {
    using lexavo::HistoryPane;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    struct Line {
        qint64 speaker;
        const char *text;
        const char *translation;
    };
    const auto write = [&store](const QString &uid, const QDateTime &at, const QString &title,
                                const QList<Line> &lines) {
        lexavo::SessionInfo info;
        info.uid = uid;
        info.startedAt = at;
        info.title = title;
        info.transcriptionLanguages = {QStringLiteral("en")};
        info.translationLanguage = QStringLiteral("es");
        info.audioSource = QStringLiteral("mic");
        info.engine = QStringLiteral("stt-rt-v4");
        store.beginSession(info);
        qint64 ms = 800;
        for (int i = 0; i < lines.size(); ++i) {
            for (bool translation : {false, true}) {
                lexavo::StoredSegment s;
                s.uid = uid + (translation ? "-t" : "-s") + QString::number(i);
                s.pane = translation ? HistoryPane::Translation : HistoryPane::Transcription;
                s.position = i;
                s.speaker = lines[i].speaker;
                s.language = translation ? QStringLiteral("es") : QStringLiteral("en");
                s.text = QString::fromUtf8(translation ? lines[i].translation : lines[i].text);
                s.startMs = ms + (translation ? 400 : 0);
                s.endMs = s.startMs + 2600;
                s.afterPause = i == 3 && !translation;
                store.putSegment(uid, s);
            }
            ms += 3200;
        }
        store.endSession(uid, at.addMSecs(ms + 1000));
    };
    write(QStringLiteral("lecture"), now.addDays(-3).addSecs(-5400), {},
          {{1, "Today we look at how languages change over time.",
            "Hoy vemos cómo cambian las lenguas con el tiempo."},
           {1, "Sound changes are regular, which is what makes reconstruction possible.",
            "Los cambios de sonido son regulares, y eso hace posible la reconstrucción."}});
    write(QStringLiteral("call"), now.addDays(-1).addSecs(-3600), QStringLiteral("Call with Ana"),
          {{2, "Hi Ana, I am sharing my screen now.", "Hola Ana, ahora comparto mi pantalla."},
           {2, "Can you see the <b>slide</b> & the chart?",
            "¿Ves la <b>diapositiva</b> y el gráfico?"},
           {1, "Yes. The needle moved a lot this week.",
            "Sí. La aguja se movió mucho esta semana."}});
    write(QStringLiteral("meeting"), now.addSecs(-7200), QStringLiteral("Quarterly review"),
          {{1, "Good morning everyone, thanks for joining.",
            "Buenos días a todos, gracias por venir."},
           {2, "Let's start with the quarterly numbers.", "Empecemos con las cifras trimestrales."},
           {1, "Revenue grew by twelve percent.", "Los ingresos crecieron un doce por ciento."},
           {2, "That is better than we planned.", "Es mejor de lo que planeamos."},
           {1, "Next, the hiring plan for the café in Zürich.",
            "Después, el plan de contratación para el café de Zúrich."}});
}

// Opens a history on `path` with the samples written, and waits until they are.
inline std::unique_ptr<lexavo::HistoryStore> openSampleHistory(const QString &path) {
    auto store = std::make_unique<lexavo::HistoryStore>(path);
    QSignalSpy ready(store.get(), &lexavo::HistoryStore::ready);
    if (!ready.wait(10000))
        qWarning("the sample history did not open");
    writeSampleHistory(*store);
    bool written = false;
    store->whenWritten([&written] { written = true; });
    if (!QTest::qWaitFor([&written] { return written; }, 10000))
        qWarning("the sample history was not written");
    return store;
}
