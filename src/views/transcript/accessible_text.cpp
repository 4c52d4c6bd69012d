/*
 * Picks the accessibility event from which string is empty: an insertion, a removal, or an update
 * carrying both.
 */
#include "accessible_text.h"

#include <QAccessible>
#include <QQuickItem>

namespace lexavo {

void AccessibleText::report(QQuickItem *item, int position, const QString &removed,
                            const QString &inserted) {
    if (!item || !QAccessible::isActive() || (removed.isEmpty() && inserted.isEmpty()))
        return;
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(item, position, inserted);
        QAccessible::updateAccessibility(&event);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(item, position, removed);
        QAccessible::updateAccessibility(&event);
    } else {
        // Both strings are non-empty here. Turning "cat" into "car", reported as "t" and "r" at
        // position 2, goes out as one replacement.
        QAccessibleTextUpdateEvent event(item, position, removed, inserted);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace lexavo
