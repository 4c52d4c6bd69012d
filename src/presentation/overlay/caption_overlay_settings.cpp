/*
 * Holds the caption overlay's options and geometry and keeps them in the preference store. The
 * constructor loads them, bringing the text size and rectangle into what can be shown now. Option
 * setters pass through `assign`, which writes the store and signals real changes. During a drag,
 * `move` and `resize` work from the rectangle saved in `m_gestureStart`, and `endGesture` must
 * follow to set the base for the next drag.
 */
#include "caption_overlay_settings.h"

#include "caption_overlay_model.h"
#include "presentation/screen_area.h"
#include "presentation/settings/preference_store.h"
#include "presentation/settings/settings_table.h"

#include <QGuiApplication>
#include <QJsonValue>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace lexavo {

namespace {

// The stored settings and the overlay state their limits separately; these checks stop the build
// if only one side is changed.
static_assert(setting::overlayLines.minimum == CaptionOverlayModel::minimumLines &&
              setting::overlayLines.maximum == CaptionOverlayModel::maximumLines);
static_assert(setting::overlayFontSize.minimum == CaptionOverlaySettings::textSizes.front() &&
              setting::overlayFontSize.maximum == CaptionOverlaySettings::textSizes.back());

/// The offered size nearest to `size`.
double nearestTextSize(double size) {
    const auto &sizes = CaptionOverlaySettings::textSizes;
    // On a tie `min_element` keeps the first, so a size halfway between two neighbours takes the
    // one listed earlier.
    return *std::min_element(sizes.begin(), sizes.end(), [size](double a, double b) {
        return std::abs(a - size) < std::abs(b - size);
    });
}

/// Bottom centre of the area, the usual place for captions.
QRectF defaultGeometry(const QRectF &area) {
    // On a 1920 by 1080 area at the origin the width is min(900, 1152) = 900, which puts the top
    // left corner at (510, 850). An area 1000 wide gives a width of 600.
    const double width = std::min(900.0, area.width() * 0.6);
    const double height = 150;
    return {area.center().x() - width / 2, area.bottom() - height - 80, width, height};
}

} // namespace

