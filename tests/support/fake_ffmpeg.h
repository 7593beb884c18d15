#pragma once

#include <QByteArray>
#include <QString>

// Scripted stand-ins for ffmpeg and ffprobe, so the worker's reading of FFmpeg's output
// can be driven line by line, including CR-only separators and exit codes. The
// worker derives the ffprobe path from the ffmpeg path, so the directory's own path
// must not contain "ffmpeg".
struct FakeFfmpegScript {
    qint64 early_output_bytes = -1; // when >= 0, the output file gets this many bytes before anything else
    QByteArray output;              // printed at start, byte for byte
    qint64 unbroken_bytes = 0;      // then this many 'x' without a line break
    QString gate_path;              // when set, then waits until this file exists...
    QByteArray output_after_gate;   // ...and prints this
    qint64 output_bytes = -1;       // when >= 0, the last argument (the output file) gets this many bytes
    QByteArray about_output;        // when set, then prints "{output file}: {about_output}" on a line
    int exit_code = 0;
};

// Writes `dir`/ffmpeg and returns its path. Each run records its PID in
// fake_pid_path(dir) (the file appears complete) and its arguments, one per line,
// in fake_args_path(dir).
QString write_fake_ffmpeg(const QString &dir, const FakeFfmpegScript &script);

// Writes `dir`/ffprobe, which answers the probe in ffprobe's JSON: a video stream with
// `color_transfer` when that is set, and the container's duration `duration_text`
// (trimmed; none when empty).
QString write_fake_ffprobe(const QString &dir, const QByteArray &duration_text,
                           const QByteArray &color_transfer = QByteArray());

// Writes `dir`/ffprobe, which records its PID in hanging_probe_pid_path(dir) and then
// sleeps for ten minutes without printing anything.
QString write_hanging_ffprobe(const QString &dir);
QString hanging_probe_pid_path(const QString &dir);

QString fake_pid_path(const QString &dir);
QString fake_args_path(const QString &dir);

// The PID the stand-in ffmpeg recorded, or 0 when it never started.
qint64 fake_ffmpeg_pid(const QString &dir);

// True while a process with this PID exists and has not been reaped.
bool process_exists(qint64 pid);
