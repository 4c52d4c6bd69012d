#pragma once

#include "presentation/settings/user_settings.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqml.h>

namespace lexavo {

class SystemColorScheme;

/// The palette and typeface of every view: nine colour roles resolved for the current
/// scheme, the speaker palette and the IBM Plex Sans faces.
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
    Q_PROPERTY(QColor accent READ accent CONSTANT)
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
        CardShadow
    };

    /// Not default-constructible, so that QML builds its instance through `create`.
    explicit Theme(QObject *parent);
    ~Theme() override;
    /// QML's instance; it also installs the icon provider on that engine.
    static Theme *create(QQmlEngine *engine, QJSEngine *);

    static QColor role(Role role, bool dark);
    static QColor colorFromHex(const QString &text);
    static const QList<QColor> &speakerPalette();
    static QString plexFaceName(int weight, bool italic);
    static QString plexFamily() { return QStringLiteral("IBM Plex Sans"); }

    Q_INVOKABLE static QColor speakerColor(qint64 speaker);
    Q_INVOKABLE static QColor hex(const QString &text) { return colorFromHex(text); }
    /// `weight` is a QFont/QML Font weight; sizes are in device-independent pixels.
    Q_INVOKABLE static QFont plexFont(double size, int weight = QFont::Normal, bool italic = false);
    /// The image-provider address of a symbol tinted in `color`.
    Q_INVOKABLE static QString iconSource(const QString &symbol, const QColor &color);

    bool isDark() const;
    void setDark(bool dark);
    int preferredScheme() const { return m_preferred ? int(*m_preferred) : 0; }
    void setPreferredScheme(int code);
    bool isSystemDark() const;

    QColor accent() const { return role(Role::Accent, isDark()); }
    QColor background() const { return role(Role::Background, isDark()); }
    QColor surface() const { return role(Role::Surface, isDark()); }
    QColor border() const { return role(Role::Border, isDark()); }
    QColor controlBorder() const { return role(Role::ControlBorder, isDark()); }
    QColor textPrimary() const { return role(Role::TextPrimary, isDark()); }
    QColor textSecondary() const { return role(Role::TextSecondary, isDark()); }
    QColor textTertiary() const { return role(Role::TextTertiary, isDark()); }
    QColor sectionLabel() const { return role(Role::SectionLabel, isDark()); }
    QColor success() const { return role(Role::Success, false); }
    QColor warning() const { return role(Role::Warning, false); }
    QColor danger() const { return role(Role::Danger, false); }
    QColor cardShadow() const { return role(Role::CardShadow, isDark()); }

signals:
    void schemeChanged();
    void systemDarkChanged();

private:
    QVariantList speakerPaletteVariant() const;

    std::optional<ColorScheme> m_preferred;
    SystemColorScheme *m_system = nullptr;
};

} // namespace lexavo
