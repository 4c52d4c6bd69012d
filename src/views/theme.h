#pragma once

#include "presentation/settings/user_settings.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqml.h>
#include <array>

namespace lexavo {

class SystemColorScheme;

/// The palette and typeface of every view: the colour roles resolved for the current scheme
/// (light or dark, each with a high-contrast variant), the speaker palette and the IBM Plex
/// Sans faces at the desktop's text scale.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The user's stored choice (0 follow the system, 1 light, 2 dark); the workspace binds it.
    Q_PROPERTY(
        int preferredScheme READ preferredScheme WRITE setPreferredScheme NOTIFY schemeChanged)
    /// The effective scheme the window applies; every role follows it. Setting it makes an
    /// explicit choice.
    Q_PROPERTY(bool dark READ isDark WRITE setDark NOTIFY schemeChanged)
    /// The desktop's own preference, used when the user chose to follow the system.
    Q_PROPERTY(bool systemDark READ isSystemDark NOTIFY systemDarkChanged)
    /// The high-contrast variant of the light or dark scheme; the workspace binds the stored
    /// choice.
    Q_PROPERTY(bool highContrast READ isHighContrast WRITE setHighContrast NOTIFY schemeChanged)
    /// How much larger than the design's sizes the desktop wants text: its interface font
    /// against the usual 10 points, never below 1.
    Q_PROPERTY(double fontScale READ fontScale NOTIFY fontScaleChanged)
    Q_PROPERTY(QColor accent READ accent NOTIFY schemeChanged)
    /// Text and icons drawn on an accent fill.
    Q_PROPERTY(QColor onAccent READ onAccent NOTIFY schemeChanged)
    Q_PROPERTY(QColor background READ background NOTIFY schemeChanged)
    Q_PROPERTY(QColor surface READ surface NOTIFY schemeChanged)
    Q_PROPERTY(QColor border READ border NOTIFY schemeChanged)
    Q_PROPERTY(QColor controlBorder READ controlBorder NOTIFY schemeChanged)
    Q_PROPERTY(QColor textPrimary READ textPrimary NOTIFY schemeChanged)
    Q_PROPERTY(QColor textSecondary READ textSecondary NOTIFY schemeChanged)
    Q_PROPERTY(QColor textTertiary READ textTertiary NOTIFY schemeChanged)
    Q_PROPERTY(QColor sectionLabel READ sectionLabel NOTIFY schemeChanged)
    Q_PROPERTY(QVariantList speakerPalette READ speakerPaletteVariant CONSTANT)
    /// Status colours, the same in both schemes: done or live, needs attention, failed or
    /// recording.
    Q_PROPERTY(QColor success READ success CONSTANT)
    Q_PROPERTY(QColor warning READ warning CONSTANT)
    Q_PROPERTY(QColor danger READ danger CONSTANT)
    /// The shadow under floating cards such as the banner.
    Q_PROPERTY(QColor cardShadow READ cardShadow NOTIFY schemeChanged)

public:
    enum class Role {
        Accent,
        Background,
        Surface,
        Border,
        ControlBorder,
        TextPrimary,
        TextSecondary,
        TextTertiary,
        SectionLabel,
        Success,
        Warning,
        Danger,
        CardShadow,
        OnAccent
    };
    Q_ENUM(Role)
    /// The schemes every role has a value for.
    enum class Scheme { Light, Dark, ContrastLight, ContrastDark };
    Q_ENUM(Scheme)
    static constexpr std::array allSchemes{Scheme::Light, Scheme::Dark, Scheme::ContrastLight,
                                           Scheme::ContrastDark};

    /// Not default-constructible, so that QML builds its instance through `create`.
    explicit Theme(QObject *parent);
    ~Theme() override;
    /// QML's instance; it also installs the icon provider on that engine.
    static Theme *create(QQmlEngine *engine, QJSEngine *);

    static QColor role(Role role, bool dark, bool highContrast = false);
    static QColor role(Role role, Scheme scheme);
    static Scheme schemeFor(bool dark, bool highContrast);
    /// WCAG 2 relative luminance of an opaque sRGB colour, 0 (black) to 1 (white).
    static double relativeLuminance(const QColor &color);
    /// WCAG 2 contrast ratio of two opaque colours, 1 to 21, whichever is lighter.
    static double contrastRatio(const QColor &a, const QColor &b);
    /// `color`, or the nearest mix of it with black or white (whichever stands out from
    /// `ground`) that reads at `minimum` contrast on `ground`; an invalid ground keeps it.
    Q_INVOKABLE static QColor legible(const QColor &color, const QColor &ground,
                                      double minimum = 5);
    /// The text scale for an interface font of `pointSize` points.
    static double fontScaleFor(double pointSize);
    static QColor colorFromHex(const QString &text);
    static const QList<QColor> &speakerPalette();
    static QString plexFaceName(int weight, bool italic);
    static QString plexFamily() { return QStringLiteral("IBM Plex Sans"); }

    Q_INVOKABLE static QColor speakerColor(qint64 speaker);
    Q_INVOKABLE static QColor hex(const QString &text) { return colorFromHex(text); }
    /// `weight` is a QFont/QML Font weight; sizes are in device-independent pixels at the
    /// design's scale and grow with the desktop's text scale.
    Q_INVOKABLE static QFont plexFont(double size, int weight = QFont::Normal, bool italic = false);
    /// The desktop's current text scale (see `fontScale`).
    static double desktopFontScale();
    /// The image-provider address of a symbol tinted in `color`.
    Q_INVOKABLE static QString iconSource(const QString &symbol, const QColor &color);

    bool isDark() const;
    void setDark(bool dark);
    int preferredScheme() const { return m_preferred ? int(*m_preferred) : 0; }
    void setPreferredScheme(int code);
    bool isSystemDark() const;
    bool isHighContrast() const { return m_highContrast; }
    void setHighContrast(bool highContrast);
    double fontScale() const { return desktopFontScale(); }
    Scheme scheme() const { return schemeFor(isDark(), m_highContrast); }

    QColor accent() const { return role(Role::Accent, scheme()); }
    QColor onAccent() const { return role(Role::OnAccent, scheme()); }
    QColor background() const { return role(Role::Background, scheme()); }
    QColor surface() const { return role(Role::Surface, scheme()); }
    QColor border() const { return role(Role::Border, scheme()); }
    QColor controlBorder() const { return role(Role::ControlBorder, scheme()); }
    QColor textPrimary() const { return role(Role::TextPrimary, scheme()); }
    QColor textSecondary() const { return role(Role::TextSecondary, scheme()); }
    QColor textTertiary() const { return role(Role::TextTertiary, scheme()); }
    QColor sectionLabel() const { return role(Role::SectionLabel, scheme()); }
    QColor success() const { return role(Role::Success, false); }
    QColor warning() const { return role(Role::Warning, false); }
    QColor danger() const { return role(Role::Danger, false); }
    QColor cardShadow() const { return role(Role::CardShadow, scheme()); }

signals:
    void schemeChanged();
    void systemDarkChanged();
    void fontScaleChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QVariantList speakerPaletteVariant() const;

    std::optional<ColorScheme> m_preferred;
    SystemColorScheme *m_system = nullptr;
    bool m_highContrast = false;
};

} // namespace lexavo
