#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QLocalServer;
class QLocalSocket;

// Makes one process the owner of the app's state (the queue, its resume): it holds a lock
// in the data folder for its lifetime and listens on a local socket named for that
// folder, so a second launch hands its paths to the owner instead of running beside it.
// Needs only QtCore and QtNetwork, so a front end without widgets can use it as well.
class InstanceGuard : public QObject
{
    Q_OBJECT
public:
    // `data_folder` holds the lock; its path names the socket, so each user (and each
    // test's home) has its own.
    explicit InstanceGuard(const QString &data_folder, QObject *parent = nullptr);
    ~InstanceGuard() override;

    // "{AppDataLocation}": the folder the queue and its records live in.
    static QString default_data_folder();

    // Takes the lock (a stale one, whose process is gone, is taken over). False when a live
    // process holds it: hand_over() then. Needs no application object yet.
    bool claim();
    // What the owner answers another launch.
    enum class Answer {
        Take,   // the window: takes the paths into its queue
        Refuse, // a headless run: its queue is fixed, and the launch is told so at once
    };
    // For the owner, once the application object exists: listens for other launches.
    void listen(Answer answer = Answer::Take);
    bool owns() const { return owns_; }

    enum class HandOver {
        Taken,      // the owner took the paths
        Refused,    // the owner answered that it takes none (a headless run)
        Unanswered, // none answered in time; the reason is in `error`
    };
    // Sends `paths` (made absolute here, as the owner runs elsewhere) to the owner and
    // waits for its answer.
    HandOver hand_over(const QStringList &paths, int timeout_ms, QString *error);

    QString server_name() const { return server_name_; }

Q_SIGNALS:
    // Paths another launch handed over, in the order given; possibly none (a bare launch,
    // which asks only to be shown).
    void received(const QStringList &paths);

private:
    void _accept();
    void _read(QLocalSocket *socket);

    QString folder_;
    QString server_name_;
    QLockFile lock_;
    QLocalServer *server_ = nullptr;
    Answer answer_ = Answer::Take;
    bool owns_ = false;
};

// One hand-over as it crosses the socket: a line of JSON, {"version": 1, "paths": [...]}.
QByteArray encode_hand_over(const QStringList &paths);
// The paths of a line, or false for one that is not ours.
bool decode_hand_over(const QByteArray &line, QStringList *paths);
