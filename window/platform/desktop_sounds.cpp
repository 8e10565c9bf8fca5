// Reading the desktop's sound switches from the portal's settings: asked from a thread of its
// own, through a connection of its own, and followed through Qt's D-Bus as they change.
#include "window/platform/desktop_sounds.h"

#include "window/platform/bus_probe.h"
#include "window/platform/portal_settings.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QEvent>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

namespace window {

// Shared by the switches and the thread that asks for them, which may outlive them.
struct SwitchReading {
    std::mutex mutex;
    DesktopSounds* owner = nullptr; // guarded by mutex; none once the switches have gone
    bool over = false;              // guarded by mutex
    QString connectionName;
};

namespace {

using namespace std::chrono_literals;

// As long as the screen reader's buses are given to greet; then each question to the portal
// may take a moment more, which the bell does not wait for.
constexpr auto GreetingPatience = 500ms;
constexpr int ReplyPatienceMs = 1000;

constexpr const char* SettingsInterface = "org.freedesktop.portal.Settings";

QString portalService() {
    return QStringLiteral("org.freedesktop.portal.Desktop");
}

QString portalPath() {
    return QStringLiteral("/org/freedesktop/portal/desktop");
}

// The portal's answer for each switch, and whether a portal answered at all; a portal that
// is not there, or does not answer in time, is asked no more.
std::pair<SwitchStates, bool> askThePortal(const QDBusConnection& bus) {
    SwitchStates states{};
    bool answered = false;
    for (size_t i = 0; i < SoundSwitches.size(); ++i) {
        QDBusMessage read = QDBusMessage::createMethodCall(portalService(), portalPath(),
                                                           QLatin1String(SettingsInterface),
                                                           QStringLiteral("Read"));
        read << QLatin1String(SoundSwitches.at(i).space) << QLatin1String(SoundSwitches.at(i).key);
        const QDBusMessage reply = bus.call(read, QDBus::Block, ReplyPatienceMs);
        if (reply.type() == QDBusMessage::ReplyMessage) {
            answered = true;
            if (reply.arguments().size() == 1) {
                states.at(i) = switchState(reply.arguments().front());
            }
        } else if (reply.errorName() == QLatin1String("org.freedesktop.portal.Error.NotFound")) {
            answered = true; // a portal whose desktop has no such setting
        } else {
            break;
        }
    }
    return {states, answered};
}

std::atomic<int> connectionsMade{0};

} // namespace

// The asking's outcome, handed from its thread to the switches' own.
class DesktopSounds::Answer : public QEvent {
public:
    Answer(const SwitchStates& states, bool portalAnswered)
        : QEvent(type()), states(states), portalAnswered(portalAnswered) {}
    static Type type() {
        static const auto registered = static_cast<Type>(registerEventType());
        return registered;
    }
    SwitchStates states;
    bool portalAnswered;
};

bool bellMaySound(const SwitchStates& states) {
    return std::none_of(states.begin(), states.end(),
                        [](const std::optional<bool>& state) { return state == false; });
}

std::optional<bool> switchState(const QVariant& value) {
    // The portal wraps a value once (ReadOne, SettingChanged) or twice (the older Read).
    constexpr int Wrappings = 2;
    QVariant unwrapped = value;
    for (int i = 0; i < Wrappings && unwrapped.metaType() == QMetaType::fromType<QDBusVariant>();
         ++i) {
        unwrapped = qvariant_cast<QDBusVariant>(unwrapped).variant();
    }
    if (unwrapped.metaType() != QMetaType::fromType<bool>()) {
        return std::nullopt;
    }
    return unwrapped.toBool();
}

DesktopSounds::DesktopSounds() : reading_(std::make_shared<SwitchReading>()) {
    reading_->owner = this;
    // A connection of the reading's own, named for this reading alone, which the main thread
    // never opens: Qt's D-Bus opens a connection on its one thread, and that thread waits
    // for a bus that takes the connection and stalls; the probe makes sure it greets first.
    reading_->connectionName =
        QStringLiteral("yorubena-desktop-sounds-%1").arg(connectionsMade.fetch_add(1));
    const auto ask = [](const std::shared_ptr<SwitchReading>& reading, const std::string& address) {
        std::pair<SwitchStates, bool> answer{SwitchStates{}, false};
        if (busGreets(address, std::chrono::steady_clock::now() + GreetingPatience)) {
            const QDBusConnection bus = QDBusConnection::connectToBus(
                QString::fromLocal8Bit(address), reading->connectionName);
            if (bus.isConnected()) {
                answer = askThePortal(bus);
            }
        }
        const std::scoped_lock lock(reading->mutex);
        reading->over = true;
        if (reading->owner == nullptr) {
            QDBusConnection::disconnectFromBus(reading->connectionName);
            return;
        }
        // Taken on the main thread; dropped with the switches if they go first.
        QCoreApplication::postEvent(reading->owner, new Answer(answer.first, answer.second));
    };
    // The environment is read here, on the main thread, which alone writes it.
    try {
        std::thread(ask, reading_, sessionBusAddress()).detach();
    } catch (const std::system_error&) {
        asked_ = true; // no thread to ask from: no switch found, the bell as it always was
        reading_->over = true;
    }
}

DesktopSounds::~DesktopSounds() {
    const std::scoped_lock lock(reading_->mutex);
    reading_->owner = nullptr;
    if (reading_->over) {
        QDBusConnection::disconnectFromBus(reading_->connectionName);
    }
}

bool DesktopSounds::event(QEvent* event) {
    if (event->type() == Answer::type()) {
        const auto* answer = static_cast<const Answer*>(event);
        takeAnswer(answer->states, answer->portalAnswered);
        return true;
    }
    return QObject::event(event);
}

void DesktopSounds::takeAnswer(const SwitchStates& states, bool portalAnswered) {
    states_ = states;
    asked_ = true;
    if (!portalAnswered) {
        return;
    }
    auto* settings = new PortalSettings(QDBusConnection(reading_->connectionName), this);
    connect(settings, &PortalSettings::SettingChanged, this,
            [this](const QString& space, const QString& key, const QDBusVariant& value) {
                takeChange(space, key, value.variant());
            });
}

void DesktopSounds::takeChange(const QString& space, const QString& key, const QVariant& value) {
    for (size_t i = 0; i < SoundSwitches.size(); ++i) {
        if (space == QLatin1String(SoundSwitches.at(i).space) &&
            key == QLatin1String(SoundSwitches.at(i).key)) {
            states_.at(i) = switchState(value);
        }
    }
}

} // namespace window
