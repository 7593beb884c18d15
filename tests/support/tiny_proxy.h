#pragma once

#include <QProcess>
#include <QString>

// Debian's tinyproxy, run in the foreground on 127.0.0.1 for the life of the object.
class TinyProxy
{
public:
    TinyProxy() = default;
    ~TinyProxy();
    TinyProxy(const TinyProxy &) = delete;
    TinyProxy &operator=(const TinyProxy &) = delete;

    // Writes its configuration and log into `dir` and waits until it accepts
    // connections. CONNECT (for HTTPS) is allowed to `connect_port` only. Empty on
    // success, else what went wrong.
    QString start(const QString &dir, quint16 connect_port);

    // "http://127.0.0.1:{port}"
    QString url() const;
    // Its log so far: one "Request (file descriptor N): {request line}" per request.
    QString log() const;

private:
    QProcess process_;
    QString log_path_;
    quint16 port_ = 0;
};
