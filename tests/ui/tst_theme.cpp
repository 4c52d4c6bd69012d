/*
 * Checks the colours, font faces, text scale and icons that the views draw with. The table-driven
 * tests feed rows to static functions of Theme and compare the results, while the scheme and
 * desktop-font tests build a Theme of their own, change its state and watch its signals. The
 * bundled fonts have to be registered before a face can be resolved, so initTestCase does that
 * first. The text scale also reaches the static plexFont, so the test that enlarges the
 * application font has to put it back.
 */
#include "views/icon_image_provider.h"
#include "views/plex_fonts.h"
#include "views/theme.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

using lexavo::Theme;

// QtTest runs the private slots in declaration order. A slot whose name ends in _data is not a
// test itself: it fills the table for the slot it is named after, which then runs once for each
// row.
class TstTheme : public QObject {
    Q_OBJECT
private slots:
    // An empty result means success. When initTestCase fails, QtTest runs none of the tests, so
    // plexFace cannot go on to measure a substitute font.
    void initTestCase() { QVERIFY2(lexavo::registerPlexFonts().isEmpty(), "fonts missing"); }

    void colorFromHex_data() {
        // The column names and types must match the QFETCH lines of the test; a mismatch shows
        // only at run time. A plain string literal streamed into a row is stored as a QString.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("expected");
        const QColor accent(255, 61, 0);
        QTest::newRow("with mark") << "#FF3D00" << accent;
        QTest::newRow("without mark") << "FF3D00" << accent;
        QTest::newRow("two marks each side") << "##FF3D00##" << accent;
        QTest::newRow("lower case") << "ff3d00" << accent;
        QTest::newRow("short white") << "#FFF" << QColor(255, 255, 255);
        QTest::newRow("short green") << "#0F0" << QColor(0, 255, 0);
        // Eight digits are read as RRGGBBAA, not in Qt's own #AARRGGBB order. The next row shows
        // the difference: in 80FF0000 the 80 is the red byte and the final 00 makes the colour
        // fully transparent.
        QTest::newRow("alpha is the last byte") << "#FF000080" << QColor(255, 0, 0, 128);
        QTest::newRow("transparent") << "#80FF0000" << QColor(128, 255, 0, 0);
        // Once the outer marks are gone, a length with no layout of its own gives opaque black,
        // not an invalid colour. The next two rows expect the same.
        QTest::newRow("five digits") << "#12345" << QColor(0, 0, 0);
        QTest::newRow("two characters") << "AB" << QColor(0, 0, 0);
        QTest::newRow("empty") << "" << QColor(0, 0, 0);
        QTest::newRow("six non-digits") << "zzzzzz" << QColor(0, 0, 0, 255);
        // Nothing can be scanned, so the value is 0 in both rows of non-digits. Six characters
        // imply an opaque colour, while eight take the alpha from the value too, hence alpha 0
        // here.
        QTest::newRow("eight non-digits") << "zzzzzzzz" << QColor(0, 0, 0, 0);
        // The scanner stops at the first non-digit; the length still decides the layout.
        QTest::newRow("digits then junk") << "12zzzz" << QColor(0, 0, 0x12);
        // The space counts towards the six characters but adds no digit: the scan yields 0xFFFFF,
        // which as RRGGBB is 0F FF FF.
        QTest::newRow("leading space kept") << " FFFFF" << QColor(0x0F, 0xFF, 0xFF);
        // The prefix is skipped by the scan yet counted in the length, so six characters carry
        // only 0x1234, which is 00 12 34.
        QTest::newRow("0x prefix") << "0x1234" << QColor(0, 0x12, 0x34);
        // Only marks at the ends are stripped. FF#3D00 remains, seven characters long, and falls
        // back to black.
        QTest::newRow("inner mark not stripped") << "#FF#3D00" << QColor(0, 0, 0);
    }
    void colorFromHex() {
        QFETCH(QString, text);
        QFETCH(QColor, expected);
        const QColor color = Theme::colorFromHex(text);
        // Comparing the packed 8-bit values includes alpha, which name() would leave out.
        QCOMPARE(color.rgba(), expected.rgba());
    }