CaptionOverlaySettings::CaptionOverlaySettings(PreferenceStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_platformName(QGuiApplication::platformName()) {
    load();
}

bool CaptionOverlaySettings::canStayOnTop(const QString &platformName) {
    // A prefix test also covers platform names such as "wayland-egl".
    return !platformName.startsWith(QStringLiteral("wayland"));
}

QRectF CaptionOverlaySettings::fitted(const QRectF &stored, const QRectF &area) {
    // The lower limit shrinks with the area because `std::clamp` requires it not to exceed the
    // upper one. Size is settled before position, whose limit depends on it: on an area from 0 to
    // 1920, a stored x of 3000 with width 900 becomes 1020.
    const double width =
        std::clamp(stored.width(), std::min(minimumWidth, area.width()), area.width());
    const double height =
        std::clamp(stored.height(), std::min(minimumHeight, area.height()), area.height());
    const double x = std::clamp(stored.x(), area.left(), area.left() + area.width() - width);
    const double y = std::clamp(stored.y(), area.top(), area.top() + area.height() - height);
    return {x, y, width, height};
}

void CaptionOverlaySettings::load() {
    m_locked = readBool(m_store, setting::overlayLocked);
    m_showsTranslation = readBool(m_store, setting::overlayShowsTranslation);
    m_lines = readInt(m_store, setting::overlayLines);
    m_fontSize = nearestTextSize(readNumber(m_store, setting::overlayFontSize));
    // Another screen layout, or another program, may have left any number there: the overlay
    // always comes back whole on the screens there are now.
    const QRectF area = screenArea();
    const QRectF fallback = defaultGeometry(area);
    const QRectF stored(readNumber(m_store, setting::overlayX, fallback.x()),
                        readNumber(m_store, setting::overlayY, fallback.y()),
                        readNumber(m_store, setting::overlayWidth, fallback.width()),
                        readNumber(m_store, setting::overlayHeight, fallback.height()));
    m_geometry = fitted(stored, area);
    // A first drag needs a base before any `endGesture` has run.
    m_gestureStart = m_geometry;
}

void CaptionOverlaySettings::setOpen(bool open) {
    if (m_open == open)
        return;
    m_open = open;
    emit openChanged();
    // The warning is given at most once in this object's life, on an opening, and after listeners
    // have heard of that opening. The open state itself is not written to the store.
    if (m_open && !m_warnedAboutTop && !canStayOnTop(m_platformName)) {
        m_warnedAboutTop = true;
        emit warned(tr("This desktop does not let the caption overlay stay above other windows; "
                       "it may be covered when another window is raised."));
    }
}

template<typename T>
void CaptionOverlaySettings::assign(T &field, T value, const Setting &setting,
                                    void (CaptionOverlaySettings::*changed)()) {
    // The write comes before the comparison, so choosing the current value still reaches the
    // store. That matters after `load`, which may hold an adjusted value, such as a rounded text
    // size, that the store does not have.
    writeSetting(m_store, setting, value);
    if (field == value)
        return;
    field = value;
    emit(this->*changed)();
}

void CaptionOverlaySettings::setLocked(bool locked) {
    assign(m_locked, locked, setting::overlayLocked, &CaptionOverlaySettings::lockedChanged);
}

void CaptionOverlaySettings::setShowsTranslation(bool translation) {
    assign(m_showsTranslation, translation, setting::overlayShowsTranslation,
           &CaptionOverlaySettings::showsTranslationChanged);
}

void CaptionOverlaySettings::setLines(int lines) {
    assign(m_lines,
           std::clamp(lines, CaptionOverlayModel::minimumLines, CaptionOverlayModel::maximumLines),
           setting::overlayLines, &CaptionOverlaySettings::linesChanged);
}

void CaptionOverlaySettings::cycleLines() {
    // Repeated calls step through 1, 2, 3 and back to 1.
    setLines(m_lines >= CaptionOverlayModel::maximumLines ? CaptionOverlayModel::minimumLines
                                                          : m_lines + 1);
}

void CaptionOverlaySettings::setFontSize(double size) {
    assign(m_fontSize, size, setting::overlayFontSize, &CaptionOverlaySettings::fontSizeChanged);
}

void CaptionOverlaySettings::enlargeText() {
    // `upper_bound` finds the first size strictly larger, so this also works from a size between
    // two offered ones. It relies on `textSizes` being in ascending order, and at the largest size
    // nothing happens.
    const auto next = std::upper_bound(textSizes.begin(), textSizes.end(), m_fontSize);
    if (next != textSizes.end())
        setFontSize(*next);
}

void CaptionOverlaySettings::shrinkText() {
    // `lower_bound` finds the first size not below the current one, so the entry before it is
    // strictly smaller; at the smallest there is none.
    const auto next = std::lower_bound(textSizes.begin(), textSizes.end(), m_fontSize);
    if (next != textSizes.begin())
        setFontSize(*std::prev(next));
}

// Runs on each step of a drag, so the stored rectangle follows the gesture and does not wait for
// its end.
void CaptionOverlaySettings::storeGeometry() {
    emit geometryChanged();
    writeSetting(m_store, setting::overlayX, m_geometry.x());
    writeSetting(m_store, setting::overlayY, m_geometry.y());
    writeSetting(m_store, setting::overlayWidth, m_geometry.width());
    writeSetting(m_store, setting::overlayHeight, m_geometry.height());
}

void CaptionOverlaySettings::move(double dx, double dy) {
    // The offsets count from the start of the gesture, not from the previous call: from x 510,
    // calls with `dx` 10 and then 25 give 520 and then 535. The area is not checked here; `load`
    // fits the rectangle to it.
    m_geometry.moveTopLeft(m_gestureStart.topLeft() + QPointF(dx, dy));
    storeGeometry();
}

void CaptionOverlaySettings::resize(double dx, double dy) {
    // The top left corner stays put and only the minimum size is enforced. As the size is worked
    // out from the starting one, dragging past the minimum and back does not build up an error.
    m_geometry.setSize({std::max(minimumWidth, m_gestureStart.width() + dx),
                        std::max(minimumHeight, m_gestureStart.height() + dy)});
    storeGeometry();
}

void CaptionOverlaySettings::endGesture() {
    // If this is skipped, the next drag starts from the old rectangle and the overlay jumps.
    m_gestureStart = m_geometry;
}

} // namespace lexavo
