#include "app/instance_guard.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace {
constexpr int protocol_version = 1;
// A hand-over carries paths, not files: anything far larger is not ours.
constexpr qint64 max_line_bytes = qint64(4) * 1024 * 1024;
const QByteArray receipt = QByteArrayLiteral("ok\n");
const QByteArray refusal = QByteArrayLiteral("busy\n");

QString lock_path(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("instance.lock"));
}

QString name_for(const QString &folder)
{
    // Sockets live in one shared folder: a digest of our data folder keeps users apart
    // and stays short (socket paths are limited to about 100 bytes).
    const QByteArray digest =
        QCryptographicHash::hash(QDir::cleanPath(QDir(folder).absolutePath()).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(20);
    return QStringLiteral("vantor-video-compressor-") + QString::fromLatin1(digest);
}
} // namespace

QByteArray encode_hand_over(const QStringList &paths)
{
    const QJsonObject root{{QStringLiteral("version"), protocol_version},
                           {QStringLiteral("paths"), QJsonArray::fromStringList(paths)}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact) + '\n';
}

bool decode_hand_over(const QByteArray &line, QStringList *paths)
{
    const QJsonDocument doc = QJsonDocument::fromJson(line.trimmed());
    const QJsonObject root = doc.object();
    if (!doc.isObject() || root.value(QLatin1String("version")).toInt(-1) != protocol_version)
        return false;
    const QJsonValue list = root.value(QLatin1String("paths"));
    if (!list.isArray())
        return false;
    QStringList read;
    const QJsonArray array = list.toArray();
    for (const QJsonValue &value : array) {
        if (!value.isString())
            return false;
        read.append(value.toString());
    }
    *paths = read;
    return true;
}

InstanceGuard::InstanceGuard(const QString &data_folder, QObject *parent)
    : QObject(parent), folder_(data_folder), server_name_(name_for(data_folder)), lock_(lock_path(data_folder))
{
    // Stale only when its process is gone, however long it has run.
    lock_.setStaleLockTime(0);
}

InstanceGuard::~InstanceGuard() = default;

QString InstanceGuard::default_data_folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool InstanceGuard::claim()
{
    if (owns_)
        return true;
    QDir().mkpath(folder_);
    // tryLock removes a lock whose process is gone and takes it.
    if (!lock_.tryLock(0)) {
        // Not held by anyone and still not ours (a read-only folder): run alone, as before.
        if (lock_.error() != QLockFile::LockFailedError) {
            owns_ = true;
            return true;
        }
        return false;
    }
    owns_ = true;
    return true;
}

void InstanceGuard::listen(Answer answer)
{
    if (!owns_ || server_)
        return;
    answer_ = answer;
    // A crash leaves its socket behind, and listen() would fail on it.
    QLocalServer::removeServer(server_name_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &InstanceGuard::_accept);
    // Without the socket a later launch cannot hand over; it still finds the lock and waits out its time-out.
    server_->listen(server_name_);
}

void InstanceGuard::_accept()
{
    while (QLocalSocket *socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { _read(socket); });
        _read(socket);
    }
}

void InstanceGuard::_read(QLocalSocket *socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > max_line_bytes)
            socket->abort();
        return;
    }
    const QByteArray line = socket->readLine(max_line_bytes);
    QStringList paths;
    if (!decode_hand_over(line, &paths)) {
        socket->abort();
        return;
    }
    if (answer_ == Answer::Refuse) {
        socket->write(refusal);
        socket->flush();
        return;
    }
    socket->write(receipt);
    socket->flush();
    Q_EMIT received(paths);
}

InstanceGuard::HandOver InstanceGuard::hand_over(const QStringList &paths, int timeout_ms, QString *error)
{
    QStringList absolute;
    for (const QString &path : paths)
        absolute.append(path.isEmpty() ? path : QFileInfo(path).absoluteFilePath());
    const QDeadlineTimer deadline(timeout_ms);
    const auto left_ms = [&deadline] { return static_cast<int>(qMax<qint64>(1, deadline.remainingTime())); };
    QString failure;
    // The owner may hold the lock a moment before it listens: try again until the deadline.
    do {
        QLocalSocket socket;
        socket.connectToServer(server_name_);
        if (socket.waitForConnected(left_ms())) {
            socket.write(encode_hand_over(absolute));
            QByteArray answer;
            while (!answer.endsWith('\n') && !deadline.hasExpired() && socket.state() == QLocalSocket::ConnectedState) {
                if (socket.bytesToWrite() > 0)
                    socket.waitForBytesWritten(left_ms());
                else
                    socket.waitForReadyRead(left_ms());
                answer += socket.readAll();
            }
            if (answer == receipt)
                return HandOver::Taken;
            if (answer == refusal)
                return HandOver::Refused;
        }
        failure = socket.errorString();
        QThread::msleep(20);
    } while (!deadline.hasExpired());
    if (error)
        *error = failure;
    return HandOver::Unanswered;
}
