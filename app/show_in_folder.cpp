#include "app/show_in_folder.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#ifdef Q_OS_LINUX
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

namespace {
void open_folder(const QString &file_path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file_path).absolutePath()));
}
} // namespace

void show_in_folder(const QString &file_path)
{
#ifdef Q_OS_LINUX
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
        call << QStringList{QUrl::fromLocalFile(QFileInfo(file_path).absoluteFilePath()).toString()} << QString();
        // A file manager that is started for the call may take a while to answer.
        constexpr int call_timeout_ms = 10000;
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, call_timeout_ms), QCoreApplication::instance());
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                         [file_path](QDBusPendingCallWatcher *finished) {
                             const QDBusPendingReply<> reply = *finished;
                             finished->deleteLater();
                             if (reply.isError())
                                 open_folder(file_path);
                         });
        return;
    }
#endif
    open_folder(file_path);
}
