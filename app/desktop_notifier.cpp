#include "app/desktop_notifier.h"

#include "app/app_icon.h"

#include <QApplication>
#include <QIcon>
#include <QSystemTrayIcon>

#ifdef Q_OS_LINUX
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString object_path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
// Never long enough to matter: every call is asynchronous.
constexpr int call_timeout_ms = 5000;
} // namespace
#endif

DesktopNotifier::DesktopNotifier(QObject *parent) : QObject(parent) {}

void DesktopNotifier::notify(const QString &title, const QString &body)
{
#ifdef Q_OS_LINUX
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    if (capabilities_known_) {
        _send({title, body});
        return;
    }
    waiting_.append({title, body});
    if (asking_)
        return;
    asking_ = true;
    const QDBusMessage call =
        QDBusMessage::createMethodCall(service, object_path, interface, QStringLiteral("GetCapabilities"));
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, call_timeout_ms), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        const QDBusPendingReply<QStringList> reply = *finished;
        finished->deleteLater();
        asking_ = false;
        const QVector<Notice> notices = waiting_;
        waiting_.clear();
        if (reply.isError())
            return; // no service: these notices go unshown, and the next one asks again
        capabilities_known_ = true;
        body_markup_ = reply.value().contains(QStringLiteral("body-markup"));
        for (const Notice &notice : notices)
            _send(notice);
    });
#else
    if (!QSystemTrayIcon::isSystemTrayAvailable() || !QSystemTrayIcon::supportsMessages())
        return;
    if (!tray_) {
        tray_ = new QSystemTrayIcon(QApplication::windowIcon(), this);
        tray_->show();
    }
    tray_->showMessage(title, body);
#endif
}

void DesktopNotifier::_send(const Notice &notice)
{
#ifdef Q_OS_LINUX
    QDBusMessage call = QDBusMessage::createMethodCall(service, object_path, interface, QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), app_id());
    // The body is markup where the service says it reads markup; the summary never is.
    call << QStringLiteral("Vantor Video Compressor") << 0u << app_id() << notice.title
         << (body_markup_ ? notice.body.toHtmlEscaped() : notice.body) << QStringList() << hints << -1;
    QDBusConnection::sessionBus().asyncCall(call, call_timeout_ms);
#else
    Q_UNUSED(notice)
#endif
}
