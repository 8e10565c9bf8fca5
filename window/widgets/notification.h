// A widget that is never shown, which screen readers find as a notification.
#pragma once

#include <QString>
#include <QWidget>

namespace window {

// Telling a sentence names the widget so and announces that it appeared:
// screen readers speak a notification that appears, wherever the focus is. It
// takes no focus and no click, being hidden; its role is given with the other
// widgets' (installAccessibleRoles).
class AccessibleNotification final : public QWidget {
    Q_OBJECT

public:
    explicit AccessibleNotification(QWidget* parent);

    void tell(const QString& sentence);
};

} // namespace window
