#include "support_popover.h"

#include "presentation/desktop_services.h"

#include <QUrl>

namespace lexavo {

namespace {

QVariantMap entry(const QString &symbol, const QString &title, const QString &tint,
                  const QString &tintRole, bool isCopy = false) {
    return {{QStringLiteral("symbol"), symbol},
            {QStringLiteral("title"), title},
            {QStringLiteral("tint"), tint},
            {QStringLiteral("tintRole"), tintRole},
            {QStringLiteral("isCopy"), isCopy}};
}

} // namespace

SupportPopover::SupportPopover(const SupportContacts &contacts, UrlOpener &links,
                               DesktopServices &desktop, QObject *parent)
    : QObject(parent)
    , m_links(links)
    , m_desktop(desktop)
    , m_contacts(contacts) {}

void SupportPopover::setContacts(const SupportContacts &contacts) {
    if (m_contacts == contacts)
        return;
    m_contacts = contacts;
    emit entriesChanged();
}

void SupportPopover::setPhoneLink(const QString &link) {
    m_contacts.phone = link;
    emit entriesChanged();
}

void SupportPopover::setBookingPage(const QString &link) {
    m_contacts.bookingPage = link;
    emit entriesChanged();
}

void SupportPopover::setCommunityChat(const QString &link) {
    m_contacts.communityChat = link;
    emit entriesChanged();
}

void SupportPopover::setEmail(const QString &address) {
    m_contacts.email = address;
    emit entriesChanged();
}

QVariantList SupportPopover::entries() const {
    return {
        entry(QStringLiteral("phone.fill"), tr("Talk to Support"), QStringLiteral("#22C55E"), {}),
        entry(QStringLiteral("calendar"), tr("Book a call"), QStringLiteral("#5B6CFF"), {}),
        entry(QStringLiteral("message.fill"), tr("WhatsApp Group"), QStringLiteral("#22C55E"), {}),
        entry(QStringLiteral("envelope.fill"), m_contacts.email, {},
              QStringLiteral("textSecondary"), true),
        entry(QStringLiteral("questionmark"), tr("Start Tour"), {}, QStringLiteral("accent")),
    };
}

bool SupportPopover::isOpenableLink(const QString &text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || text.trimmed() != text)
        return false;
    if (url.scheme() == QLatin1String("tel"))
        return !url.path().isEmpty();
    return url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

void SupportPopover::activate(int entry) {
    switch (entry) {
    case TalkToSupport:
        openLink(m_contacts.phone);
        break;
    case BookCall:
        openLink(m_contacts.bookingPage);
        break;
    case CommunityChat:
        openLink(m_contacts.communityChat);
        break;
    case CopyEmail:
        m_desktop.copyText(m_contacts.email);
        break;
    case StartTour:
        break;
    default:
        return; // not an entry: nothing to do or dismiss
    }
    emit dismissed();
}

void SupportPopover::openLink(const QString &text) {
    if (isOpenableLink(text))
        m_links.open(QUrl(text, QUrl::StrictMode));
}

} // namespace lexavo
