#pragma once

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
    void notify(const QString &title, const QString &body);

private:
    struct Notice {
        QString title;
        QString body;
    };
    void _send(const Notice &notice);

    // The service's capabilities are asked once, asynchronously; notices wait meanwhile.
    bool capabilities_known_ = false;
    bool asking_ = false;
    bool body_markup_ = false;
    QVector<Notice> waiting_;
    QSystemTrayIcon *tray_ = nullptr;
};
