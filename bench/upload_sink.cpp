// A receiving server for the upload benchmark: accepts one multipart/form-data POST
// at a time on 127.0.0.1, streams the body (never holding it), and checks that the
// file part arrived whole against the file it names, by size and by a hash of its
// bytes. Answers 200 when it did, 500 otherwise, and logs one line per upload.
//
//   upload_sink --port-file PATH [--tls CERT KEY] --expect FILE [--expect FILE...]
//   upload_sink --port-file PATH --expect-dir DIR   (files made while it runs: each is
//                                                   read when its upload arrives)
//
// Plain POSIX sockets (OpenSSL directly for TLS) and a cheap 4-lane hash keep the
// sink well ahead of any client on loopback, so the figures measure the client.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr size_t chunk_size = 1 << 20;

// Position-sensitive: a lost, repeated or shifted range changes it.
class StreamHash
{
public:
    void update(const char *data, size_t size)
    {
        total_ += size;
        if (pending_size_ > 0) {
            const size_t take = std::min(size, sizeof(pending_) - pending_size_);
            std::memcpy(pending_ + pending_size_, data, take);
            pending_size_ += take;
            data += take;
            size -= take;
            if (pending_size_ < sizeof(pending_))
                return;
            stripe(pending_);
            pending_size_ = 0;
        }
        while (size >= sizeof(pending_)) {
            stripe(data);
            data += sizeof(pending_);
            size -= sizeof(pending_);
        }
        std::memcpy(pending_, data, size);
        pending_size_ = size;
    }

    uint64_t digest() const
    {
        uint64_t h = total_ * prime_3;
        for (uint64_t lane : lanes_)
            h = mix(h ^ lane);
        for (size_t i = 0; i < pending_size_; ++i)
            h = mix(h ^ static_cast<unsigned char>(pending_[i]));
        return h;
    }

    uint64_t size() const { return total_; }

private:
    static constexpr uint64_t prime_1 = 0x9E3779B185EBCA87ULL;
    static constexpr uint64_t prime_2 = 0xC2B2AE3D27D4EB4FULL;
    static constexpr uint64_t prime_3 = 0x165667B19E3779F9ULL;

    static uint64_t rotl(uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }
    static uint64_t mix(uint64_t h) { return rotl(h * prime_1, 31) * prime_2; }

    void stripe(const char *p)
    {
        for (int i = 0; i < 4; ++i) {
            uint64_t word;
            std::memcpy(&word, p + std::ptrdiff_t{8} * i, 8);
            lanes_[i] = rotl(lanes_[i] + word * prime_2, 31) * prime_1;
        }
    }

    uint64_t lanes_[4] = {prime_1 + prime_2, prime_2, 0, 0 - prime_1};
    char pending_[32] = {};
    size_t pending_size_ = 0;
    uint64_t total_ = 0;
};

struct Expected {
    std::string name; // base name, as the part's filename
    uint64_t size = 0;
    uint64_t hash = 0;
};

bool hash_file(const std::string &path, Expected *out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::vector<char> buffer(chunk_size);
    StreamHash hash;
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        hash.update(buffer.data(), static_cast<size_t>(in.gcount()));
    }
    const size_t slash = path.rfind('/');
    out->name = slash == std::string::npos ? path : path.substr(slash + 1);
    out->size = hash.size();
    out->hash = hash.digest();
    return true;
}

