#include "support/http_receiver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>

#include <algorithm>

namespace {
constexpr qint64 endless_backlog = qint64(256) * 1024;
constexpr int pace_interval_ms = 5;

QByteArray reason_phrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 302:
        return "Found";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 413:
        return "Content Too Large";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// "type; a=1; b=\"x;y\"" -> the type, then each parameter with its name in lower
// case and its value unquoted.
QPair<QByteArray, HeaderList> split_parameters(const QByteArray &value)
{
    QPair<QByteArray, HeaderList> result;
    QVector<QByteArray> pieces;
    QByteArray current;
    bool quoted = false;
    for (int i = 0; i < value.size(); ++i) {
        const char ch = value.at(i);
        if (quoted && ch == '\\' && i + 1 < value.size()) {
            current += value.at(i);
            current += value.at(++i);
            continue;
        }
        if (ch == '"')
            quoted = !quoted;
        if (ch == ';' && !quoted) {
            pieces.append(current);
            current.clear();
            continue;
        }
        current += ch;
    }
    pieces.append(current);
    result.first = pieces.value(0).trimmed().toLower();
    for (int i = 1; i < pieces.size(); ++i) {
        const QByteArray piece = pieces.at(i).trimmed();
        const int equals = piece.indexOf('=');
        if (equals < 0)
            continue;
        QByteArray name = piece.left(equals).trimmed().toLower();
        QByteArray raw = piece.mid(equals + 1).trimmed();
        if (raw.size() >= 2 && raw.startsWith('"') && raw.endsWith('"')) {
            QByteArray unquoted;
            for (int j = 1; j < raw.size() - 1; ++j) {
                if (raw.at(j) == '\\' && j + 1 < raw.size() - 1)
                    ++j;
                unquoted += raw.at(j);
            }
            raw = unquoted;
        }
        result.second.append({name, raw});
    }
    return result;
}

QByteArray parameter(const HeaderList &params, const QByteArray &name, bool *present = nullptr)
{
    for (const auto &param : params) {
        if (param.first == name) {
            if (present)
                *present = true;
            return param.second;
        }
    }
    if (present)
        *present = false;
    return QByteArray();
}

QByteArray find_header(const HeaderList &headers, const QByteArray &name, bool *present = nullptr)
{
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) {
            if (present)
                *present = true;
            return header.second;
        }
    }
    if (present)
        *present = false;
    return QByteArray();
}

// Header lines up to the blank line; false on a malformed line.
bool parse_header_lines(const QByteArray &block, HeaderList *headers)
{
    if (block.isEmpty())
        return true;
    const QList<QByteArray> lines = block.split('\n');
    for (const QByteArray &line : lines) {
        const QByteArray trimmed_line = line.endsWith('\r') ? line.chopped(1) : line;
        const int colon = trimmed_line.indexOf(':');
        if (colon <= 0)
            return false;
        headers->append({trimmed_line.left(colon).trimmed(), trimmed_line.mid(colon + 1).trimmed()});
    }
    return true;
}
} // namespace

bool ReceivedRequest::has_header(const QByteArray &name) const
{
    bool present = false;
    find_header(headers, name, &present);
    return present;
}

QByteArray ReceivedRequest::header(const QByteArray &name) const
{
    return find_header(headers, name);
}

