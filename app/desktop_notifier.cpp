#include "app/desktop_notifier.h"

#include "app/app_icon.h"
#include "app/show_in_folder.h"

#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QSystemTrayIcon>
#include <QWidget>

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

void DesktopNotifier::notify(const QString &title, const QString &body, const QString &file_path, const QString &link)
{
#ifdef Q_OS_LINUX
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    if (capabilities_known_) {
        _send({title, body, file_path, link});
        return;
    }
    waiting_.append({title, body, file_path, link});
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
        actions_ = reply.value().contains(QStringLiteral("actions"));
        if (actions_) {
            QDBusConnection connection = QDBusConnection::sessionBus();
            // The signatures stay normalized, as QDBusConnection looks the slots up by their text.
            // clang-format off
            connection.connect(service, object_path, interface, QStringLiteral("ActionInvoked"), this,
                               SLOT(_action_invoked(uint,QString)));
            connection.connect(service, object_path, interface, QStringLiteral("NotificationClosed"), this,
                               SLOT(_notification_closed(uint,uint)));
            // clang-format on
        }
        for (const Notice &notice : notices)
            _send(notice);
    });
#else
    Q_UNUSED(file_path)
    Q_UNUSED(link)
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
    // Pairs of key and label.
    QStringList actions;
    if (actions_ && !notice.file_path.isEmpty())
        actions << show_in_folder_key() << tr("Show in Folder");
    if (actions_ && !notice.link.isEmpty())
        actions << copy_link_key() << tr("Copy Link");
    // The body is markup where the service says it reads markup; the summary never is.
    call << QStringLiteral("Vantor Video Compressor") << 0u << app_id() << notice.title
         << (body_markup_ ? notice.body.toHtmlEscaped() : notice.body) << actions << hints << -1;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (actions.isEmpty()) {
        bus.asyncCall(call, call_timeout_ms);
        return;
    }
    // The service's id for it comes back with the answer; the actions are matched by it.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, call_timeout_ms), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, notice](QDBusPendingCallWatcher *finished) {
        const QDBusPendingReply<uint> reply = *finished;
        finished->deleteLater();
        if (!reply.isError())
            shown_.insert(reply.value(), notice);
    });
#else
    Q_UNUSED(notice)
#endif
}

void DesktopNotifier::_action_invoked(uint id, const QString &action_key)
{
    const auto found = shown_.constFind(id);
    if (found == shown_.constEnd())
        return; // another program's notification
    // Only what was offered: a key for an action this notification did not have does nothing.
    if (action_key == show_in_folder_key() && !found->file_path.isEmpty())
        show_in_folder(found->file_path, qobject_cast<QWidget *>(parent()));
    else if (action_key == copy_link_key() && !found->link.isEmpty())
        QGuiApplication::clipboard()->setText(found->link);
}

void DesktopNotifier::_notification_closed(uint id, uint reason)
{
    Q_UNUSED(reason)
    shown_.remove(id);
}
