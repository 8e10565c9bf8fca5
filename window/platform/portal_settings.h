// The desktop portal's settings interface as Qt's D-Bus delivers its signal of a changed setting.
#pragma once

#include <QDBusAbstractInterface>
#include <QDBusConnection>
#include <QDBusVariant>
#include <QString>

namespace window {

// Connected to a typed signal here, Qt's D-Bus matches the portal's signal for it. Taken from
// any sender on the bus: naming the portal's service would have Qt ask the bus who owns it,
// and wait for the answer.
class PortalSettings : public QDBusAbstractInterface {
    Q_OBJECT
public:
    PortalSettings(const QDBusConnection& bus, QObject* parent)
        : QDBusAbstractInterface(QString(), QStringLiteral("/org/freedesktop/portal/desktop"),
                                 "org.freedesktop.portal.Settings", bus, parent) {}

Q_SIGNALS:
    void SettingChanged(const QString& space, const QString& key, const QDBusVariant& value);
};

} // namespace window
