#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>
#include <QVector>

#include <memory>
#include <vector>

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

struct ReceivedPart {
    QByteArray name;  // the form field
    QString filename; // decoded as UTF-8; null when the part names no file
    QByteArray content_type;
    QByteArray data;
};

struct ReceivedRequest {
    QByteArray method;
    QByteArray path;
    HeaderList headers;
    QByteArray body;
    QVector<ReceivedPart> parts;
    QString multipart_error; // why the body did not parse as multipart/form-data

    // Header names compare case-insensitively; the first match wins.
    bool has_header(const QByteArray &name) const;
    QByteArray header(const QByteArray &name) const;
};

// A real HTTP/1.1 server on 127.0.0.1 for upload tests. It lives on the thread
// that creates it, so that thread must spin its event loop (QTRY_*, qWait) while a
// client on another thread talks to it. Each connection carries one request and
// is closed after the answer.
class HttpReceiver : public QTcpServer
{
    Q_OBJECT
public:
    enum class Mode {
        Respond,     // read the whole request, then answer
        StopReading, // read `stop_reading_after` bytes, then neither read nor answer
        NeverAnswer, // read the whole request, never answer
        EndlessBody, // answer with a body that never ends (no length, repeats `response_body`)
        AnswerEarly, // answer after the head and `answer_after` bytes of the body, then close
        ReadSlowly,  // read at `read_rate` bytes per second, then answer
        ReadNothing, // accept the connection and never read from it
        Raw,         // read the whole request, then send `raw_answer` and end as `raw_end` says
    };
    // How a raw answer's connection ends once its bytes are out.
    enum class RawEnd {
        Close, // an orderly close
        Reset, // a reset (RST), as a crashing server or a middlebox sends
        Hold,  // left open, sending nothing more
    };

    explicit HttpReceiver(QObject *parent = nullptr);
    ~HttpReceiver() override;

    // Listens on 127.0.0.1 at a free port.
    bool start();
    // As start(), over TLS with this certificate and key.
    bool start_tls(const QSslCertificate &certificate, const QSslKey &key);

    // "http(s)://127.0.0.1:{port}{path}"
    QString url(const QString &path = QStringLiteral("/api/upload")) const;

    Mode mode = Mode::Respond;
    qint64 stop_reading_after = qint64(64) * 1024;
    qint64 answer_after = 0;
    // After an early answer, read and drop the rest until the client closes (a
    // lingering close), instead of closing at once over unread bytes, which makes the
    // kernel reset the connection. Plain HTTP only.
    bool drain_after_answer = false;
    qint64 read_rate = qint64(32) * 1000 * 1000;
    // Send "100 Continue" to a request that asks for it, as most servers do.
    bool answer_continue = true;
    // When false the body is counted but not kept (nor parsed), for large uploads.
    bool keep_body = true;
    int status = 200;
    // The first this many connections are reset once `stop_reading_after` bytes have
    // arrived, as a network that drops the upload part-way.
    int reset_first = 0;
    int resets = 0;
    // The statuses of the first answers, in turn; `status` answers the rest.
    QVector<int> statuses;
    int answers = 0; // answers begun
    HeaderList response_headers;
    QByteArray response_body;
    // Mode::Raw: the answer's bytes exactly (status line, headers and body, or a part of
    // them), one byte every `trickle_ms` when that is above 0.
    QByteArray raw_answer;
    RawEnd raw_end = RawEnd::Close;
    int trickle_ms = 0;

    QVector<ReceivedRequest> requests; // complete requests, in arrival order
    int connections = 0;               // accepted (for TLS: handshakes begun)
    int closed_connections = 0;        // closed by the peer or by us
    int continues_sent = 0;            // "100 Continue" answers
    int early_answers = 0;             // answers sent before the whole body was read
    qint64 bytes_read = 0;             // over all connections, heads included
    QStringList tls_errors;            // as seen by this server's sockets

    // A port on 127.0.0.1 that nothing listens on (it was free a moment ago).
    static quint16 closed_port();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Connection;
    void _on_ready_read(Connection *c);
    void _read_paced(Connection *c);
    void _consume(Connection *c, const QByteArray &data);
    void _answer_early(Connection *c);
    void _answer(Connection *c);
    void _feed_endless(Connection *c);
    void _send_raw(Connection *c);
    void _end_raw(Connection *c);

    // Kept for the receiver's life; sockets are its children and are deleted first.
    std::vector<std::unique_ptr<Connection>> connections_;
    bool tls_ = false;
    QSslCertificate certificate_;
    QSslKey key_;
};

// Parses a multipart/form-data body; empty on success, else what is wrong.
QString parse_multipart(const QByteArray &content_type, const QByteArray &body, QVector<ReceivedPart> *parts);

// A self-signed certificate for 127.0.0.1 made by the openssl command-line tool in
// `dir`. Empty on success, else the tool's complaint.
QString make_self_signed_certificate(const QString &dir, QSslCertificate *certificate, QSslKey *key);
