#pragma once

#include "domain/deployment_config.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace lexavo {

class DesktopServices;
class UrlOpener;

/// The ways to reach support and what choosing each does. Only the ways this installation
/// gives a target are offered. Every entry ends by asking to be dismissed.
class SupportPopover : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application context holds the one support popover.")
    /// The deployment's contacts.
    Q_PROPERTY(
        lexavo::SupportContacts contacts READ contacts WRITE setContacts NOTIFY entriesChanged)
    /// Deployment data: a tel: link, an https booking page, an https chat invitation, an address.
    Q_PROPERTY(QString phoneLink READ phoneLink WRITE setPhoneLink NOTIFY entriesChanged)
    Q_PROPERTY(QString bookingPage READ bookingPage WRITE setBookingPage NOTIFY entriesChanged)
    Q_PROPERTY(
        QString communityChat READ communityChat WRITE setCommunityChat NOTIFY entriesChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY entriesChanged)
    /// Maps with action (an Entry), symbol, title, tint (a hex colour) or tintRole (a theme
    /// role), isCopy; only the entries that have a target.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY entriesChanged)
    /// Whether any way to reach support is deployed; without one there is nothing to show.
    Q_PROPERTY(bool hasEntries READ hasEntries NOTIFY entriesChanged)

public:
    enum Entry { TalkToSupport, BookCall, CommunityChat, CopyEmail };
    Q_ENUM(Entry)

    /// Links go to `links`, the address to `desktop`'s clipboard; both must outlive it.
    SupportPopover(const SupportContacts &contacts, UrlOpener &links, DesktopServices &desktop,
                   QObject *parent = nullptr);

    SupportContacts contacts() const { return m_contacts; }
    void setContacts(const SupportContacts &contacts);
    QString phoneLink() const { return m_contacts.phone; }
    void setPhoneLink(const QString &link);
    QString bookingPage() const { return m_contacts.bookingPage; }
    void setBookingPage(const QString &link);
    QString communityChat() const { return m_contacts.communityChat; }
    void setCommunityChat(const QString &link);
    QString email() const { return m_contacts.email; }
    void setEmail(const QString &address);
    QVariantList entries() const;
    bool hasEntries() const { return !entries().isEmpty(); }

    /// A link text the desktop may be asked to open: a well-formed tel: or https: URL. Other
    /// schemes are refused, since the text comes from a file and the desktop would run
    /// whatever handler a scheme names.
    static bool isOpenableLink(const QString &text);
    /// A text that can be an e-mail address: something, "@", a domain, and no spaces.
    static bool isAddress(const QString &text);

    /// Performs the entry's action, then emits `dismissed`.
    Q_INVOKABLE void activate(int entry);

signals:
    void entriesChanged();
    void dismissed();

private:
    void openLink(const QString &text);

    UrlOpener &m_links;
    DesktopServices &m_desktop;
    SupportContacts m_contacts;
};

} // namespace lexavo
