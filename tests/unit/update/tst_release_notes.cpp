// Release notes from the update feed shown as rich text: only a safe subset survives.
#include "backend/update/release_notes.h"

#include <QTest>

using namespace lexavo;

// Feeds HTML snippets to the release notes filter and compares the returned markup with the exact
// text expected. The table slot supplies pairs of input and output covering tags, links, entities
// and broken markup, and its partner runs once per pair. A separate test builds a very deeply
// nested input and checks counts of tags instead of the full text.
class TestReleaseNotes : public QObject {
    Q_OBJECT
private slots:
    void onlyTheSafeSubsetSurvives_data() {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("formatting kept")
            << "<h2>New</h2><ul><li><b>Faster</b> captions</li><li><em>Fewer</em> drops</li></ul>"
            << "<h2>New</h2><ul><li><b>Faster</b> captions</li><li><em>Fewer</em> drops</li></ul>";
        QTest::newRow("attributes dropped")
            << "<p class=\"x\" style=\"background:url(https://t.example/p.png)\" "
               "onclick=\"f()\">Hi</p>"
            << "<p>Hi</p>";
        // Unlike unknown tags, whose text stays, these take their content with them.
        QTest::newRow("script and style with their content")
            << "<p>a</p><script>alert(1)</script><style>p{color:red}</style><p>b</p>"
            << "<p>a</p><p>b</p>";
        QTest::newRow("images and frames load nothing")
            << "<p>x<img src=\"https://t.example/p.png\"><iframe src=\"https://e.x\">y</iframe></p>"
            << "<p>x</p>";
        // The single quotes come back as double quotes, and the &amp; in the address is not
        // escaped a second time.
        QTest::newRow("https link kept")
            << "<a href='https://lexavo.example/notes?a=1&amp;b=2'>notes</a>"
            << "<a href=\"https://lexavo.example/notes?a=1&amp;b=2\">notes</a>";
        QTest::newRow("other links lose the address only")
            << "<a href=\"javascript:alert(1)\">x</a> <a href=\"http://e.x\">y</a> <a>z</a>"
            << "x y z";
        QTest::newRow("unknown tags dropped, their text kept") << "<div><span>kept</span></div>"
                                                               << "kept";
        // The comment goes as a whole, including the tags in it, and leaves no space between a and
        // b.
        QTest::newRow("comments dropped") << "<p>a<!-- <script>x</script> -->b</p>"
                                          << "<p>ab</p>";
        // Missing closing tags are added innermost first.
        QTest::newRow("unclosed tags closed") << "<p><b>bold"
                                              << "<p><b>bold</b></p>";
        QTest::newRow("stray closing tags ignored") << "</b>text</li>"
                                                    << "text";
        // A < followed by a space does not start a tag.
        QTest::newRow("comparison is text") << "<p>1 < 2 & 3 > 2</p>"
                                            << "<p>1 &lt; 2 &amp; 3 &gt; 2</p>";
        QTest::newRow("entities kept") << "<p>caf&eacute; &#233; &#x00E9;</p>"
                                       << "<p>caf&eacute; &#233; &#x00E9;</p>";
        // Without any tags, line breaks would vanish in rich text, so they become <br/>.
        QTest::newRow("plain text keeps its lines")
            << "Faster captions.\nFewer drops & more"
            << "Faster captions.<br/>Fewer drops &amp; more";
        // With no closing > the rest is shown as escaped text, while the open paragraph is still
        // closed.
        QTest::newRow("a tag never ends") << "<p>x<b class=\"y"
                                          << "<p>x&lt;b class=&quot;y</p>";
        // A reference stays only if its form is accepted: eight decimal digits, seven hex digits,
        // a one-letter name, no digits or a missing semicolon turn the & into &amp;.
        QTest::newRow("entities at the end and unfinished")
            << "<p>&#12345678; &#x1234567; &a; &ab1; &#x; &#; &amp</p>"
            << "<p>&amp;#12345678; &amp;#x1234567; &amp;a; &ab1; &amp;#x; &amp;#; &amp;amp</p>";
    }

    void onlyTheSafeSubsetSurvives() {
        QFETCH(QString, notes);
        QFETCH(QString, shown);
        QCOMPARE(safeReleaseNotes(notes), shown);
    }

    // A feed may nest thousands of elements, or never close them; the notes shown keep the
    // text and only the outer few levels of tags.
    void deepNestingKeepsTheTextNotTheTags() {
        // The text sits 10000 elements deep, and the </b> tags match none of them, so the lists
        // stay open to the end.
        const QString notes = QStringLiteral("<ul><li>").repeated(5000) + QStringLiteral("deep") +
                              QStringLiteral("</b>").repeated(5000);
        const QString shown = safeReleaseNotes(notes);
        QVERIFY(shown.contains(QStringLiteral("deep")));
        // Sixteen of each tag means 32 nested levels are kept, and the matching </ul> count shows
        // that those lists are closed again.
        QCOMPARE(shown.count(QStringLiteral("<ul>")), 16);
        QCOMPARE(shown.count(QStringLiteral("</ul>")), 16);
        QCOMPARE(shown.count(QStringLiteral("<li>")), 16);
    }
};

QTEST_GUILESS_MAIN(TestReleaseNotes)
#include "tst_release_notes.moc"
