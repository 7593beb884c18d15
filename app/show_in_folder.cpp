#include "app/show_in_folder.h"

#include "app/message_boxes.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#ifdef Q_OS_LINUX
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

namespace {
// Says so when no program could be started for the folder (no xdg-open, no desktop).
void open_folder(const QString &file_path, const QPointer<QWidget> &box_parent)
{
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file_path).absolutePath())) || !box_parent)
        return;
    show_message_box(box_parent, QMessageBox::Warning, QCoreApplication::translate("ShowInFolder", "Show in Folder"),
                     show_in_folder_failure_text(file_path));
}
} // namespace

QString show_in_folder_failure_text(const QString &file_path)
{
    return QCoreApplication::translate("ShowInFolder", "No file manager could be opened. %1 is in this folder:\n%2")
        .arg(QFileInfo(file_path).fileName(), QDir::toNativeSeparators(QFileInfo(file_path).absolutePath()));
}

void show_in_folder(const QString &file_path, QWidget *box_parent)
{
    const QPointer<QWidget> parent(box_parent);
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
                         [file_path, parent](QDBusPendingCallWatcher *finished) {
                             const QDBusPendingReply<> reply = *finished;
                             finished->deleteLater();
                             if (reply.isError())
                                 open_folder(file_path, parent);
                         });
        return;
    }
#endif
    open_folder(file_path, parent);
}
