// The hidden notification that carries a sentence to screen readers.
#include "window/widgets/notification.h"

#include <QAccessible>

namespace window {

AccessibleNotification::AccessibleNotification(QWidget* parent) : QWidget(parent) {
    // Hidden on purpose, so that showing the window does not show it.
    hide();
}

// Orca speaks a notification as it appears; the widget itself stays hidden.
void AccessibleNotification::tell(const QString& sentence) {
    setAccessibleName(sentence);
    QAccessibleEvent appeared(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
}

} // namespace window
