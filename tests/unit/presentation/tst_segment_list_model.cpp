/*
 * Checks that SegmentListModel turns a whole new list into the few row signals it needs and resets
 * only when the order changes. Each test applies a first list, then attaches signal spies, so only
 * the second apply is counted. Later lists reuse segments of the first, ids included, because
 * fresh ones would look like new rows.
 */
#include "presentation/segment_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace lexavo;

class TestSegmentListModel : public QObject {
    Q_OBJECT

    static TranscriptSegment seg(const QString &text) {
        TranscriptSegment s;
        s.id = QUuid::createUuid();
        s.finalText = text;
        return s;
    }

private slots:
    // The list only loses segments (anywhere) and gains them at the end; rows that did not
    // change must not be touched, so their delegates keep state such as a selection.
    void appliesMinimalChanges() {
        SegmentListModel model;
        // The tester follows the model's signals and turns breaches of the item model rules into
        // test failures.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        SegmentList list{seg("a"), seg("b"), seg("c"), seg("d")};
        model.apply(list);
        QCOMPARE(model.count(), 4);

        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

        // From a, b, c, d to a, c, d, e: "b" leaves row 1, "c" moves up into it and is the one row
        // reported as changed, and "e" is appended.
        SegmentList next{list[0], list[2], list[3], seg("e")};
        next[1].tempText = QStringLiteral(" more"); // "c" changed
        model.apply(next);

        QCOMPARE(reset.count(), 0);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().at(1).toInt(), 1); // "b"
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).value<QModelIndex>().row(), 1);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(model.segments(), next);
        QCOMPARE(model.data(model.index(1), SegmentListModel::TempTextRole).toString(),
                 QStringLiteral(" more"));
    }

    void unexpectedReorderFallsBackToReset() {
        SegmentListModel model;
        const SegmentList list{seg("a"), seg("b")};
        model.apply(list);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        // A swap is neither a loss nor a gain at the end.
        model.apply({list[1], list[0]});
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.segments(), (SegmentList{list[1], list[0]}));
    }
};

QTEST_GUILESS_MAIN(TestSegmentListModel)
#include "tst_segment_list_model.moc"
