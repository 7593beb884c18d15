#include "support/keyring_daemon.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QThread>

#include <csignal>
#include <sys/types.h>

namespace {
const QString secrets_name = QStringLiteral("org.freedesktop.secrets");
} // namespace

KeyringDaemon::KeyringDaemon()
{
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    if (!bus)
        return;
    // The daemon takes its name shortly after `gnome-keyring-daemon --unlock` returns.
    QElapsedTimer clock;
    clock.start();
    while (!bus->isServiceRegistered(secrets_name) && clock.elapsed() < 10000)
        QThread::msleep(20);
    const QDBusReply<uint> pid = bus->servicePid(secrets_name);
    if (pid.isValid())
        pid_ = pid.value();
}

KeyringDaemon::~KeyringDaemon()
{
    if (stopped_)
        resume();
}

bool KeyringDaemon::stop()
{
    if (pid_ <= 0 || ::kill(static_cast<pid_t>(pid_), SIGSTOP) != 0)
        return false;
    stopped_ = true;
    return true;
}

bool KeyringDaemon::resume()
{
    if (pid_ <= 0 || ::kill(static_cast<pid_t>(pid_), SIGCONT) != 0)
        return false;
    stopped_ = false;
    return true;
}

bool KeyringDaemon::lock_default_collection()
{
    QDBusInterface service(secrets_name, QStringLiteral("/org/freedesktop/secrets"),
                           QStringLiteral("org.freedesktop.Secret.Service"), QDBusConnection::sessionBus());
    const QDBusReply<QDBusObjectPath> alias = service.call(QStringLiteral("ReadAlias"), QStringLiteral("default"));
    if (!alias.isValid() || alias.value().path() == QLatin1String("/"))
        return false;
    const QDBusReply<QList<QDBusObjectPath>> locked =
        service.call(QStringLiteral("Lock"), QVariant::fromValue(QList<QDBusObjectPath>{alias.value()}));
    return locked.isValid() && locked.value().contains(alias.value());
}
