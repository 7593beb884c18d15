#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A property that does not hold aborts, so libFuzzer keeps the input as a crash artifact.
#define FUZZ_CHECK(condition) ((condition) ? static_cast<void>(0) : fuzz_check_failed(#condition, __FILE__, __LINE__))

[[noreturn]] inline void fuzz_check_failed(const char *condition, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, condition);
    std::abort();
}

// libFuzzer's bytes as a QByteArray that owns a copy, so ASan sees reads past the input's end.
inline QByteArray fuzz_bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size));
}

// Inputs of two fields: the first line, and all after its LF (the seeds stay readable text).
struct FuzzFields {
    QByteArray first;
    QByteArray rest;
};

inline FuzzFields split_first_line(const QByteArray &input)
{
    const int newline = input.indexOf('\n');
    if (newline < 0)
        return {input, QByteArray()};
    return {input.left(newline), input.mid(newline + 1)};
}

// A high surrogate without its low half, or a low one alone: text cut inside a code point.
inline bool has_lone_surrogate(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return true;
    }
    return false;
}