QString parse_multipart(const QByteArray &content_type, const QByteArray &body, QVector<ReceivedPart> *parts)
{
    const auto type = split_parameters(content_type);
    if (type.first != "multipart/form-data")
        return QStringLiteral("content type is %1").arg(QString::fromLatin1(type.first));
    const QByteArray boundary = parameter(type.second, "boundary");
    if (boundary.isEmpty())
        return QStringLiteral("no boundary parameter");

    const QByteArray delimiter = "--" + boundary;
    const QByteArray next_delimiter = "\r\n" + delimiter;
    int pos = body.indexOf(delimiter);
    if (pos < 0)
        return QStringLiteral("no opening boundary");
    pos += delimiter.size();
    while (true) {
        if (body.mid(pos, 2) == "--")
            break; // closing delimiter
        if (body.mid(pos, 2) != "\r\n")
            return QStringLiteral("garbage after a boundary at %1").arg(pos);
        pos += 2;
        const int head_end = body.indexOf("\r\n\r\n", pos);
        if (head_end < 0)
            return QStringLiteral("part headers never end");
        HeaderList headers;
        if (!parse_header_lines(body.mid(pos, head_end - pos), &headers))
            return QStringLiteral("malformed part header");
        const int data_start = head_end + 4;
        const int data_end = body.indexOf(next_delimiter, data_start);
        if (data_end < 0)
            return QStringLiteral("part data never ends");

        ReceivedPart part;
        const auto disposition = split_parameters(find_header(headers, "Content-Disposition"));
        if (disposition.first != "form-data")
            return QStringLiteral("part disposition is %1").arg(QString::fromLatin1(disposition.first));
        part.name = parameter(disposition.second, "name");
        bool has_filename = false;
        const QByteArray filename = parameter(disposition.second, "filename", &has_filename);
        if (has_filename)
            part.filename = QString::fromUtf8(filename.isNull() ? QByteArray("") : filename);
        part.content_type = find_header(headers, "Content-Type");
        part.data = body.mid(data_start, data_end - data_start);
        parts->append(part);
        pos = data_end + next_delimiter.size();
    }
    return QString();
}

struct HttpReceiver::Connection {
    QTcpSocket *socket = nullptr;
    QByteArray buffer;
    qint64 received = 0;
    qint64 body_received = 0;
    qint64 content_length = -1;
    QElapsedTimer paced_since; // ReadSlowly: the clock of the reading budget
    qint64 paced_us = 0;       // when the budget last grew
    qint64 allowance = 0;      // bytes that may be read now
    int raw_sent = 0;          // Mode::Raw: bytes of the answer written
    bool head_done = false;
    bool request_done = false;
    bool closed = false;
    int number = 0; // 0 for the first connection accepted
    ReceivedRequest request;
};

HttpReceiver::HttpReceiver(QObject *parent) : QTcpServer(parent) {}

HttpReceiver::~HttpReceiver()
{
    // Sockets are children of this server; disconnect them before they go, so no
    // handler runs against a half-destroyed receiver.
    for (const auto &c : connections_) {
        QObject::disconnect(c->socket, nullptr, this, nullptr);
        delete c->socket;
    }
}

bool HttpReceiver::start()
{
    return listen(QHostAddress::LocalHost, 0);
}

bool HttpReceiver::start_tls(const QSslCertificate &certificate, const QSslKey &key)
{
    tls_ = true;
    certificate_ = certificate;
    key_ = key;
    return start();
}

QString HttpReceiver::url(const QString &path) const
{
    return QStringLiteral("%1://127.0.0.1:%2%3")
        .arg(tls_ ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(serverPort())
        .arg(path);
}

quint16 HttpReceiver::closed_port()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void HttpReceiver::incomingConnection(qintptr descriptor)
{
    QTcpSocket *socket = nullptr;
    QSslSocket *tls_socket = nullptr;
    if (tls_) {
        tls_socket = new QSslSocket(this);
        socket = tls_socket;
    } else {
        socket = new QTcpSocket(this);
    }
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    ++connections;

    auto owned = std::make_unique<Connection>();
    Connection *c = owned.get();
    c->socket = socket;
    c->number = connections - 1;
    connections_.push_back(std::move(owned));

    if (mode == Mode::StopReading || mode == Mode::ReadNothing || mode == Mode::ReadSlowly) {
        // Small buffers, so that the sender is held to what this side reads.
        const int buffer = mode == Mode::ReadSlowly ? 64 * 1024 : 16 * 1024;
        socket->setReadBufferSize(buffer);
        socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, buffer);
    }
    if (mode == Mode::ReadSlowly) {
        c->paced_since.start();
        auto *pace = new QTimer(socket);
        connect(pace, &QTimer::timeout, this, [this, c] { _read_paced(c); });
        pace->start(pace_interval_ms);
    }
    connect(socket, &QTcpSocket::readyRead, this, [this, c] { _on_ready_read(c); });
    connect(socket, &QTcpSocket::disconnected, this, [this, c] {
        if (!c->closed) {
            c->closed = true;
            ++closed_connections;
        }
    });
    connect(socket, &QTcpSocket::bytesWritten, this, [this, c] {
        if (mode == Mode::EndlessBody && c->request_done)
            _feed_endless(c);
    });
    if (tls_socket) {
        connect(tls_socket, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors), this,
                [this](const QList<QSslError> &errors) {
                    for (const QSslError &error : errors)
                        tls_errors.append(error.errorString());
                });
        connect(tls_socket, &QAbstractSocket::errorOccurred, this,
                [this, tls_socket] { tls_errors.append(tls_socket->errorString()); });
        tls_socket->setLocalCertificate(certificate_);
        tls_socket->setPrivateKey(key_);
        tls_socket->startServerEncryption();
    }
}

