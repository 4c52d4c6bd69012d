/*
 * Exercises the builder that writes one transcript paragraph into a text document: a speaker
 * label, then final text, then pending text, each with its own format. A paragraph value goes in,
 * and the tests read the result back as plain text, as formatted runs and as blocks. The static
 * build writes a whole document, while update belongs to a builder object that remembers its last
 * paragraph and must stay with the same document. The last test ties the two together, since a
 * series of updates has to end in what a fresh build gives.
 */
#include "domain/paragraphs.h"
#include "views/plex_fonts.h"
#include "views/theme.h"
#include "views/transcript/segment_text_builder.h"

#include <QGuiApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using lexavo::SegmentParagraph;
using lexavo::SegmentTextBuilder;

namespace {

// One run of text in a single character format, as the document stores it.
struct Piece {
    QString text;
    QTextCharFormat format;
};

// Reads the first block alone, so it suits short paragraphs that stay in one block. Neighbouring
// text with equal formats shares one fragment, which makes the number of pieces the number of
// format changes plus one.
QList<Piece> pieces(const QTextDocument &document) {
    QList<Piece> out;
    for (auto it = document.begin().begin(); !it.atEnd(); ++it)
        out.append({it.fragment().text(), it.fragment().charFormat()});
    return out;
}

// Dark text and grey pending text on no particular ground: the last colour stays invalid, and the
// speaker label is then expected in its plain palette colour.
SegmentParagraph paragraph(qint64 speaker, const QString &finalText, const QString &tempText,
                           double fontSize = 16) {
    return {
        speaker, finalText, tempText, fontSize, QColor(0x0F, 0x14, 0x1A), QColor(0x6B, 0x72, 0x80),
        QColor()};
}

} // namespace

class TstSegmentText : public QObject {
    Q_OBJECT
private slots:
    // The returned list has to be empty before the tests run, as they read font sizes and weights
    // back from the formats.
    void initTestCase() { QVERIFY(lexavo::registerPlexFonts().isEmpty()); }

    // The green of speaker 2 is too light to read on white: its label darkens until it reads.
    void speakerLabelReadsOnItsGround() {
        QTextDocument doc;
        SegmentParagraph p = paragraph(2, QStringLiteral(" Hello"), {});
        p.ground = Qt::white;
        SegmentTextBuilder::build(doc, p);
        const QColor label = pieces(doc).at(0).format.foreground().color();
        // Shows that the palette colour really was changed. Without this, a palette that already
        // reads on white would pass the ratio check below and prove nothing about darkening.
        QVERIFY(label != lexavo::Theme::speakerColor(2));
        QVERIFY(lexavo::Theme::contrastRatio(label, Qt::white) >= 4.5);
    }

    void finalAndNonFinalText() {
        QTextDocument doc;
        SegmentTextBuilder::build(doc,
                                  paragraph(3, QStringLiteral(" Hello"), QStringLiteral(" world")));
        // The opening text drops its leading space; the non-final text keeps its own.
        QCOMPARE(doc.toPlainText(), QStringLiteral("S3  Hello world"));
        const QList<Piece> p = pieces(doc);
        QCOMPARE(p.size(), 3); // label | "Hello" | " world"
        QCOMPARE(p[0].text, QStringLiteral("S3  "));
        QCOMPARE(p[0].format.foreground().color(), lexavo::Theme::speakerColor(3));
        QCOMPARE(p[0].format.font().pixelSize(), 12);
        QCOMPARE(p[0].format.font().weight(), QFont::DemiBold);
        QCOMPARE(p[1].text, QStringLiteral("Hello"));
        QVERIFY(!p[1].format.font().italic());
        QCOMPARE(p[1].format.foreground().color(), QColor(0x0F, 0x14, 0x1A));
        QCOMPARE(p[2].text, QStringLiteral(" world"));
        QVERIFY(p[2].format.font().italic());
        QCOMPARE(p[2].format.foreground().color(), QColor(0x6B, 0x72, 0x80));
        // Pending text differs from final text in slant and colour but keeps the paragraph's size
        // of 16. Only the label has a size of its own.
        QCOMPARE(p[2].format.font().pixelSize(), 16);

        const QTextBlockFormat block = doc.begin().blockFormat();
        // With this type the height is a distance added between lines, so 2.0 means two extra
        // pixels and not double spacing. The block reports its type as an int, hence the cast.
        QCOMPARE(block.lineHeightType(), int(QTextBlockFormat::LineDistanceHeight));
        QCOMPARE(block.lineHeight(), 2.0);
    }

