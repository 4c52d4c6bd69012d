#include "views/icon_image_provider.h"
#include "views/plex_fonts.h"
#include "views/theme.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

using lexavo::Theme;

class TstTheme : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(lexavo::registerPlexFonts().isEmpty(), "fonts missing"); }

    void colorFromHex_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("expected");
        const QColor accent(255, 61, 0);
        QTest::newRow("with mark") << "#FF3D00" << accent;
        QTest::newRow("without mark") << "FF3D00" << accent;
        QTest::newRow("two marks each side") << "##FF3D00##" << accent;
        QTest::newRow("lower case") << "ff3d00" << accent;
        QTest::newRow("short white") << "#FFF" << QColor(255, 255, 255);
        QTest::newRow("short green") << "#0F0" << QColor(0, 255, 0);
        QTest::newRow("alpha is the last byte") << "#FF000080" << QColor(255, 0, 0, 128);
        QTest::newRow("transparent") << "#80FF0000" << QColor(128, 255, 0, 0);
        QTest::newRow("five digits") << "#12345" << QColor(0, 0, 0);
        QTest::newRow("two characters") << "AB" << QColor(0, 0, 0);
        QTest::newRow("empty") << "" << QColor(0, 0, 0);
        QTest::newRow("six non-digits") << "zzzzzz" << QColor(0, 0, 0, 255);
        QTest::newRow("eight non-digits") << "zzzzzzzz" << QColor(0, 0, 0, 0);
        // The scanner stops at the first non-digit; the length still decides the layout.
        QTest::newRow("digits then junk") << "12zzzz" << QColor(0, 0, 0x12);
        QTest::newRow("leading space kept") << " FFFFF" << QColor(0x0F, 0xFF, 0xFF);
        QTest::newRow("0x prefix") << "0x1234" << QColor(0, 0x12, 0x34);
        QTest::newRow("inner mark not stripped") << "#FF#3D00" << QColor(0, 0, 0);
    }
    void colorFromHex() {
        QFETCH(QString, text);
        QFETCH(QColor, expected);
        const QColor color = Theme::colorFromHex(text);
        QCOMPARE(color.rgba(), expected.rgba());
    }

    void speakerColor_data() {
        QTest::addColumn<qint64>("speaker");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << qint64(0) << "#5b6cff";
        QTest::newRow("negative") << qint64(-3) << "#5b6cff";
        QTest::newRow("1 indigo") << qint64(1) << "#5b6cff";
        QTest::newRow("2 green") << qint64(2) << "#22c55e";
        QTest::newRow("3 amber") << qint64(3) << "#f59e0b";
        QTest::newRow("4 red") << qint64(4) << "#ef4444";
        QTest::newRow("5 violet") << qint64(5) << "#a855f7";
        QTest::newRow("6 wraps") << qint64(6) << "#5b6cff";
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
        QCOMPARE(info.family(), QStringLiteral("IBM Plex Sans"));
        QCOMPARE(info.styleName(), style);
        QCOMPARE(info.pixelSize(), 13);
    }

    void iconsAreTinted() {
        const QImage image = lexavo::IconImageProvider::render(QStringLiteral("stop.fill"),
                                                               QColor(0xFF, 0x3D, 0x00), {32, 32});
        QVERIFY(!image.isNull());
        const QColor centre = image.pixelColor(16, 16);
        QCOMPARE(centre.rgb(), QColor(0xFF, 0x3D, 0x00).rgb());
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

QTEST_MAIN(TstTheme)
#include "tst_theme.moc"
