#pragma once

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
    /// The effective scheme the window applies; every role follows it.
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
        SectionLabel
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

    bool isDark() const { return m_dark; }
    void setDark(bool dark);
    bool isSystemDark() const;

    QColor accent() const { return role(Role::Accent, m_dark); }
    QColor background() const { return role(Role::Background, m_dark); }
    QColor surface() const { return role(Role::Surface, m_dark); }
    QColor border() const { return role(Role::Border, m_dark); }
    QColor controlBorder() const { return role(Role::ControlBorder, m_dark); }
    QColor textPrimary() const { return role(Role::TextPrimary, m_dark); }
    QColor textSecondary() const { return role(Role::TextSecondary, m_dark); }
    QColor textTertiary() const { return role(Role::TextTertiary, m_dark); }
    QColor sectionLabel() const { return role(Role::SectionLabel, m_dark); }

signals:
    void schemeChanged();
    void systemDarkChanged();

private:
    QVariantList speakerPaletteVariant() const;

    bool m_dark = false;
    SystemColorScheme *m_system = nullptr;
};

} // namespace lexavo