    void speakerColor_data() {
        QTest::addColumn<qint64>("speaker");
        QTest::addColumn<QString>("expected");
        // The casts are needed: QtTest checks the type of each streamed value against the column,
        // and a plain int does not match qint64. Zero and negative numbers fall back to the first
        // colour.
        QTest::newRow("zero") << qint64(0) << "#5b6cff";
        QTest::newRow("negative") << qint64(-3) << "#5b6cff";
        QTest::newRow("1 indigo") << qint64(1) << "#5b6cff";
        QTest::newRow("2 green") << qint64(2) << "#22c55e";
        QTest::newRow("3 amber") << qint64(3) << "#f59e0b";
        QTest::newRow("4 red") << qint64(4) << "#ef4444";
        QTest::newRow("5 violet") << qint64(5) << "#a855f7";
        // Numbers start at 1 and the palette has five colours, so the index is (speaker - 1) % 5:
        // speaker 6 gives 5 % 5 = 0, the first colour again.
        QTest::newRow("6 wraps") << qint64(6) << "#5b6cff";
        // The largest qint64 ends in 807; less one it leaves remainder 1 when divided by 5, so the
        // second colour is due. This row also guards against narrowing the number to int.
        QTest::newRow("huge") << std::numeric_limits<qint64>::max() << "#22c55e";
    }
    void speakerColor() {
        QFETCH(qint64, speaker);
        QFETCH(QString, expected);
        QCOMPARE(Theme::speakerColor(speaker).name(), expected);
    }

