#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

// Reads an HTTP/1.1 response as it arrives in arbitrary pieces: the status line, the
// headers, and at most `body_limit` bytes of the body (Content-Length, chunked, or up
// to the end of the connection). Interim 1xx responses are skipped.
class HttpResponseReader
{
public:
    explicit HttpResponseReader(qint64 body_limit);

    void feed(const QByteArray &data);
    // The connection has ended; a body that runs to the end is then complete.
    void end_of_stream();

    bool headers_complete() const { return headers_done_; }
    // The body is complete, or `body_limit` bytes of it have been read.
    bool body_complete() const { return state_ == State::Done; }
    bool malformed() const { return state_ == State::Malformed; }

    int status_code() const { return status_code_; }
    QByteArray header(const QByteArray &name) const;
    const QByteArray &body() const { return body_; }

private:
    enum class State { StatusLine, Headers, Body, ChunkSize, ChunkData, ChunkEnd, UntilClose, Done, Malformed };

    bool _take_line(QByteArray &line);
    void _start_body();
    void _append_body(const QByteArray &data);

    qint64 body_limit_;
    State state_ = State::StatusLine;
    QByteArray buffer_;
    int status_code_ = 0;
    bool headers_done_ = false;
    QList<QPair<QByteArray, QByteArray>> headers_;
    QByteArray body_;
    qint64 remaining_ = 0; // of the Content-Length or of the current chunk
};
