#pragma once

#include <QObject>
#include <QString>

class AppSession;
class QWidget;

// The settings dialog's round trip: opens it on the session's settings, destinations and
// token, and on OK stores what the user chose.
class SettingsFlow : public QObject
{
    Q_OBJECT
public:
    SettingsFlow(AppSession *session, QObject *parent);

    // Shows the dialog over `parent`; true when the user accepted and the settings were saved.
    bool run(QWidget *parent);

Q_SIGNALS:
    // A line for the activity log.
    void log_line(const QString &message);

private:
    AppSession *session_;
};
