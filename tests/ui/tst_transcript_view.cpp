#include "domain/paragraphs.h"
#include "presentation/settings/preference_store.h"
#include "token_builders.h"
#include "views/transcript/segment_text_builder.h"
#include "workspace_harness.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMetaObject>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QWheelEvent>

using namespace lexavo;

namespace {

// The row shown last, or first when the list is sorted newest first.
QQuickItem *newestRow(QObject *list, bool newestFirst = false) {
    QQuickItem *newest = nullptr;
    const auto *content = list->property("contentItem").value<QQuickItem *>();
    for (QQuickItem *row : content->childItems()) {
        if (row->objectName() == QStringLiteral("segmentRow") && row->isVisible() &&
            (!newest || (newestFirst ? row->y() < newest->y() : row->y() > newest->y())))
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

// The i-th word of a monologue: a sentence ends every eighth word.
QString spoken(int i) {
    return QStringLiteral(" word%1").arg(i) + (i % 8 == 7 ? QStringLiteral(".") : QString());
}

// A speaker talking on without a long pause: `words` final words from the `from`-th.
TokenBatch monologue(int from, int words) {
    TokenBatch batch;
    for (int i = from; i < from + words; ++i)
        batch.append(tok(spoken(i), true, 1));
    return batch;
}

// Where a row is on screen: its top in the list's own coordinates.
qreal shownAt(QQuickItem *row, QQuickItem *list) {
    return row->mapToItem(list, QPointF(0, 0)).y();
}

// Every place the list scrolls to, in order, and where its top was at that moment.
class ScrollTrace : public QObject {
    Q_OBJECT
public:
    explicit ScrollTrace(QQuickItem *list)
        : m_list(list) {
        const QMetaObject *view = list->metaObject();
        connect(list, view->property(view->indexOfProperty("contentY")).notifySignal(), this,
                metaObject()->method(metaObject()->indexOfSlot("record()")));
    }
    /// The first step towards the top, or an empty text.
    QString stepBack() const {
        for (qsizetype i = 1; i < m_ys.size(); ++i)
            if (m_ys[i] < m_ys[i - 1] - 0.5)
                return QStringLiteral("%1 -> %2").arg(m_ys[i - 1]).arg(m_ys[i]);
        return {};
    }
    /// The first place below the top, or an empty text.
    QString leftTheTop() const {
        for (qsizetype i = 0; i < m_ys.size(); ++i)
            if (m_ys[i] > m_tops[i] + 0.5)
                return QStringLiteral("%1 below %2").arg(m_ys[i]).arg(m_tops[i]);
        return {};
    }

private slots:
    void record() {
        m_ys << m_list->property("contentY").toReal();
        m_tops << m_list->property("originY").toReal() - m_list->property("topMargin").toReal();
    }

private:
    QQuickItem *m_list;
    QList<qreal> m_ys, m_tops;
};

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
    void initTestCase() {
        Timing timing = Timing{}.scaledDown(20);
        timing.demoStep = std::chrono::hours(1); // a session here shows only the test's words
        WorkspaceHarness::prepare(&m_store, timing);
    }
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

    // A reader at the newest end of a pane (its bottom, or its top when sorted newest first)
    // sees the words arrive in the newest row and settle after Stop, without the list stepping
    // back, though the pane shrinks at Stop; a reader who scrolled away stays where they are.
    void theNewestWordsStayInViewForAReaderThere_data() {
        QTest::addColumn<bool>("newestFirst");
        QTest::newRow("newest last") << false;
        QTest::newRow("newest first") << true;
    }
    void theNewestWordsStayInViewForAReaderThere() {
        QFETCH(bool, newestFirst);
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        QVERIFY(QTest::qWaitForWindowExposed(ws.window()));
        TranscriptionViewModel *vm = ws.viewModel();
        vm->settings()->setSortNewestFirst(newestFirst);
        for (int i = 0; i < 30; ++i)
            vm->ingestTokens({tok(QStringLiteral(" Line %1.").arg(i), true, i % 2 + 1)});
        auto *list = ws.find<QQuickItem>(QStringLiteral("transcriptionList"));
        // The newest row ends with these words, and its end is in view.
        auto shows = [&](const QString &words) {
            QQuickItem *paragraph = paragraphOf(newestRow(list, newestFirst));
            if (!paragraph || !documentOf(paragraph)->toPlainText().endsWith(words))
                return false;
            if (newestFirst)
                return list->property("atYBeginning").toBool();
            const qreal end = paragraph->mapToItem(list, QPointF(0, paragraph->height())).y();
            return end > 0 && end <= list->height();
        };
        QTRY_VERIFY(shows(QStringLiteral("Line 29.")));

        const qreal idleHeight = list->height();
        vm->startRecording();
        QTRY_VERIFY(list->height() > idleHeight + 40); // the bottom toolbar made room
        ScrollTrace trace(list);
        int words = 0;
        for (; words < 120; words += 6) {
            vm->ingestTokens(monologue(words, 6) << tok(QStringLiteral(" and"), false, 1));
            QTRY_VERIFY2(shows(spoken(words + 5) + QStringLiteral(" and")),
                         qPrintable(spoken(words)));
        }
        if (newestFirst)
            QVERIFY2(trace.leftTheTop().isEmpty(), qPrintable(trace.leftTheTop()));
        else
            QVERIFY2(trace.stepBack().isEmpty(), qPrintable(trace.stepBack()));

        // At Stop the pane gives the toolbar its room back while the pending words settle,
        // a line longer.
        vm->stopRecording();
        vm->ingestTokens(monologue(words, 14));
        words += 14;
        QTRY_COMPARE(list->height(), idleHeight);
        QTRY_VERIFY(shows(spoken(words - 1)));

        // A reader who scrolled away with the wheel keeps their place.
        const char *farEnd = newestFirst ? "atYEnd" : "atYBeginning";
        for (int turns = 0; turns < 40 && !list->property(farEnd).toBool(); ++turns) {
            const QPointF at = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
            QWheelEvent wheel(at, ws.window()->mapToGlobal(at), {}, {0, newestFirst ? -360 : 360},
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            wheel.setTimestamp(ulong(QDateTime::currentMSecsSinceEpoch()));
            QGuiApplication::sendEvent(ws.window(), &wheel);
            QTRY_VERIFY(!list->property("moving").toBool());
        }
        QVERIFY(list->property(farEnd).toBool());
        QQuickItem *marker = nullptr; // a row in the middle of the view
        const auto *content = list->property("contentItem").value<QQuickItem *>();
        for (QQuickItem *row : content->childItems())
            if (row->objectName() == QStringLiteral("segmentRow") &&
                qAbs(shownAt(row, list) - list->height() / 2) < 60)
                marker = row;
        QVERIFY(marker);
        const qreal markerAt = shownAt(marker, list);
        vm->ingestTokens(monologue(words, 30));
        QTRY_VERIFY(documentOf(paragraphOf(newestRow(list, newestFirst)))
                        ->toPlainText()
                        .endsWith(spoken(words + 29)));
        QTest::qWait(300); // room for a scroll that should not happen
        QCOMPARE(shownAt(marker, list), markerAt);
    }
};

QTEST_MAIN(TstTranscriptView)
#include "tst_transcript_view.moc"
