#pragma once

#include <QObject>
#include <QString>

class QTimer;
class TokenLoader;

// Waits for the stored token through the event loop, never in a loop of its own, so
// the window stays responsive and a quit or a Cancel can end the wait. Ends in
// exactly one ready() or failed(), or in neither once cancelled. GUI thread only.
class TokenWait : public QObject
{
    Q_OBJECT
public:
    explicit TokenWait(TokenLoader *loader, QObject *parent = nullptr);

    // Starts waiting for the token; a failed read is asked again. The signals come
    // from the event loop, never from within this call.
    void start(int timeout_ms);
    void cancel();
    bool waiting() const { return waiting_; }

Q_SIGNALS:
    // The token is known now.
    void ready();
    // It is not: why, in words for the user.
    void failed(const QString &reason);

private:
    void _look_again();
    void _timed_out();

    TokenLoader *loader_;
    QTimer *timer_;
    bool waiting_ = false;
    int timeout_ms_ = 0;
};
