#include "theme.h"

#include "domain/perceived_text.h"
#include "icon_image_provider.h"
#include "system_color_scheme.h"

#include <QEvent>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace lexavo {

namespace {

// One value per scheme, in the order of Theme::Scheme: light, dark, and their high-contrast
// variants. Every text role reads at 4.5:1 or more on the background and the surface of its
// scheme, the accent and the high-contrast outlines at 3:1 or more (tst_theme checks the
// table); the ordinary schemes keep their soft hairlines, which only separate regions.
using RoleValues = std::array<QColor, 4>;

const std::array<RoleValues, 14> &roleTable() {
    static const std::array<RoleValues, 14> table = [] {
        const auto row = [](const char *light, const char *dark, const char *contrastLight,
                            const char *contrastDark) {
            return RoleValues{Theme::colorFromHex(QLatin1String(light)),
                              Theme::colorFromHex(QLatin1String(dark)),
                              Theme::colorFromHex(QLatin1String(contrastLight)),
                              Theme::colorFromHex(QLatin1String(contrastDark))};
        };
        return std::array<RoleValues, 14>{
            row("#DC3500", "#DC3500", "#B32400", "#FF7A50"),         // accent
            row("#F5F5F7", "#131920", "#FFFFFF", "#000000"),         // background
            row("#FFFFFF", "#1A2332", "#FFFFFF", "#0E0E0E"),         // surface
            row("#E8E8EC", "#2A3441", "#3A3A3A", "#C8C8C8"),         // border
            row("#EFEFF2", "#2A3441", "#1A1A1A", "#E6E6E6"),         // controlBorder
            row("#0F141A", "#E8ECF1", "#000000", "#FFFFFF"),         // textPrimary
            row("#575E6B", "#A0AABA", "#1F1F1F", "#EBEBEB"),         // textSecondary
            row("#646B78", "#808C9C", "#333333", "#D6D6D6"),         // textTertiary
            row("#5E6674", "#A0AABA", "#1F1F1F", "#EBEBEB"),         // sectionLabel
            row("#22C55E", "#22C55E", "#22C55E", "#22C55E"),         // success
            row("#F59E0B", "#F59E0B", "#F59E0B", "#F59E0B"),         // warning
            row("#EF4444", "#EF4444", "#EF4444", "#EF4444"),         // danger
            row("#0000001A", "#00000052", "#0000001A", "#00000052"), // cardShadow
            row("#FFFFFF", "#FFFFFF", "#FFFFFF", "#000000"),         // onAccent
        };
    }();
    return table;
}

double linearChannel(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// The platform scanner this mirrors skips white space, takes an optional 0x and reads
// digits until the first non-digit; it saturates on overflow.
quint64 scanHex(const QString &text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    if (i + 1 < text.size() && text.at(i) == u'0' &&
        (text.at(i + 1) == u'x' || text.at(i + 1) == u'X'))
        i += 2;
    quint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        if (digit < 0)
            break;
        if (value > (std::numeric_limits<quint64>::max() >> 4))
            return std::numeric_limits<quint64>::max();
        value = (value << 4) | quint64(digit);
    }
    return value;
}

int channel(quint64 value) {
    return int(value & 0xFF);
}

} // namespace

Theme::Theme(QObject *parent)
    : QObject(parent)
    , m_system(new SystemColorScheme(this)) {
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
    connect(m_system, &SystemColorScheme::darkChanged, this, [this] {
        emit systemDarkChanged();
        if (!m_preferred)
            emit schemeChanged(); // following the system
    });
}

Theme::~Theme() = default;

Theme *Theme::create(QQmlEngine *engine, QJSEngine *) {
    IconImageProvider::installOn(*engine);
    return new Theme(nullptr);
}

QColor Theme::role(Role role, bool dark, bool highContrast) {
    return Theme::role(role, schemeFor(dark, highContrast));
}

QColor Theme::role(Role role, Scheme scheme) {
    return roleTable().at(std::size_t(role)).at(std::size_t(scheme));
}

Theme::Scheme Theme::schemeFor(bool dark, bool highContrast) {
    if (highContrast)
        return dark ? Scheme::ContrastDark : Scheme::ContrastLight;
    return dark ? Scheme::Dark : Scheme::Light;
}

double Theme::relativeLuminance(const QColor &color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF()) +
           0.0722 * linearChannel(rgb.blueF());
}