    void rolesFollowTheScheme() {
        Theme theme(nullptr);
        QSignalSpy changed(&theme, &Theme::schemeChanged);
        theme.setDark(true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(theme.background().name(), QStringLiteral("#131920"));
        // In dark these two pairs of roles share a colour. In light the control border differs
        // from the border, as checked below.
        QCOMPARE(theme.controlBorder(), theme.border());
        QCOMPARE(theme.sectionLabel(), theme.textSecondary());
        const QColor accent = theme.accent();
        theme.setDark(false);
        QCOMPARE(theme.background().name(), QStringLiteral("#f5f5f7"));
        QCOMPARE(theme.surface().name(), QStringLiteral("#ffffff"));
        QCOMPARE(theme.controlBorder().name(), QStringLiteral("#efeff2"));
        QVERIFY(theme.border() != theme.controlBorder());
        QCOMPARE(theme.accent(), accent);
        // Fifteen distinct values across both schemes.
        QSet<QRgb> values;
        // Nine roles in two schemes give 18 lookups, so exactly three must repeat. The checks
        // above name three: control border with border and section label with secondary text in
        // dark, and the accent, which is the same in both. A new role or a changed colour can
        // alter this count.
        for (int role = 0; role < 9; ++role)
            for (bool dark : {false, true})
                values.insert(Theme::role(Theme::Role(role), dark).rgba());
        QCOMPARE(values.size(), 15);
    }

    // The stored choice outranks the desktop; no choice (or a code the app never writes)
    // follows it. The same rule names the sidebar's theme row.
    void storedChoiceDecidesTheScheme() {
        Theme theme(nullptr);
        const bool system = theme.isSystemDark();
        QCOMPARE(theme.isDark(), system);
        // Code 1 is light and 2 is dark; 0 and the unknown 7 follow the desktop. The cases share
        // one Theme, so on a light desktop 0 after 2 also shows that an earlier dark choice is
        // dropped.
        const std::pair<int, bool> cases[] = {{1, false}, {2, true}, {0, system}, {7, system}};
        for (const auto &[code, dark] : cases) {
            theme.setPreferredScheme(code);
            QCOMPARE(theme.isDark(), dark);
            QCOMPARE(theme.isDark(),
                     lexavo::isDarkScheme(lexavo::colorSchemeFromCode(code), system));
        }
    }

    void plexFace_data() {
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("style");
        // Weights without a face of their own go to a bundled one: ExtraBold and Black to Bold,
        // Thin and ExtraLight to Light. The regular face has no suffix in its name.
        QTest::newRow("regular") << int(QFont::Normal) << false << "IBMPlexSans"
                                 << "Regular";
        QTest::newRow("regular italic") << int(QFont::Normal) << true << "IBMPlexSans-Italic"
                                        << "Italic";
        QTest::newRow("heavy") << int(QFont::ExtraBold) << false << "IBMPlexSans-Bold"
                               << "Bold";
        QTest::newRow("black italic") << int(QFont::Black) << true << "IBMPlexSans-BoldItalic"
                                      << "Bold Italic";
        QTest::newRow("semibold") << int(QFont::DemiBold) << false << "IBMPlexSans-SemiBold"
                                  << "SemiBold";
        QTest::newRow("medium italic") << int(QFont::Medium) << true << "IBMPlexSans-MediumItalic"
                                       << "Medium Italic";
        QTest::newRow("thin italic") << int(QFont::Thin) << true << "IBMPlexSans-LightItalic"
                                     << "Light Italic";
        QTest::newRow("ultra-light") << int(QFont::ExtraLight) << false << "IBMPlexSans-Light"
                                     << "Light";
        // 450 lies between Normal (400) and Medium (500) and is expected to use the regular face.
        QTest::newRow("unnamed weight") << 450 << false << "IBMPlexSans"
                                        << "Regular";
    }
    void plexFace() {
        QFETCH(int, weight);
        QFETCH(bool, italic);
        QFETCH(QString, face);
        QFETCH(QString, style);
        QCOMPARE(Theme::plexFaceName(weight, italic), face);
        // The font handed to the views resolves to that bundled face.
        const QFontInfo info(Theme::plexFont(13, weight, italic));
        // QFontInfo reports the font that was actually matched, not the one requested, so a
        // missing face shows up here as another family or style. The 13 pixels below hold only
        // while the text scale is 1.
        QCOMPARE(info.family(), QStringLiteral("IBM Plex Sans"));
        QCOMPARE(info.styleName(), style);
        QCOMPARE(info.pixelSize(), 13);
    }

    // Every pair of colours the views draw text or a control's outline with, in every scheme:
    // text at WCAG AA's 4.5:1, the accent's marks and focus ring at 3:1, and in the
    // high-contrast schemes the outlines of panes, fields and chips at 3:1 too. A failing row
    // names the scheme, the pair and the ratio it reached.
    void contrast_data() {
        QTest::addColumn<Theme::Scheme>("scheme");
        QTest::addColumn<Theme::Role>("foreground");
        QTest::addColumn<Theme::Role>("ground");
        QTest::addColumn<double>("minimum");
        using R = Theme::Role;
        struct Pair {
            const char *name;
            R foreground;
            R ground;
            double minimum;
            // Set for outlines that need to reach the minimum only in high contrast. The light
            // control border, #efeff2 on white, is about 1.15:1 and would fail a 3:1 row.
            bool contrastSchemesOnly;
        };
        const Pair pairs[] = {
            {"primary text", R::TextPrimary, R::Surface, 4.5, false},
            {"secondary text", R::TextSecondary, R::Surface, 4.5, false},
            {"tertiary text", R::TextTertiary, R::Surface, 4.5, false},
            {"section label", R::SectionLabel, R::Surface, 4.5, false},
            {"primary text on the window", R::TextPrimary, R::Background, 4.5, false},
            {"secondary text on the window", R::TextSecondary, R::Background, 4.5, false},
            {"tertiary text on the window", R::TextTertiary, R::Background, 4.5, false},
            {"section label on the window", R::SectionLabel, R::Background, 4.5, false},
            {"text on the accent", R::OnAccent, R::Accent, 4.5, false},
            {"accent marks and focus ring", R::Accent, R::Surface, 3, false},
            {"accent marks on the window", R::Accent, R::Background, 3, false},
            {"control outline", R::ControlBorder, R::Surface, 3, true},
            {"control outline on the window", R::ControlBorder, R::Background, 3, true},
            {"divider", R::Border, R::Surface, 3, true},
        };
        const std::pair<Theme::Scheme, const char *> schemes[] = {
            {Theme::Scheme::Light, "light"},
            {Theme::Scheme::Dark, "dark"},
            {Theme::Scheme::ContrastLight, "high-contrast light"},
            {Theme::Scheme::ContrastDark, "high-contrast dark"}};
        for (const auto &[scheme, schemeName] : schemes) {
            const bool contrastScheme =
                scheme == Theme::Scheme::ContrastLight || scheme == Theme::Scheme::ContrastDark;
            for (const Pair &pair : pairs) {
                // Eleven pairs apply to every scheme listed and three only to the high-contrast
                // ones, which makes 2 * 11 + 2 * 14 = 50 rows.
                if (pair.contrastSchemesOnly && !contrastScheme)
                    continue;
                QTest::addRow("%s: %s", schemeName, pair.name)
                    << scheme << pair.foreground << pair.ground << pair.minimum;
            }
        }
    }
    void contrast() {
        QFETCH(Theme::Scheme, scheme);
        QFETCH(Theme::Role, foreground);
        QFETCH(Theme::Role, ground);
        QFETCH(double, minimum);
        const QColor fg = Theme::role(foreground, scheme);
        const QColor bg = Theme::role(ground, scheme);
        const double ratio = Theme::contrastRatio(fg, bg);
        // The unrounded ratio is compared, while the message shows two decimals: 4.497 fails a 4.5
        // minimum although it prints as 4.50.
        QVERIFY2(
            ratio >= minimum,
            qPrintable(
                QStringLiteral("%1 on %2: %3:1").arg(fg.name(), bg.name()).arg(ratio, 0, 'f', 2)));
    }

    // Speaker labels are drawn in the speaker's colour: made legible on every scheme's panes,
    // and left alone where the colour already reads well.
    void speakerLabelsAreLegible() {
        for (Theme::Scheme scheme : Theme::allSchemes) {
            const QColor surface = Theme::role(Theme::Role::Surface, scheme);
            const QColor window = Theme::role(Theme::Role::Background, scheme);
            for (const QColor &speaker : Theme::speakerPalette()) {
                // Only the surface is passed in, yet the label must also read on the window. In
                // light, a dark label loses contrast from white to #f5f5f7, so 4.5:1 there takes
                // about 4.9:1 on the surface.
                const QColor label = Theme::legible(speaker, surface);
                QVERIFY2(Theme::contrastRatio(label, surface) >= 4.5 &&
                             Theme::contrastRatio(label, window) >= 4.5,
                         qPrintable(speaker.name() + QStringLiteral(" as ") + label.name()));
                // A colour below 5:1 may be adjusted even if it passes 4.5:1 on the surface, which
                // leaves room for the window's lower contrast.
                if (Theme::contrastRatio(speaker, surface) >= 5)
                    QCOMPARE(label, speaker);
            }
        }
        // An invalid ground gives nothing to measure against, so the colour comes back unchanged.
        QCOMPARE(Theme::legible(Qt::green, QColor()), QColor(Qt::green));
    }

    // The ratio itself, against WCAG's own figures.
    void contrastRatio_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same colour") << QColor(0x77, 0x77, 0x77) << QColor(0x77, 0x77, 0x77) << 1.0;
        QTest::newRow("AA grey on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("order does not matter")
            << QColor(Qt::white) << QColor(0x76, 0x76, 0x76) << 4.54;
    }
    void contrastRatio() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        // Both sides are rounded to hundredths because the expected figures are: 4.54 is compared
        // as 454, where a direct comparison of doubles would demand nearly every digit.
        QCOMPARE(qRound(Theme::contrastRatio(a, b) * 100), qRound(ratio * 100));
    }

