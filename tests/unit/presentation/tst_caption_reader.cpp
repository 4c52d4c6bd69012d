#include "presentation/caption_reader.h"
#include "presentation/segment_list_model.h"

#include <QSignalSpy>
#include <QTest>

using namespace lexavo;

namespace {

// Segment n always has the same id, so a later state continues an earlier one.
TranscriptSegment seg(int n, qint64 speaker, const QString &finalText, const QString &temp = {}) {
    static QList<QUuid> ids;
    while (ids.size() <= n)
        ids.append(QUuid::createUuid());
    TranscriptSegment s;
    s.id = ids.at(n);
    s.speaker = speaker;
    s.finalText = finalText;
    s.tempText = temp;
    return s;
}

struct Edit {
    int position;
    QString removed;
    QString inserted;
    bool operator==(const Edit &) const = default;
};

QList<Edit> editsFrom(const QSignalSpy &spy) {
    QList<Edit> edits;
    for (const QList<QVariant> &args : spy)
        edits.append({args.at(0).toInt(), args.at(1).toString(), args.at(2).toString()});
    return edits;
}

SegmentList manySegments(int count) {
    SegmentList list;
    for (int i = 0; i < count; ++i)
        list.append(seg(100 + i, 1, QStringLiteral("w%1").arg(i)));
    return list;
}

QString linesOf(const SegmentList &list) {
    QString text;
    for (const TranscriptSegment &s : list)
        text += CaptionReader::line(s) + u'\n';
    return text;
}

} // namespace

Q_DECLARE_METATYPE(QList<Edit>)

class TestCaptionReader : public QObject {
    Q_OBJECT

private slots:
    // From one state of a pane to the next: the text a reader reads afterwards and the edits
    // it is told of. Words still being recognised never reach either.
    void followsThePane_data() {
        QTest::addColumn<SegmentList>("before");
        QTest::addColumn<SegmentList>("after");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<Edit>>("edits");

        const SegmentList hello{seg(0, 1, "Hello")};
        const QString helloText = QStringLiteral("Speaker 1: Hello\n");
        QTest::newRow("settled words join their segment")
            << hello << SegmentList{seg(0, 1, "Hello world")}
            << QStringLiteral("Speaker 1: Hello world\n")
            << QList<Edit>{{16, {}, QStringLiteral(" world")}};
        QTest::newRow("a new speaker starts a line")
            << hello << SegmentList{seg(0, 1, "Hello"), seg(1, 2, "Hi there")}
            << helloText + QStringLiteral("Speaker 2: Hi there\n")
            << QList<Edit>{{17, {}, QStringLiteral("Speaker 2: Hi there\n")}};
        QTest::newRow("words still being recognised are not read")
            << hello << SegmentList{seg(0, 1, "Hello", " wor"), seg(1, 2, {}, "maybe")} << helloText
            << QList<Edit>{};
        QTest::newRow("a corrected word replaces only itself")
            << SegmentList{seg(0, 1, "I scream")} << SegmentList{seg(0, 1, "Ice cream")}
            << QStringLiteral("Speaker 1: Ice cream\n")
            << QList<Edit>{{12, QStringLiteral(" s"), QStringLiteral("ce ")}};
        QTest::newRow("clearing the pane empties the text")
            << hello << SegmentList{} << QString() << QList<Edit>{{0, helloText, {}}};

        // A full text drops its older half from the front on its own, then the new line
        // arrives as an insertion at the end.
        const int full = 2 * CaptionReader::keptSegments;
        const SegmentList before = manySegments(full);
        const SegmentList after = manySegments(full + 1);
        const SegmentList dropped = before.mid(0, full + 1 - CaptionReader::keptSegments);
        const SegmentList kept = after.mid(full + 1 - CaptionReader::keptSegments);
        const QString keptBefore = linesOf(before.mid(dropped.size()));
        QTest::newRow("a full text drops its older half first")
            << before << after << linesOf(kept)
            << QList<Edit>{{0, linesOf(dropped), {}},
                           {int(keptBefore.size()), {}, linesOf(after.mid(full))}};
    }
    void followsThePane() {
        QFETCH(SegmentList, before);
        QFETCH(SegmentList, after);
        QFETCH(QString, text);
        QFETCH(QList<Edit>, edits);

        SegmentListModel model;
        model.apply(before);
        CaptionReader reader;
        reader.setInterval(5);
        reader.setSegments(&model);
        QCOMPARE(reader.text(), linesOf(before));
        QTest::qWait(20); // past the interval of the first publication

        QSignalSpy edited(&reader, &CaptionReader::edited);
        model.apply(after);
        QTRY_COMPARE(reader.text(), text);
        QTest::qWait(20); // nothing more follows
        QCOMPARE(editsFrom(edited), edits);
    }

    // Each edit, applied to the text before it, gives the text after it.
    void editsRebuildTheText() {
        SegmentListModel model;
        CaptionReader reader;
        reader.setInterval(0);
        reader.setSegments(&model);
        QString mirror;
        connect(&reader, &CaptionReader::edited, this,
                [&](int position, const QString &removed, const QString &inserted) {
                    QCOMPARE(mirror.mid(position, removed.size()), removed);
                    mirror.replace(position, removed.size(), inserted);
                });
        SegmentList list;
        for (int i = 0; i < 3 * CaptionReader::keptSegments; ++i) {
            list.append(seg(200 + i, 1 + i % 3, QStringLiteral("first")));
            model.apply(list);
            QTest::qWait(1);
            list.last().finalText += QStringLiteral(" second");
            model.apply(list);
            QTest::qWait(1);
        }
        QTRY_COMPARE(mirror, reader.text());
        QVERIFY(reader.text().count(u'\n') <= 2 * CaptionReader::keptSegments);
    }

    // A burst of words is told at once for its first change and then as one batch when the
    // interval ends, never once per word.
    void burstsAreBatched() {
        SegmentListModel model;
        CaptionReader reader;
        reader.setInterval(200);
        reader.setSegments(&model);
        QSignalSpy edited(&reader, &CaptionReader::edited);
        SegmentList list{seg(300, 1, "one")};
        model.apply(list);
        QCOMPARE(edited.count(), 1);
        for (int word = 0; word < 20; ++word) {
            list.last().finalText += QStringLiteral(" more");
            model.apply(list);
            list.last().tempText = QStringLiteral(" guess%1").arg(word);
            model.apply(list);
        }
        QCOMPARE(edited.count(), 1);
        QTRY_COMPARE(reader.text(), CaptionReader::line(list.last()) + u'\n');
        QCOMPARE(edited.count(), 2);
    }
};

QTEST_MAIN(TestCaptionReader)
#include "tst_caption_reader.moc"