void HttpReceiver::_on_ready_read(Connection *c)
{
    if (mode == Mode::ReadNothing)
        return;
    if (mode == Mode::ReadSlowly) {
        _read_paced(c);
        return;
    }
    if (c->request_done) {
        if (drain_after_answer)
            bytes_read += c->socket->readAll().size();
        return;
    }
    if (c->number < reset_first) {
        const qint64 room = stop_reading_after - c->received;
        if (room > 0)
            _consume(c, c->socket->read(room));
        if (c->received >= stop_reading_after && !c->closed) {
            // Closed over unread bytes, the kernel answers with a reset.
            ++resets;
            c->socket->abort();
        }
        return;
    }
    if (mode == Mode::StopReading) {
        const qint64 room = stop_reading_after - c->received;
        if (room > 0)
            _consume(c, c->socket->read(room));
        return;
    }
    _consume(c, c->socket->readAll());
}

void HttpReceiver::_read_paced(Connection *c)
{
    if (c->request_done || c->closed)
        return;
    // A bucket that holds at most a tenth of a second's worth, so a late start is not
    // made up by a burst.
    const qint64 now_us = c->paced_since.nsecsElapsed() / 1000;
    c->allowance = std::min(read_rate / 10, c->allowance + read_rate * (now_us - c->paced_us) / 1000000);
    c->paced_us = now_us;
    const qint64 take = std::min(c->allowance, c->socket->bytesAvailable());
    if (take > 0) {
        c->allowance -= take;
        _consume(c, c->socket->read(take));
    }
}

void HttpReceiver::_consume(Connection *c, const QByteArray &data)
{
    if (data.isEmpty())
        return;
    bytes_read += data.size();
    c->received += data.size();
    QByteArray body_data = data;

    if (!c->head_done) {
        c->buffer += data;
        const int head_end = c->buffer.indexOf("\r\n\r\n");
        if (head_end < 0)
            return;
        const QByteArray head = c->buffer.left(head_end);
        body_data = c->buffer.mid(head_end + 4);
        c->buffer.clear();
        c->head_done = true;
        const int line_end = head.indexOf("\r\n");
        const QList<QByteArray> request_line = head.left(line_end < 0 ? head.size() : line_end).split(' ');
        c->request.method = request_line.value(0);
        c->request.path = request_line.value(1);
        if (line_end >= 0)
            parse_header_lines(head.mid(line_end + 2), &c->request.headers);
        bool ok = false;
        c->content_length = c->request.header("Content-Length").toLongLong(&ok);
        if (!ok)
            c->content_length = 0;
        if (mode == Mode::AnswerEarly && answer_after == 0) {
            _answer_early(c);
            return;
        }
        if (answer_continue && c->request.header("Expect").toLower() == "100-continue") {
            c->socket->write("HTTP/1.1 100 Continue\r\n\r\n");
            ++continues_sent;
        }
    }
    c->body_received += body_data.size();
    if (keep_body)
        c->buffer += body_data;
    if (mode == Mode::AnswerEarly && c->body_received >= answer_after) {
        _answer_early(c);
        return;
    }
    if (c->body_received < c->content_length)
        return;

    c->request_done = true;
    if (keep_body) {
        c->request.body = c->buffer.left(static_cast<int>(c->content_length));
        c->request.multipart_error =
            parse_multipart(c->request.header("Content-Type"), c->request.body, &c->request.parts);
    }
    c->buffer.clear();
    requests.append(c->request);

    if (mode == Mode::Respond || mode == Mode::EndlessBody || mode == Mode::ReadSlowly)
        _answer(c);
    else if (mode == Mode::Raw)
        _send_raw(c);
}

