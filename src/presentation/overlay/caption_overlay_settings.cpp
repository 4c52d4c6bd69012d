#include "caption_overlay_settings.h"

#include "caption_overlay_model.h"
#include "domain/notification.h"
#include "presentation/settings/preference_store.h"
#include "presentation/transcription_view_model.h"

#include <QGuiApplication>
#include <QJsonValue>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace lexavo {

namespace {

double storedNumber(const PreferenceStore &store, const QString &key, double fallback) {
    const QJsonValue value = store.value(key);
    return value.isDouble() && std::isfinite(value.toDouble()) ? value.toDouble() : fallback;
}

/// The offered size nearest to `size`.
double nearestTextSize(double size) {
    const auto &sizes = CaptionOverlaySettings::textSizes;
    return *std::min_element(sizes.begin(), sizes.end(), [size](double a, double b) {
        return std::abs(a - size) < std::abs(b - size);
    });
}

/// Bottom centre of the area, the usual place for captions.
QRectF defaultGeometry(const QRectF &area) {
    const double width = std::min(900.0, area.width() * 0.6);
    const double height = 150;
    return {area.center().x() - width / 2, area.bottom() - height - 80, width, height};
}

} // namespace

CaptionOverlaySettings::CaptionOverlaySettings(QObject *parent)
    : QObject(parent)
    , m_platformName(QGuiApplication::platformName()) {
    m_geometry = defaultGeometry(screenArea());
    m_gestureStart = m_geometry;
}

bool CaptionOverlaySettings::canStayOnTop(const QString &platformName) {
    return !platformName.startsWith(QStringLiteral("wayland"));
}

QRectF CaptionOverlaySettings::screenArea() {
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->availableVirtualGeometry();
    return {0, 0, 1920, 1080};
}

QRectF CaptionOverlaySettings::fitted(const QRectF &stored, const QRectF &area) {
    const double width =
        std::clamp(stored.width(), std::min(minimumWidth, area.width()), area.width());
    const double height =
        std::clamp(stored.height(), std::min(minimumHeight, area.height()), area.height());
    const double x = std::clamp(stored.x(), area.left(), area.left() + area.width() - width);
    const double y = std::clamp(stored.y(), area.top(), area.top() + area.height() - height);
    return {x, y, width, height};
}

void CaptionOverlaySettings::setViewModel(TranscriptionViewModel *viewModel) {
    if (m_viewModel == viewModel)
        return;
    m_viewModel = viewModel;
    emit viewModelChanged();
    load();
}

void CaptionOverlaySettings::load() {
    m_store = m_viewModel ? m_viewModel->store() : nullptr;
    if (!m_store)
        return;
    const QJsonValue locked = m_store->value(lockedKey);
    m_locked = locked.isBool() && locked.toBool();
    const QJsonValue translation = m_store->value(showsTranslationKey);
    m_showsTranslation = translation.isBool() && translation.toBool();
    // Bounded while still a double: any number may be stored, and one beyond int's range
    // has no int to become.
    m_lines = int(std::clamp(std::trunc(storedNumber(*m_store, linesKey, 2)),
                             double(CaptionOverlayModel::minimumLines),
                             double(CaptionOverlayModel::maximumLines)));
    m_fontSize = nearestTextSize(storedNumber(*m_store, fontSizeKey, 26));
    // Another screen layout, or another program, may have left any number there: the overlay
    // always comes back whole on the screens there are now.
    const QRectF area = screenArea();
    const QRectF fallback = defaultGeometry(area);
    const QRectF stored(storedNumber(*m_store, xKey, fallback.x()),
                        storedNumber(*m_store, yKey, fallback.y()),
                        storedNumber(*m_store, widthKey, fallback.width()),
                        storedNumber(*m_store, heightKey, fallback.height()));
    m_geometry = fitted(stored, area);
    m_gestureStart = m_geometry;
    emit lockedChanged();
    emit showsTranslationChanged();
    emit linesChanged();
    emit fontSizeChanged();
    emit geometryChanged();
}

void CaptionOverlaySettings::setOpen(bool open) {
    if (m_open == open)
        return;
    m_open = open;
    emit openChanged();
    if (m_open && !m_warnedAboutTop && m_viewModel && !canStayOnTop(m_platformName)) {
        m_warnedAboutTop = true;
        m_viewModel->setNotification(BackendNotification{
            NotificationKind::Warning,
            tr("This desktop does not let the caption overlay stay above other windows; it may "
               "be covered when another window is raised."),
        });
    }
}

template<typename T>
void CaptionOverlaySettings::assign(T &field, T value, const QString &key,
                                    void (CaptionOverlaySettings::*changed)()) {
    if (m_store)
        m_store->setValue(key, value);
    if (field == value)
        return;
    field = value;
    emit(this->*changed)();
}

void CaptionOverlaySettings::setLocked(bool locked) {
    assign(m_locked, locked, lockedKey, &CaptionOverlaySettings::lockedChanged);
}

void CaptionOverlaySettings::setShowsTranslation(bool translation) {
    assign(m_showsTranslation, translation, showsTranslationKey,
           &CaptionOverlaySettings::showsTranslationChanged);
}

void CaptionOverlaySettings::setLines(int lines) {
    assign(m_lines,
           std::clamp(lines, CaptionOverlayModel::minimumLines, CaptionOverlayModel::maximumLines),
           linesKey, &CaptionOverlaySettings::linesChanged);
}

void CaptionOverlaySettings::setFontSize(double size) {
    assign(m_fontSize, size, fontSizeKey, &CaptionOverlaySettings::fontSizeChanged);
}

void CaptionOverlaySettings::enlargeText() {
    const auto next = std::upper_bound(textSizes.begin(), textSizes.end(), m_fontSize);
    if (next != textSizes.end())
        setFontSize(*next);
}

void CaptionOverlaySettings::shrinkText() {
    const auto next = std::lower_bound(textSizes.begin(), textSizes.end(), m_fontSize);
    if (next != textSizes.begin())
        setFontSize(*std::prev(next));
}

void CaptionOverlaySettings::storeGeometry() {
    emit geometryChanged();
    if (!m_store)
        return;
    m_store->setValue(xKey, m_geometry.x());
    m_store->setValue(yKey, m_geometry.y());
    m_store->setValue(widthKey, m_geometry.width());
    m_store->setValue(heightKey, m_geometry.height());
}

void CaptionOverlaySettings::move(double dx, double dy) {
    m_geometry.moveTopLeft(m_gestureStart.topLeft() + QPointF(dx, dy));
    storeGeometry();
}

void CaptionOverlaySettings::resize(double dx, double dy) {
    m_geometry.setSize({std::max(minimumWidth, m_gestureStart.width() + dx),
                        std::max(minimumHeight, m_gestureStart.height() + dy)});
    storeGeometry();
}

void CaptionOverlaySettings::endGesture() {
    m_gestureStart = m_geometry;
}

} // namespace lexavo
