#include "support/tiny_proxy.h"

#include "support/http_receiver.h"
#include "support/test_env.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QThread>

TinyProxy::~TinyProxy()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished();
    }
}

QString TinyProxy::start(const QString &dir, quint16 connect_port)
{
    port_ = HttpReceiver::closed_port();
    if (port_ == 0)
        return QStringLiteral("no free port");
    log_path_ = QDir(dir).filePath(QStringLiteral("tinyproxy.log"));
    const QString config_path = QDir(dir).filePath(QStringLiteral("tinyproxy.conf"));
    const QByteArray config = "Listen 127.0.0.1\nPort " + QByteArray::number(port_) +
                              "\nAllow 127.0.0.1\nTimeout 600\nMaxClients 20\nLogLevel Info\nLogFile \"" +
                              log_path_.toUtf8() + "\"\nConnectPort " + QByteArray::number(connect_port) + "\n";
    if (!write_file(config_path, config))
        return QStringLiteral("cannot write %1").arg(config_path);

    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start(QStringLiteral("tinyproxy"), {QStringLiteral("-d"), QStringLiteral("-c"), config_path});
    if (!process_.waitForStarted(10000))
        return QStringLiteral("tinyproxy did not start: ") + process_.errorString();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        QTcpSocket probe;
        probe.connectToHost(QStringLiteral("127.0.0.1"), port_);
        if (probe.waitForConnected(500))
            return QString();
        if (process_.state() == QProcess::NotRunning)
            break;
        QThread::msleep(20);
    }
    return QStringLiteral("tinyproxy does not listen: ") + QString::fromLocal8Bit(process_.readAll());
}

QString TinyProxy::url() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port_);
}

QString TinyProxy::log() const
{
    return QString::fromUtf8(read_file(log_path_));
}