void HttpReceiver::_send_raw(Connection *c)
{
    ++answers;
    if (trickle_ms <= 0) {
        c->socket->write(raw_answer);
        _end_raw(c);
        return;
    }
    auto *drip = new QTimer(c->socket);
    connect(drip, &QTimer::timeout, this, [this, c, drip] {
        if (c->closed || c->socket->state() != QAbstractSocket::ConnectedState) {
            drip->stop();
        } else if (c->raw_sent < raw_answer.size()) {
            c->socket->write(raw_answer.mid(c->raw_sent++, 1));
        } else {
            drip->stop();
            _end_raw(c);
        }
    });
    drip->start(trickle_ms);
}

void HttpReceiver::_end_raw(Connection *c)
{
    switch (raw_end) {
    case RawEnd::Close:
        c->socket->disconnectFromHost();
        break;
    case RawEnd::Reset: {
        c->socket->flush();
        // With a zero linger time, closing sends a reset instead of the orderly end.
        const linger no_linger{1, 0};
        ::setsockopt(static_cast<int>(c->socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &no_linger,
                     sizeof(no_linger));
        ++resets;
        c->socket->abort();
        break;
    }
    case RawEnd::Hold:
        break;
    }
}

void HttpReceiver::_answer_early(Connection *c)
{
    c->request_done = true;
    c->buffer.clear();
    ++early_answers;
    _answer(c);
}

void HttpReceiver::_answer(Connection *c)
{
    const bool endless = mode == Mode::EndlessBody;
    const int code = answers < statuses.size() ? statuses[answers] : status;
    ++answers;
    const bool has_body = code != 204 && code != 304;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(code) + ' ' + reason_phrase(code) + "\r\n";
    for (const auto &header : qAsConst(response_headers))
        head += header.first + ": " + header.second + "\r\n";
    if (has_body && !endless)
        head += "Content-Length: " + QByteArray::number(response_body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    c->socket->write(head);
    if (endless) {
        _feed_endless(c);
        return;
    }
    if (has_body)
        c->socket->write(response_body);
    if (drain_after_answer && c->body_received < c->content_length) {
        // Half-close: the answer ends for the client while this side reads on.
        c->socket->flush();
        ::shutdown(static_cast<int>(c->socket->socketDescriptor()), SHUT_WR);
        return;
    }
    c->socket->disconnectFromHost();
}

void HttpReceiver::_feed_endless(Connection *c)
{
    if (c->closed || response_body.isEmpty() || c->socket->state() != QAbstractSocket::ConnectedState)
        return;
    while (c->socket->bytesToWrite() < endless_backlog)
        c->socket->write(response_body);
}

QString make_self_signed_certificate(const QString &dir, QSslCertificate *certificate, QSslKey *key)
{
    const QString cert_path = QDir(dir).filePath(QStringLiteral("cert.pem"));
    const QString key_path = QDir(dir).filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-keyout"), key_path, QStringLiteral("-out"), cert_path, QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        return QStringLiteral("openssl failed: ") + openssl.errorString() + QLatin1Char(' ') +
               QString::fromLocal8Bit(openssl.readAll());

    QFile cert_file(cert_path);
    QFile key_file(key_path);
    if (!cert_file.open(QIODevice::ReadOnly) || !key_file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read the generated files");
    *certificate = QSslCertificate(&cert_file, QSsl::Pem);
    *key = QSslKey(&key_file, QSsl::Ec, QSsl::Pem);
    if (certificate->isNull() || key->isNull())
        return QStringLiteral("Qt cannot load the generated certificate or key");
    return QString();
}
