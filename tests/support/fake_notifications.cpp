#include "support/fake_notifications.h"

#include <QDBusMessage>

namespace {
const QString notifications_name = QStringLiteral("org.freedesktop.Notifications");
const QString notifications_path = QStringLiteral("/org/freedesktop/Notifications");
const QString file_manager_name = QStringLiteral("org.freedesktop.FileManager1");

class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    explicit FakeFileManager(QStringList *shown, QObject *parent) : QObject(parent), shown_(shown) {}

public Q_SLOTS:
    void ShowItems(const QStringList &uris, const QString &startup_id)
    {
        Q_UNUSED(startup_id)
        *shown_ += uris;
    }

private:
    QStringList *shown_;
};
} // namespace

FakeNotifications::FakeNotifications(const QStringList &capabilities, QObject *parent)
    : QObject(parent), capabilities(capabilities),
      bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-desktop")))
{
    file_manager_ = new FakeFileManager(&shown_items, this);
    registered_ = bus_.isConnected() &&
                  bus_.registerObject(notifications_path, this, QDBusConnection::ExportAllSlots) &&
                  bus_.registerService(notifications_name) &&
                  bus_.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), file_manager_,
                                      QDBusConnection::ExportAllSlots) &&
                  bus_.registerService(file_manager_name);
}

FakeNotifications::~FakeNotifications()
{
    bus_.unregisterService(notifications_name);
    bus_.unregisterService(file_manager_name);
    bus_.unregisterObject(notifications_path);
    bus_.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-desktop"));
}

QStringList FakeNotifications::GetCapabilities()
{
    return capabilities;
}

uint FakeNotifications::Notify(const QString &app_name, uint replaces_id, const QString &app_icon,
                               const QString &summary, const QString &body, const QStringList &actions,
                               const QVariantMap &hints, int expire_timeout)
{
    Q_UNUSED(app_name)
    Q_UNUSED(replaces_id)
    Q_UNUSED(app_icon)
    Q_UNUSED(hints)
    Q_UNUSED(expire_timeout)
    const uint id = static_cast<uint>(notices.size()) + 1;
    notices.append({id, summary, body, actions});
    return id;
}

void FakeNotifications::invoke(uint id, const QString &action_key)
{
    QDBusMessage signal =
        QDBusMessage::createSignal(notifications_path, notifications_name, QStringLiteral("ActionInvoked"));
    signal << id << action_key;
    bus_.send(signal);
}

#include "fake_notifications.moc"
