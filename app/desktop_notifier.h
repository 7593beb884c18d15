#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QVector>

class QSystemTrayIcon;

// Desktop notifications for a job that ended while the user looked elsewhere: the
// freedesktop notification service over D-Bus on Linux, the system tray's message
// elsewhere. Nothing happens, and nothing fails, where neither exists.
class DesktopNotifier : public QObject
{
    Q_OBJECT
public:
    explicit DesktopNotifier(QObject *parent = nullptr);

    // `body` is plain text; it is escaped where the service would read it as markup.
    // Where the service offers actions, a `file_path` adds "Show in Folder" and a `link`
    // "Copy Link" to the notification; elsewhere it is a plain one.
    void notify(const QString &title, const QString &body, const QString &file_path = QString(),
                const QString &link = QString());

    // The action keys sent to the service.
    static QString show_in_folder_key() { return QStringLiteral("show-in-folder"); }
    static QString copy_link_key() { return QStringLiteral("copy-link"); }

private Q_SLOTS:
    // The service's signals: a button clicked, a notification gone.
    void _action_invoked(uint id, const QString &action_key);
    void _notification_closed(uint id, uint reason);

private:
    struct Notice {
        QString title;
        QString body;
        QString file_path;
        QString link;
    };
    void _send(const Notice &notice);

    // The service's capabilities are asked once, asynchronously; notices wait meanwhile.
    bool capabilities_known_ = false;
    bool asking_ = false;
    bool body_markup_ = false;
    bool actions_ = false;
    QVector<Notice> waiting_;
    // The notifications still shown with actions, by the service's id.
    QHash<uint, Notice> shown_;
    QSystemTrayIcon *tray_ = nullptr;
};