    // The high-contrast variant keeps the user's light or dark choice and switches every role.
    void highContrastFollowsLightAndDark() {
        Theme theme(nullptr);
        QSignalSpy changed(&theme, &Theme::schemeChanged);
        theme.setDark(false);
        const QColor ordinary = theme.textSecondary();
        theme.setHighContrast(true);
        QCOMPARE(theme.scheme(), Theme::Scheme::ContrastLight);
        QVERIFY(theme.textSecondary() != ordinary);
        theme.setDark(true);
        QCOMPARE(theme.scheme(), Theme::Scheme::ContrastDark);
        theme.setHighContrast(false);
        QCOMPARE(theme.scheme(), Theme::Scheme::Dark);
        // One signal is expected for each of the four setter calls, the first setDark(false)
        // included.
        QCOMPARE(changed.count(), 4);
    }

    // The desktop's interface font sets the text scale: a larger one scales every face, a
    // smaller one never shrinks the design.
    void fontScale_data() {
        QTest::addColumn<double>("points");
        QTest::addColumn<double>("scale");
        // The scale is the point size divided by 10, held between 1 and 2: 15 gives 1.5, 8 would
        // give 0.8 and is raised to 1, 40 would give 4 and is cut to 2.
        QTest::newRow("usual 10 points") << 10.0 << 1.0;
        QTest::newRow("smaller desktop font") << 8.0 << 1.0;
        QTest::newRow("one and a half") << 15.0 << 1.5;
        QTest::newRow("twice") << 20.0 << 2.0;
        QTest::newRow("beyond the cap") << 40.0 << 2.0;
        // QFont reports -1 points when its size was set in pixels, so this value can really
        // arrive.
        QTest::newRow("unknown size") << -1.0 << 1.0;
    }
    void fontScale() {
        QFETCH(double, points);
        QFETCH(double, scale);
        QCOMPARE(Theme::fontScaleFor(points), scale);
    }
    void fontFollowsTheDesktop() {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("no desktop to follow here; CTest runs this case again on an X display");
        const QFont original = QGuiApplication::font();
        Theme theme(nullptr);
        QSignalSpy changed(&theme, &Theme::fontScaleChanged);
        QFont larger = original;
        larger.setPointSizeF(15);
        QGuiApplication::setFont(larger);
        // The change may arrive through the event loop and more than once, hence the wait and the
        // open-ended count.
        QTRY_VERIFY(changed.count() >= 1);
        QCOMPARE(theme.fontScale(), 1.5);
        // 16 * 1.5 = 24: the static function picks up the new scale without being handed the
        // Theme.
        QCOMPARE(Theme::plexFont(16).pixelSize(), 24);
        QGuiApplication::setFont(original);
        // Checked without waiting, so the scale must already be back. It also presumes a desktop
        // font of about 10 points or less: 12 would give a scale of 1.2 and about 19 pixels.
        QCOMPARE(Theme::plexFont(16).pixelSize(), 16);
    }