std::string lower(std::string s)
{
    for (char &c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string trim(const std::string &s)
{
    const size_t begin = s.find_first_not_of(" \t");
    const size_t end = s.find_last_not_of(" \t\r");
    return begin == std::string::npos ? std::string() : s.substr(begin, end - begin + 1);
}

// The value of `name` among the ';' parameters of a header value; quotes removed.
std::string parameter(const std::string &value, const std::string &name)
{
    size_t pos = 0;
    while ((pos = value.find(';', pos)) != std::string::npos) {
        ++pos;
        const size_t equals = value.find('=', pos);
        if (equals == std::string::npos)
            return std::string();
        if (lower(trim(value.substr(pos, equals - pos))) != name)
            continue;
        std::string raw = trim(value.substr(equals + 1));
        if (!raw.empty() && raw[0] == '"') {
            const size_t close = raw.find('"', 1);
            return raw.substr(1, close == std::string::npos ? std::string::npos : close - 1);
        }
        return raw.substr(0, raw.find(';'));
    }
    return std::string();
}

// One accepted connection, plain or TLS.
struct Stream {
    int fd = -1;
    SSL *ssl = nullptr;

    // Like recv(): bytes read, 0 at the end, negative on failure.
    long receive(char *buffer, size_t size)
    {
        if (ssl) {
            const int n = SSL_read(ssl, buffer, static_cast<int>(std::min<size_t>(size, 1 << 30)));
            return n > 0 ? n : (SSL_get_error(ssl, n) == SSL_ERROR_ZERO_RETURN ? 0 : -1);
        }
        while (true) {
            const ssize_t n = ::recv(fd, buffer, size, 0);
            if (n < 0 && errno == EINTR)
                continue;
            return static_cast<long>(n);
        }
    }

    bool send_all(const std::string &data)
    {
        size_t sent = 0;
        while (sent < data.size()) {
            long n = 0;
            if (ssl) {
                n = SSL_write(ssl, data.data() + sent, static_cast<int>(data.size() - sent));
            } else {
                n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
                if (n < 0 && errno == EINTR)
                    continue;
            }
            if (n <= 0)
                return false;
            sent += static_cast<size_t>(n);
        }
        return true;
    }
};

void answer(Stream &stream, int status, const std::string &text)
{
    stream.send_all("HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Internal Server Error") +
                    "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " + std::to_string(text.size()) +
                    "\r\nConnection: close\r\n\r\n" + text);
}

// Reads until `buffer` holds `marker`; false at the end of the stream.
bool read_until(Stream &stream, std::string *buffer, const char *marker, size_t limit)
{
    char piece[16384];
    while (buffer->find(marker) == std::string::npos) {
        if (buffer->size() > limit)
            return false;
        const long n = stream.receive(piece, sizeof(piece));
        if (n <= 0)
            return false;
        buffer->append(piece, static_cast<size_t>(n));
    }
    return true;
}

// `expect_dir` (--expect-dir), when not empty: where a file that no --expect named is
// looked up by the upload's file name, as it is when the upload arrives.
void serve(Stream &stream, const std::vector<Expected> &expected, const std::string &expect_dir)
{
    std::string head;
    if (!read_until(stream, &head, "\r\n\r\n", size_t{64} * 1024)) {
        std::printf("sink: FAILED incomplete request head\n");
        return;
    }
    const size_t head_end = head.find("\r\n\r\n");
    std::string rest = head.substr(head_end + 4);
    head.resize(head_end);

    uint64_t content_length = 0;
    bool has_length = false;
    std::string content_type;
    bool expects_continue = false;
    size_t line_start = head.find("\r\n");
    while (line_start != std::string::npos) {
        line_start += 2;
        const size_t line_end = head.find("\r\n", line_start);
        const std::string line = head.substr(line_start, line_end - line_start);
        line_start = line_end;
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        const std::string name = lower(trim(line.substr(0, colon)));
        const std::string value = trim(line.substr(colon + 1));
        if (name == "content-length") {
            content_length = std::strtoull(value.c_str(), nullptr, 10);
            has_length = true;
        } else if (name == "content-type") {
            content_type = value;
        } else if (name == "expect" && lower(value) == "100-continue") {
            expects_continue = true;
        }
    }
    const std::string boundary = parameter(content_type, "boundary");
    if (!has_length || boundary.empty() || lower(content_type).rfind("multipart/form-data", 0) != 0) {
        std::printf("sink: FAILED not a multipart body with a length (%s)\n", content_type.c_str());
        answer(stream, 500, "not a multipart body with a length");
        return;
    }
    if (expects_continue)
        stream.send_all("HTTP/1.1 100 Continue\r\n\r\n");

    // The part's opening: delimiter, part headers, blank line.
    if (!read_until(stream, &rest, "\r\n\r\n", size_t{64} * 1024) || rest.rfind("--" + boundary + "\r\n", 0) != 0) {
        std::printf("sink: FAILED no part header\n");
        answer(stream, 500, "no part header");
        return;
    }
    if (rest.size() > content_length) {
        std::printf("sink: FAILED more bytes than the length announces\n");
        answer(stream, 500, "more bytes than the length announces");
        return;
    }
    const size_t part_head_end = rest.find("\r\n\r\n") + 4;
    const std::string part_head = rest.substr(0, part_head_end);
    std::string filename;
    const size_t disposition = lower(part_head).find("content-disposition:");
    if (disposition != std::string::npos) {
        const size_t end = part_head.find("\r\n", disposition);
        filename = parameter(part_head.substr(disposition, end - disposition), "filename");
    }

    // Everything up to the closing delimiter is the file; it is held back by the
    // delimiter's length so the delimiter itself is never hashed.
    const std::string closing = "\r\n--" + boundary + "--\r\n";
    const size_t keep = closing.size();
    std::vector<char> buffer(keep + chunk_size);
    size_t held = rest.size() - part_head_end;
    std::memcpy(buffer.data(), rest.data() + part_head_end, held);
    uint64_t remaining = content_length - rest.size();
    StreamHash hash;
    bool truncated = false;
    while (true) {
        if (held > keep) {
            hash.update(buffer.data(), held - keep);
            std::memmove(buffer.data(), buffer.data() + held - keep, keep);
            held = keep;
        }
        if (remaining == 0)
            break;
        const size_t want = static_cast<size_t>(std::min<uint64_t>(remaining, chunk_size));
        const long n = stream.receive(buffer.data() + held, want);
        if (n <= 0) {
            truncated = true;
            break;
        }
        held += static_cast<size_t>(n);
        remaining -= static_cast<uint64_t>(n);
    }

    const Expected *match = nullptr;
    for (const Expected &e : expected) {
        if (e.name == filename)
            match = &e;
    }
    Expected late;
    if (!match && !expect_dir.empty() && filename.find('/') == std::string::npos && filename != ".." &&
        hash_file(expect_dir + "/" + filename, &late))
        match = &late;
    std::string verdict;
    if (truncated)
        verdict = "body ended early";
    else if (held != keep || std::memcmp(buffer.data(), closing.data(), keep) != 0)
        verdict = "closing delimiter missing";
    else if (!match)
        verdict = "unexpected file name '" + filename + "'";
    else if (hash.size() != match->size)
        verdict = "size " + std::to_string(hash.size()) + " != " + std::to_string(match->size);
    else if (hash.digest() != match->hash)
        verdict = "hash differs";

    std::printf("sink: %s file=%s bytes=%" PRIu64 " hash=%016" PRIx64 "%s%s\n", verdict.empty() ? "OK" : "FAILED",
                filename.c_str(), hash.size(), hash.digest(), verdict.empty() ? "" : " - ", verdict.c_str());
    std::fflush(stdout);
    answer(stream, verdict.empty() ? 200 : 500, verdict.empty() ? "ok\n" : verdict + "\n");
}

} // namespace

