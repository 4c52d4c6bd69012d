#include "support_popover.h"

#include "presentation/desktop_services.h"

#include <QUrl>
#include <algorithm>

namespace lexavo {

namespace {

QVariantMap entry(SupportPopover::Entry action, const QString &symbol, const QString &title,
                  const QString &tint, const QString &tintRole, bool isCopy = false) {
    return {{QStringLiteral("action"), int(action)}, {QStringLiteral("symbol"), symbol},
            {QStringLiteral("title"), title},        {QStringLiteral("tint"), tint},
            {QStringLiteral("tintRole"), tintRole},  {QStringLiteral("isCopy"), isCopy}};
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

// An installation without contacts (this computer's engine alone, a test build) would
// otherwise offer rows that do nothing and an address row without an address. There is no
// tour to start, so none is offered.
QVariantList SupportPopover::entries() const {
    QVariantList entries;
    if (isOpenableLink(m_contacts.phone))
        entries.append(entry(TalkToSupport, QStringLiteral("phone.fill"), tr("Talk to Support"),
                             QStringLiteral("#22C55E"), {}));
    if (isOpenableLink(m_contacts.bookingPage))
        entries.append(entry(BookCall, QStringLiteral("calendar"), tr("Book a call"),
                             QStringLiteral("#5B6CFF"), {}));
    if (isOpenableLink(m_contacts.communityChat))
        entries.append(entry(CommunityChat, QStringLiteral("message.fill"), tr("WhatsApp Group"),
                             QStringLiteral("#22C55E"), {}));
    if (isAddress(m_contacts.email))
        entries.append(entry(CopyEmail, QStringLiteral("envelope.fill"), m_contacts.email, {},
                             QStringLiteral("textSecondary"), true));
    return entries;
}

bool SupportPopover::isAddress(const QString &text) {
    const qsizetype at = text.indexOf(u'@');
    return at > 0 && at < text.size() - 1 && text.indexOf(u'@', at + 1) < 0 &&
           std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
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
        // Copying nothing would only wipe what the user had on the clipboard.
        if (isAddress(m_contacts.email))
            m_desktop.copyText(m_contacts.email);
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