    void iconsAreTinted() {
        const QImage image = lexavo::IconImageProvider::render(QStringLiteral("stop.fill"),
                                                               QColor(0xFF, 0x3D, 0x00), {32, 32});
        QVERIFY(!image.isNull());
        const QColor centre = image.pixelColor(16, 16);
        QCOMPARE(centre.rgb(), QColor(0xFF, 0x3D, 0x00).rgb());
        // The corner lies outside the glyph and must stay transparent, which shows that the tint
        // colours the shape and not the whole square.
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        QVERIFY(lexavo::IconImageProvider::render(QStringLiteral("no.such.symbol"), Qt::red, {8, 8})
                    .isNull());

        lexavo::IconImageProvider provider;
        QSize size;
        const QString address = Theme::iconSource(QStringLiteral("mic.fill"), QColor(0, 255, 0));
        const QString id = address.section(u'/', 3);
        const QImage viaProvider = provider.requestImage(id, &size, {20, 20});
        QCOMPARE(size, QSize(20, 20));
        QCOMPARE(viaProvider.pixelColor(10, 6).rgb(), QColor(0, 255, 0).rgb());
    }
};

// The macro creates the application object that fonts need. Because the Q_OBJECT class is defined
// in a .cpp file, its moc output has to be included after it.
QTEST_MAIN(TstTheme)
#include "tst_theme.moc"
