#pragma once

#include <QtGlobal>

// The Secret Service of this test's own D-Bus session (scripts/with_keyring.sh):
// the process that owns "org.freedesktop.secrets" on the session bus.
class KeyringDaemon
{
public:
    KeyringDaemon();
    // Lets a stopped daemon go on, so the test's later store jobs are answered.
    ~KeyringDaemon();
    KeyringDaemon(const KeyringDaemon &) = delete;
    KeyringDaemon &operator=(const KeyringDaemon &) = delete;

    qint64 pid() const { return pid_; }
    // SIGSTOP: the daemon keeps its bus name but answers nothing until resume().
    bool stop();
    bool resume();
    // Locks its default collection: reads then find nothing and writes fail, since
    // unlocking would need a prompt.
    bool lock_default_collection();

private:
    qint64 pid_ = 0;
    bool stopped_ = false;
};