int main(int argc, char **argv)
{
    std::string port_file;
    std::string expect_dir;
    std::vector<Expected> expected;
    SSL_CTX *tls = nullptr;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--port-file") {
            port_file = argv[i + 1];
        } else if (option == "--tls" && i + 2 < argc) {
            tls = SSL_CTX_new(TLS_server_method());
            if (!tls || SSL_CTX_use_certificate_chain_file(tls, argv[i + 1]) != 1 ||
                SSL_CTX_use_PrivateKey_file(tls, argv[i + 2], SSL_FILETYPE_PEM) != 1) {
                std::fprintf(stderr, "upload_sink: cannot load %s and %s\n", argv[i + 1], argv[i + 2]);
                ERR_print_errors_fp(stderr);
                return 2;
            }
            ++i;
        } else if (option == "--expect-dir") {
            expect_dir = argv[i + 1];
        } else if (option == "--expect") {
            Expected e;
            if (!hash_file(argv[i + 1], &e)) {
                std::fprintf(stderr, "upload_sink: cannot read %s\n", argv[i + 1]);
                return 2;
            }
            expected.push_back(e);
        }
    }
    if (port_file.empty() || (expected.empty() && expect_dir.empty())) {
        std::fprintf(stderr, "usage: upload_sink --port-file PATH [--tls CERT KEY] --expect FILE [--expect FILE...]\n"
                             "       upload_sink --port-file PATH [--tls CERT KEY] --expect-dir DIR\n");
        return 2;
    }

    const int server = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(server, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(server, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0 || ::listen(server, 4) != 0 ||
        ::getsockname(server, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        std::perror("upload_sink");
        return 2;
    }
    // Written only once listening, so the script may connect as soon as it sees it.
    const std::string temporary = port_file + ".tmp";
    std::ofstream(temporary) << ntohs(address.sin_port) << "\n";
    std::rename(temporary.c_str(), port_file.c_str());

    while (true) {
        const int client = ::accept(server, nullptr, nullptr);
        if (client < 0) {
            if (errno == EINTR)
                continue;
            std::perror("upload_sink: accept");
            return 1;
        }
        Stream stream;
        stream.fd = client;
        if (tls) {
            stream.ssl = SSL_new(tls);
            SSL_set_fd(stream.ssl, client);
            if (SSL_accept(stream.ssl) == 1)
                serve(stream, expected, expect_dir);
            else
                std::printf("sink: FAILED TLS handshake\n");
            SSL_shutdown(stream.ssl);
            SSL_free(stream.ssl);
        } else {
            serve(stream, expected, expect_dir);
        }
        std::fflush(stdout);
        ::close(client);
    }
}
