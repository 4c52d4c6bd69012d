#pragma once

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>
#include <array>

namespace lexavo {

class PreferenceStore;
struct Setting;

/// The caption overlay's choices and place: which pane it follows, how many lines and how
/// large, whether it is locked against clicks, and where it sits on the screens. Every choice
/// is stored at once; stored places and sizes are brought onto the screens when loaded.
/// Opening it is not stored: the overlay opens when the user asks for it.
class CaptionOverlaySettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The overlay's settings belong to a TranscriptionViewModel.")
    Q_PROPERTY(bool open READ isOpen WRITE setOpen NOTIFY openChanged)
    Q_PROPERTY(bool locked READ isLocked WRITE setLocked NOTIFY lockedChanged)
    /// True to follow the translation, false for the transcription.
    Q_PROPERTY(bool showsTranslation READ showsTranslation WRITE setShowsTranslation NOTIFY
                   showsTranslationChanged)
    Q_PROPERTY(int lines READ lines WRITE setLines NOTIFY linesChanged)
    Q_PROPERTY(double fontSize READ fontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(bool canEnlargeText READ canEnlargeText NOTIFY fontSizeChanged)
    Q_PROPERTY(bool canShrinkText READ canShrinkText NOTIFY fontSizeChanged)
    Q_PROPERTY(double x READ x NOTIFY geometryChanged)
    Q_PROPERTY(double y READ y NOTIFY geometryChanged)
    Q_PROPERTY(double width READ width NOTIFY geometryChanged)
    Q_PROPERTY(double height READ height NOTIFY geometryChanged)

public:
    /// The text sizes offered, in pixels, smallest first: larger than the panes', since the
    /// overlay is read from a distance over other content.
    static constexpr std::array<double, 7> textSizes{18, 22, 26, 32, 40, 54, 72};
    static constexpr double minimumWidth = 240;
    static constexpr double minimumHeight = 56;

    explicit CaptionOverlaySettings(PreferenceStore &store, QObject *parent = nullptr);

    /// Whether windows on this platform can be kept above the others.
    static bool canStayOnTop(const QString &platformName);
    /// A stored geometry made to fit `area`: no larger than it and wholly inside it.
    static QRectF fitted(const QRectF &stored, const QRectF &area);

    /// Replaces the platform the warning about staying on top looks at.
    void setPlatformName(const QString &name) { m_platformName = name; }

    bool isOpen() const { return m_open; }
    void setOpen(bool open);
    bool isLocked() const { return m_locked; }
    void setLocked(bool locked);
    bool showsTranslation() const { return m_showsTranslation; }
    void setShowsTranslation(bool translation);
    int lines() const { return m_lines; }
    void setLines(int lines);
    double fontSize() const { return m_fontSize; }
    bool canEnlargeText() const { return m_fontSize < textSizes.back(); }
    bool canShrinkText() const { return m_fontSize > textSizes.front(); }
    Q_INVOKABLE void enlargeText();
    Q_INVOKABLE void shrinkText();
    /// One line more, and back to one after the most the overlay shows.
    Q_INVOKABLE void cycleLines();

    double x() const { return m_geometry.x(); }
    double y() const { return m_geometry.y(); }
    double width() const { return m_geometry.width(); }
    double height() const { return m_geometry.height(); }
    QRectF geometry() const { return m_geometry; }

    // A gesture reports its translation since it began; `endGesture` makes the result the
    // start of the next one.
    Q_INVOKABLE void move(double dx, double dy);
    Q_INVOKABLE void resize(double dx, double dy);
    Q_INVOKABLE void endGesture();

signals:
    void openChanged();
    /// Opening found that the overlay cannot stay above other windows here; said once.
    void warned(const QString &text);
    void lockedChanged();
    void showsTranslationChanged();
    void linesChanged();
    void fontSizeChanged();
    void geometryChanged();

private:
    void load();
    /// Stores the choice at once, even when unchanged, and signals a change.
    template<typename T>
    void assign(T &field, T value, const Setting &setting,
                void (CaptionOverlaySettings::*changed)());
    void setFontSize(double size);
    void storeGeometry();

    PreferenceStore &m_store;
    QString m_platformName;
    bool m_open = false;
    bool m_warnedAboutTop = false;
    bool m_locked = false;
    bool m_showsTranslation = false;
    int m_lines = 0;
    double m_fontSize = 0;
    QRectF m_geometry;
    QRectF m_gestureStart;
};

} // namespace lexavo