    // The last column is the plain text of the whole document, label and its two trailing spaces
    // included.
    void shapes_data() {
        QTest::addColumn<qint64>("speaker");
        QTest::addColumn<QString>("finalText");
        QTest::addColumn<QString>("tempText");
        QTest::addColumn<QString>("plain");
        QTest::newRow("speaker 12") << qint64(12) << "Hi"
                                    << ""
                                    << "S12  Hi";
        // With no final text the pending text opens the paragraph, so it is the one to lose its
        // leading space: "S1  " and " maybe" give "S1  maybe".
        QTest::newRow("only non-final, no inserted space") << qint64(1) << ""
                                                           << " maybe"
                                                           << "S1  maybe";
        QTest::newRow("both empty: label only") << qint64(2) << ""
                                                << ""
                                                << "S2  ";
        // Tags and entities have to come out letter for letter in both parts. Inserting them as
        // HTML would swallow the tags and turn &amp; into a single sign.
        QTest::newRow("markup stays text") << qint64(1) << "<b>bold</b> &amp; <i>x"
                                           << " <br/>&lt;"
                                           << "S1  <b>bold</b> &amp; <i>x <br/>&lt;";
        QTest::newRow("negative speaker") << qint64(-1) << "x"
                                          << ""
                                          << "S-1  x";
        // Tokens bring their own leading space, a fold may leave one at the end: one shows.
        QTest::newRow("folded space, then a token") << qint64(1) << "Hello  world"
                                                    << ""
                                                    << "S1  Hello world";
        QTest::newRow("folded space, then pending") << qint64(1) << "Hello "
                                                    << " so"
                                                    << "S1  Hello so";
        QTest::newRow("pending without its space") << qint64(1) << " Hello"
                                                   << "so"
                                                   << "S1  Hello so";
        QTest::newRow("line breaks read as spaces") << qint64(1) << "Hello\n\nworld"
                                                    << ""
                                                    << "S1  Hello world";
    }
    void shapes() {
        QFETCH(qint64, speaker);
        QFETCH(QString, finalText);
        QFETCH(QString, tempText);
        QFETCH(QString, plain);
        QTextDocument doc;
        SegmentTextBuilder::build(doc, paragraph(speaker, finalText, tempText));
        QCOMPARE(doc.toPlainText(), plain);
        // A line break in the input must not start a new block, which the plain text alone would
        // show less directly.
        QCOMPARE(doc.blockCount(), 1);
    }

    void labelKeepsItsSizeWhenTheTextGrows() {
        QTextDocument doc;
        SegmentTextBuilder::build(doc, paragraph(12, QStringLiteral("Hi"), {}, 22));
        const QList<Piece> p = pieces(doc);
        QCOMPARE(p[0].format.font().pixelSize(), 12);
        QCOMPARE(p[1].format.font().pixelSize(), 22);
    }

    void updateSkipsAnEqualParagraph() {
        QTextDocument doc;
        SegmentTextBuilder builder;
        QVERIFY(builder.update(doc, paragraph(1, QStringLiteral("Hello"), {})));
        // The revision counts edits to the document, so an equal number afterwards shows that the
        // skipped update did not touch it, not even to write the same text again.
        const int revision = doc.revision();
        QVERIFY(!builder.update(doc, paragraph(1, QStringLiteral("Hello"), {})));
        QCOMPARE(doc.revision(), revision);
        // A colour change is a change too: the scheme switched.
        SegmentParagraph dark = paragraph(1, QStringLiteral("Hello"), {});
        dark.primary = QColor(0xE8, 0xEC, 0xF1);
        QVERIFY(builder.update(doc, dark));
        QVERIFY(builder.update(doc, paragraph(1, QStringLiteral("Hello"), QStringLiteral(" x"))));
        // Someone else's edit is noticed: the next update starts again.
        QTextCursor(&doc).insertText(QStringLiteral("!"));
        // The paragraph equals the previous one, so only the state of the document can reveal the
        // change. A new cursor stands at position 0, which put the "!" before the label, and the
        // rewritten text must be free of it.
        QVERIFY(builder.update(doc, paragraph(1, QStringLiteral("Hello"), QStringLiteral(" x"))));
        QCOMPARE(doc.toPlainText(), QStringLiteral("S1  Hello x"));
    }

    // Editing only from the first difference on must leave what a fresh build makes, through
    // text that grows into paragraphs, pending text that comes and goes, and a replaced text.
    void editsMatchAFreshBuild() {
        QString sentences;
        for (int i = 0; i < 30; ++i)
            sentences += QStringLiteral(" Sentence number %1 goes on for a while.").arg(i);
        // The cuts fall inside sentences on purpose. The first five sentences have 39 characters
        // each, 195 together, so left(200) ends in " Sent" and the next step has to continue in
        // the middle of a word.
        const QList<std::pair<QString, QString>> steps = {
            {{}, QStringLiteral(" Sentence")},
            {sentences.left(200), QStringLiteral(" and")},
            {sentences.left(700), {}},
            {sentences.left(700) + QStringLiteral("  "), QStringLiteral("pending")},
            {sentences, QStringLiteral(" more?")},
            {sentences + QStringLiteral(" Next"), {}},
            {sentences.left(300), QStringLiteral(" x")}, // not a continuation
            {QStringLiteral("Short."), {}},
        };
        QTextDocument edited;
        SegmentTextBuilder builder;
        for (const auto &[finalText, tempText] : steps) {
            builder.update(edited, paragraph(2, finalText, tempText));
            QTextDocument fresh;
            SegmentTextBuilder::build(fresh, paragraph(2, finalText, tempText));
            QCOMPARE(edited.toPlainText(), fresh.toPlainText());
            QCOMPARE(edited.blockCount(), fresh.blockCount());
            // Walking the edited blocks covers the fresh ones too, because the block counts were
            // compared just before and a mismatch has already ended the test.
            for (QTextBlock a = edited.begin(), b = fresh.begin(); a.isValid();
                 a = a.next(), b = b.next()) {
                QCOMPARE(a.blockFormat(), b.blockFormat());
                for (auto fa = a.begin(), fb = b.begin(); !fa.atEnd(); ++fa, ++fb) {
                    QCOMPARE(fa.fragment().text(), fb.fragment().text());
                    QCOMPARE(fa.fragment().charFormat(), fb.fragment().charFormat());
                }
            }
        }
        // Checks the sample itself: a position after 0 means the text does have a paragraph break,
        // so the steps above really reached documents of several paragraphs.
        QVERIFY(lexavo::paragraphs::next(sentences, 0) > 0);
    }
};

// Fonts need a GUI application object, which this macro creates before it runs the tests.
QTEST_MAIN(TstSegmentText)
#include "tst_segment_text.moc"
