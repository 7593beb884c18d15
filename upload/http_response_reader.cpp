#include "upload/http_response_reader.h"

namespace {
// A status line or header longer than this is not a response worth reading.
constexpr int max_line = 64 * 1024;
} // namespace

HttpResponseReader::HttpResponseReader(qint64 body_limit) : body_limit_(body_limit) {}

QByteArray HttpResponseReader::header(const QByteArray &name) const
{
    for (const auto &h : headers_) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return QByteArray();
}

bool HttpResponseReader::_take_line(QByteArray &line)
{
    const int end = buffer_.indexOf('\n');
    if (end < 0) {
        if (buffer_.size() > max_line)
            state_ = State::Malformed;
        return false;
    }
    line = buffer_.left(end);
    if (line.endsWith('\r'))
        line.chop(1);
    buffer_.remove(0, end + 1);
    return true;
}

void HttpResponseReader::_append_body(const QByteArray &data)
{
    body_.append(data.left(body_limit_ - body_.size()));
    if (body_.size() >= body_limit_)
        state_ = State::Done;
}

void HttpResponseReader::_start_body()
{
    headers_done_ = true;
    // These carry no body whatever their headers say.
    if (status_code_ == 204 || status_code_ == 304 || body_limit_ <= 0) {
        state_ = State::Done;
        return;
    }
    if (header("Transfer-Encoding").toLower().contains("chunked")) {
        state_ = State::ChunkSize;
        return;
    }
    const QByteArray length = header("Content-Length").trimmed();
    if (length.isEmpty()) {
        state_ = State::UntilClose;
        return;
    }
    bool ok = false;
    remaining_ = length.toLongLong(&ok);
    if (!ok || remaining_ < 0) {
        headers_done_ = false;
        state_ = State::Malformed;
        return;
    }
    state_ = remaining_ == 0 ? State::Done : State::Body;
}

void HttpResponseReader::feed(const QByteArray &data)
{
    if (state_ == State::Done || state_ == State::Malformed)
        return;
    buffer_.append(data);
    QByteArray line;
    for (;;) {
        switch (state_) {
        case State::StatusLine: {
            if (!_take_line(line))
                return;
            // "HTTP/1.1 200 OK"
            const QList<QByteArray> parts = line.split(' ');
            bool ok = false;
            status_code_ = parts.size() >= 2 && line.startsWith("HTTP/") ? parts.at(1).toInt(&ok) : 0;
            if (!ok || status_code_ < 100 || status_code_ > 999) {
                state_ = State::Malformed;
                return;
            }
            headers_.clear();
            state_ = State::Headers;
            break;
        }
        case State::Headers:
            if (!_take_line(line))
                return;
            if (line.isEmpty()) {
                if (status_code_ < 200) {
                    state_ = State::StatusLine; // 100 Continue and friends come before the real answer
                    break;
                }
                _start_body();
                break;
            }
            if (const int colon = line.indexOf(':'); colon > 0)
                headers_.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
            break;
        case State::Body: {
            const QByteArray piece = buffer_.left(static_cast<int>(qMin<qint64>(remaining_, buffer_.size())));
            buffer_.remove(0, piece.size());
            remaining_ -= piece.size();
            _append_body(piece);
            if (remaining_ == 0)
                state_ = State::Done;
            if (state_ == State::Body)
                return;
            break;
        }
        case State::ChunkSize: {
            if (!_take_line(line))
                return;
            bool ok = false;
            remaining_ = line.split(';').first().trimmed().toLongLong(&ok, 16);
            if (!ok || remaining_ < 0) {
                state_ = State::Malformed;
                return;
            }
            state_ = remaining_ == 0 ? State::Done : State::ChunkData;
            break;
        }
        case State::ChunkData: {
            const QByteArray piece = buffer_.left(static_cast<int>(qMin<qint64>(remaining_, buffer_.size())));
            buffer_.remove(0, piece.size());
            remaining_ -= piece.size();
            _append_body(piece);
            if (state_ == State::Done)
                break;
            if (remaining_ > 0)
                return;
            state_ = State::ChunkEnd;
            break;
        }
        case State::ChunkEnd:
            if (!_take_line(line))
                return;
            state_ = State::ChunkSize;
            break;
        case State::UntilClose:
            _append_body(buffer_);
            buffer_.clear();
            return;
        case State::Done:
        case State::Malformed:
            buffer_.clear();
            return;
        }
    }
}

void HttpResponseReader::end_of_stream()
{
    if (state_ == State::UntilClose)
        state_ = State::Done;
}
