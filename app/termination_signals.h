#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C, a closed terminal) into the
// received() signal on the GUI thread, so the app can stop its jobs and quit the
// way it does when the user asks. One instance at a time; elsewhere than on Unix
// it never fires.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

Q_SIGNALS:
    void received(int signal_number);

private:
    void _read_pipe();

    QSocketNotifier *notifier_ = nullptr;
};
