/*
 * Blocks once on a portal read over the session bus, then subscribes to the change signal. Both
 * paths end in setFromPortalValue, which emits darkChanged only when the flag flips. Without a
 * session bus the constructor returns before subscribing, so the flag stays false.
 */
#include "system_color_scheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace lexavo {

namespace {
const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString interface = QStringLiteral("org.freedesktop.portal.Settings");
const QString group = QStringLiteral("org.freedesktop.appearance");
const QString key = QStringLiteral("color-scheme");
constexpr int portalTimeoutMs = 300;
constexpr uint preferDark = 1;
} // namespace

SystemColorScheme::SystemColorScheme(QObject *parent)
    : QObject(parent) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Read"));
    call << group << key;
    // Holds up the constructing thread for at most 300 ms. A timeout or error reply leaves the
    // flag false, yet the subscription below is still made, so a later change is picked up.
    const QDBusMessage reply = bus.call(call, QDBus::Block, portalTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        setFromPortalValue(reply.arguments().constFirst());
    bus.connect(service, path, interface, QStringLiteral("SettingChanged"), this,
                SLOT(onSettingChanged(QString, QString, QDBusVariant)));
}

void SystemColorScheme::onSettingChanged(const QString &changedGroup, const QString &changedKey,
                                         const QDBusVariant &value) {
    if (changedGroup == group && changedKey == key)
        setFromPortalValue(value.variant());
}

void SystemColorScheme::setFromPortalValue(const QVariant &value) {
    // Read() wraps the value in one or two variant layers depending on the portal version.
    QVariant inner = value;
    while (inner.canConvert<QDBusVariant>() && inner.userType() == qMetaTypeId<QDBusVariant>())
        inner = inner.value<QDBusVariant>().variant();
    // Only 1 means dark: toUInt() yields 0 for a value it cannot convert, so that counts as light,
    // as does any other number.
    const bool dark = inner.toUInt() == preferDark;
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit darkChanged();
}

} // namespace lexavo
