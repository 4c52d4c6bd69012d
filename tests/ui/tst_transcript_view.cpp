#include "domain/paragraphs.h"
#include "presentation/settings/preference_store.h"
#include "token_builders.h"
#include "views/transcript/segment_text_builder.h"
#include "workspace_harness.h"

#include <QFontMetricsF>
#include <QMetaObject>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace lexavo;

namespace {

QQuickItem *newestRow(QObject *list) {
    QQuickItem *newest = nullptr;
    const auto *content = list->property("contentItem").value<QQuickItem *>();
    for (QQuickItem *row : content->childItems()) {
        if (row->objectName() == QStringLiteral("segmentRow") && row->isVisible() &&
            (!newest || row->y() > newest->y()))
            newest = row;
    }
    return newest;
}

QQuickItem *paragraphOf(QQuickItem *row) {
    return row ? row->findChild<QQuickItem *>(QStringLiteral("paragraph")) : nullptr;
}

QTextDocument *documentOf(QQuickItem *paragraph) {
    return paragraph->property("textDocument").value<QQuickTextDocument *>()->textDocument();
}

// A speaker talking on without a long pause: `words` words, a sentence every eighth word.
TokenBatch monologue(int from, int words) {
    TokenBatch batch;
    for (int i = from; i < from + words; ++i) {
        QString word = QStringLiteral(" word%1").arg(i);
        if (i % 8 == 7)
            word += u'.';
        batch.append(tok(word, true, 1));
    }
    return batch;
}

// The widest gap between two words on the same line, in multiples of a plain space.
double widestGap(QQuickItem *paragraph) {
    const QString text = documentOf(paragraph)->toPlainText();
    const double space = QFontMetricsF(paragraph->property("font").value<QFont>())
                             .horizontalAdvance(QLatin1Char(' '));
    double widest = 0;
    for (int i = 5; i + 1 < text.size(); ++i) { // past the speaker label
        if (text[i] != u' ')
            continue;
        QRectF at, next;
        QMetaObject::invokeMethod(paragraph, "positionToRectangle", Q_RETURN_ARG(QRectF, at),
                                  Q_ARG(int, i));
        QMetaObject::invokeMethod(paragraph, "positionToRectangle", Q_RETURN_ARG(QRectF, next),
                                  Q_ARG(int, i + 1));
        if (qFuzzyCompare(at.y(), next.y()))
            widest = qMax(widest, (next.x() - at.x()) / space);
    }
    return widest;
}

} // namespace

class TstTranscriptView : public QObject {
    Q_OBJECT
    MemoryPreferenceStore m_store;

private slots:
    void initTestCase() { WorkspaceHarness::prepare(&m_store, Timing{}.scaledDown(20)); }
    void init() { m_store = MemoryPreferenceStore(); }

    // A monologue is one segment, shown as paragraphs ending at sentence ends; words added
    // to it change only its last paragraph, and nothing of the replaced text is kept.
    void aLongSegmentGrowsAtItsEndOnly() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        QVERIFY(QTest::qWaitForWindowExposed(ws.window()));
        TranscriptionViewModel *vm = ws.viewModel();
        QObject *list = ws.find(QStringLiteral("transcriptionList"));
        int words = 0;
        for (; words < 400; words += 4)
            vm->ingestTokens(monologue(words, 4) << tok(QStringLiteral(" and"), false, 1));
        QTRY_VERIFY(paragraphOf(newestRow(list)) != nullptr);
        QCOMPARE(vm->transcriptionSegments().size(), 1);
        QTextDocument *doc = documentOf(paragraphOf(newestRow(list)));
        QTRY_VERIFY(doc->toPlainText().endsWith(QStringLiteral("word399. and")));
        QVERIFY(doc->blockCount() > 5);
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            QVERIFY2(b.text().size() < paragraphs::length + 80, qPrintable(b.text()));
            QVERIFY(!b.text().startsWith(u' '));
        }
        QCOMPARE(doc->availableUndoSteps(), 0);

        const int lastStart = doc->lastBlock().position();
        int changedFrom = -1;
        connect(doc, &QTextDocument::contentsChange, this, [&](int from, int, int) {
            changedFrom = changedFrom < 0 ? from : qMin(changedFrom, from);
        });
        vm->ingestTokens(monologue(words, 2));
        QTRY_VERIFY(changedFrom >= 0);
        QVERIFY2(changedFrom >= lastStart, qPrintable(QString::number(changedFrom)));
        QVERIFY(doc->toPlainText().endsWith(QStringLiteral("word400 word401")));
    }

    // Narrow panes leave their lines ragged instead of spreading a few words across them;
    // wide ones justify.
    void onlyAWideColumnIsJustified_data() {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("justified");
        QTest::newRow("narrow") << 720 << false;
        QTest::newRow("wide") << 1600 << true;
    }
    void onlyAWideColumnIsJustified() {
        QFETCH(int, windowWidth);
        QFETCH(bool, justified);
        WorkspaceHarness ws(QSize(windowWidth, 800));
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        QVERIFY(QTest::qWaitForWindowExposed(ws.window()));
        ws.viewModel()->ingestTokens(
            {tok(QStringLiteral("Incomprehensibilities notwithstanding, counterrevolutionaries "
                                "and internationalisation overwhelmed the uncharacteristically "
                                "straightforward representatives of telecommunications."),
                 true, 1)});
        QObject *list = ws.find(QStringLiteral("transcriptionList"));
        QTRY_VERIFY(paragraphOf(newestRow(list)) != nullptr);
        QQuickItem *paragraph = paragraphOf(newestRow(list));
        QTRY_VERIFY(paragraph->height() > 60); // wrapped over several lines
        QCOMPARE(SegmentTextBuilder::justifies(paragraph->width(), 16), justified);
        QCOMPARE(paragraph->property("horizontalAlignment").toInt() == Qt::AlignJustify, justified);
        if (!justified)
            QVERIFY2(widestGap(paragraph) < 1.5, qPrintable(QString::number(widestGap(paragraph))));
    }
};

QTEST_MAIN(TstTranscriptView)
#include "tst_transcript_view.moc"
