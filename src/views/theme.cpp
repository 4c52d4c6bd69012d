#include "theme.h"

#include "domain/perceived_text.h"
#include "icon_image_provider.h"
#include "system_color_scheme.h"

#include <QQmlEngine>
#include <QUrl>
#include <array>
#include <limits>

namespace lexavo {

namespace {

struct RoleValues {
    QColor dark;
    QColor light;
};

const std::array<RoleValues, 13> &roleTable() {
    static const std::array<RoleValues, 13> table = [] {
        const auto pair = [](const char *dark, const char *light) {
            return RoleValues{Theme::colorFromHex(QLatin1String(dark)),
                              Theme::colorFromHex(QLatin1String(light))};
        };
        return std::array<RoleValues, 13>{
            pair("#FF3D00", "#FF3D00"),     pair("#131920", "#F5F5F7"), pair("#1A2332", "#FFFFFF"),
            pair("#2A3441", "#E8E8EC"),     pair("#2A3441", "#EFEFF2"), pair("#E8ECF1", "#0F141A"),
            pair("#8A95A5", "#6B7280"),     pair("#5C6776", "#A0A6B0"), pair("#8A95A5", "#8A92A0"),
            pair("#22C55E", "#22C55E"),     pair("#F59E0B", "#F59E0B"), pair("#EF4444", "#EF4444"),
            pair("#00000052", "#0000001A"),
        };
    }();
    return table;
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

QColor Theme::role(Role role, bool dark) {
    const RoleValues &values = roleTable().at(std::size_t(role));
    return dark ? values.dark : values.light;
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
    // Pixel sizes keep text in the same units as the layout; no user text-size preference
    // exists on this platform to scale by.
    font.setPixelSize(qMax(1, qRound(size)));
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