double Theme::contrastRatio(const QColor &a, const QColor &b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Theme::legible(const QColor &color, const QColor &ground, double minimum) {
    if (!ground.isValid() || contrastRatio(color, ground) >= minimum)
        return color;
    // A light ground darkens the colour, a dark one lightens it, keeping its hue.
    const QColor towards = relativeLuminance(ground) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    for (int step = 1; step <= 20; ++step) {
        const double t = step / 20.0;
        const QColor mixed =
            QColor::fromRgbF(float(color.redF() * (1 - t) + towards.redF() * t),
                             float(color.greenF() * (1 - t) + towards.greenF() * t),
                             float(color.blueF() * (1 - t) + towards.blueF() * t));
        if (contrastRatio(mixed, ground) >= minimum)
            return mixed;
    }
    return towards;
}

double Theme::fontScaleFor(double pointSize) {
    // 10 points is the interface font the desktops ship with; a larger one is the user
    // asking for larger text. Capped where the fixed-width columns still hold their text.
    if (!(pointSize > 0))
        return 1;
    return std::clamp(pointSize / 10.0, 1.0, 2.0);
}

double Theme::desktopFontScale() {
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return 1;
    // Without a desktop (pictures, tests) the interface font is Qt's fallback, no one's choice.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return 1;
    return fontScaleFor(QGuiApplication::font().pointSizeF());
}

QColor Theme::colorFromHex(const QString &text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u'#')
        ++first;
    while (last > first && text.at(last - 1) == u'#')
        --last;
    const QString digits = text.mid(first, last - first);
    const quint64 v = scanHex(digits);
    switch (perceivedLength(digits)) {
    case 6:
        return QColor(channel(v >> 16), channel(v >> 8), channel(v), 255);
    case 8:
        return QColor(channel(v >> 24), channel(v >> 16), channel(v >> 8), channel(v));
    case 3:
        return QColor(int((v >> 8) & 0xF) * 17, int((v >> 4) & 0xF) * 17, int(v & 0xF) * 17, 255);
    default:
        return QColor(0, 0, 0, 255);
    }
}

const QList<QColor> &Theme::speakerPalette() {
    static const QList<QColor> palette{
        colorFromHex(QStringLiteral("#5B6CFF")), colorFromHex(QStringLiteral("#22C55E")),
        colorFromHex(QStringLiteral("#F59E0B")), colorFromHex(QStringLiteral("#EF4444")),
        colorFromHex(QStringLiteral("#A855F7"))};
    return palette;
}

QColor Theme::speakerColor(qint64 speaker) {
    const QList<QColor> &palette = speakerPalette();
    if (speaker < 1)
        return palette.first();
    return palette.at(qsizetype((speaker - 1) % palette.size()));
}

QVariantList Theme::speakerPaletteVariant() const {
    QVariantList list;
    for (const QColor &c : speakerPalette())
        list.append(c);
    return list;
}

namespace {

// Rows of the face table, first match wins: bold, semibold, medium, light, regular.
struct Face {
    const char *suffix;
    QFont::Weight weight;
};

Face faceFor(int weight) {
    switch (weight) {
    case QFont::Bold:
    case QFont::ExtraBold:
    case QFont::Black:
        return {"Bold", QFont::Bold};
    case QFont::DemiBold:
        return {"SemiBold", QFont::DemiBold};
    case QFont::Medium:
        return {"Medium", QFont::Medium};
    case QFont::Light:
    case QFont::Thin:
    case QFont::ExtraLight:
        return {"Light", QFont::Light};
    default:
        return {"", QFont::Normal};
    }
}

} // namespace

QString Theme::plexFaceName(int weight, bool italic) {
    const QString suffix =
        QLatin1String(faceFor(weight).suffix) + (italic ? QStringLiteral("Italic") : QString());
    return suffix.isEmpty() ? QStringLiteral("IBMPlexSans")
                            : QStringLiteral("IBMPlexSans-") + suffix;
}

QFont Theme::plexFont(double size, int weight, bool italic) {
    QFont font(plexFamily());
    // Pixel sizes keep text in the same units as the layout; the desktop's interface font
    // size is the user's text-size preference here, so it scales them.
    font.setPixelSize(qMax(1, qRound(size * desktopFontScale())));
    font.setWeight(faceFor(weight).weight);
    font.setItalic(italic);
    return font;
}

QString Theme::iconSource(const QString &symbol, const QColor &color) {
    return QStringLiteral("image://%1/%2?color=%3")
        .arg(IconImageProvider::providerId, QString::fromLatin1(QUrl::toPercentEncoding(symbol)),
             color.name(QColor::HexArgb).mid(1));
}

bool Theme::isDark() const {
    return isDarkScheme(m_preferred, isSystemDark());
}

void Theme::setDark(bool dark) {
    setPreferredScheme(int(dark ? ColorScheme::Dark : ColorScheme::Light));
}

void Theme::setHighContrast(bool highContrast) {
    if (highContrast == m_highContrast)
        return;
    m_highContrast = highContrast;
    emit schemeChanged();
}

bool Theme::eventFilter(QObject *watched, QEvent *event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationFontChange)
        emit fontScaleChanged();
    return QObject::eventFilter(watched, event);
}

void Theme::setPreferredScheme(int code) {
    const std::optional<ColorScheme> preferred = colorSchemeFromCode(code);
    if (preferred == m_preferred)
        return;
    m_preferred = preferred;
    emit schemeChanged();
}

bool Theme::isSystemDark() const {
    return m_system->isDark();
}

} // namespace lexavo
