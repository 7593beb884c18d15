#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

// A notification service and a file manager on the session bus, on a connection of their
// own (so their signals cross the bus as a real service's do). They record what they
// were asked and answer with the capabilities they were given.
class FakeNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Notice {
        uint id;
        QString summary;
        QString body;
        QStringList actions;
    };

    explicit FakeNotifications(const QStringList &capabilities = {QStringLiteral("body")}, QObject *parent = nullptr);
    ~FakeNotifications() override;

    // False when the bus or a name could not be had.
    bool registered() const { return registered_; }
    QStringList capabilities; // what GetCapabilities answers
    QVector<Notice> notices;
    QStringList shown_items; // what the file manager was asked to show

    // As when the user clicks an action's button on notification `id`.
    void invoke(uint id, const QString &action_key);

public Q_SLOTS:
    QStringList GetCapabilities();
    uint Notify(const QString &app_name, uint replaces_id, const QString &app_icon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int expire_timeout);

private:
    QDBusConnection bus_;
    bool registered_ = false;
    QObject *file_manager_ = nullptr;
};
