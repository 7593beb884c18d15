#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

// Points HOME, and the data and config folders under it, at a fresh directory for the
// fixture's lifetime, so no test reads or writes the user's own settings or queue files.
class TemporaryHome
{
public:
    TemporaryHome();
    ~TemporaryHome();
    QString path() const { return dir_.path(); }
    QString settings_path() const;

private:
    QTemporaryDir dir_;
    QByteArray old_home_;
    bool had_data_home_;
    bool had_config_home_;
    QByteArray old_data_home_;
    QByteArray old_config_home_;
};

// A file of `size` bytes at `path` (its folder made first); its path, or empty on failure.
QString sized_file(const QString &path, qint64 size);
// Writes `content` to `path`; false on failure.
bool write_file(const QString &path, const QByteArray &content);
QByteArray read_file(const QString &path);
// The permission bits of the file at `path` (as 0644 is written), or -1.
int file_mode(const QString &path);
// Runs `write` with the process's file-size limit at `bytes`, so a write fails part way as on
// a full disk, and returns what it returns.
QString with_file_size_limit(qint64 bytes, const std::function<QString()> &write);

// A test clip from FFmpeg's lavfi sources: testsrc2 video, optionally a sine tone.
// Returns an empty string on success, else FFmpeg's output.
QString make_clip(const QString &path, double seconds, const QString &size = QStringLiteral("640x480"), int rate = 25,
                  bool with_audio = true);

// A clip of testsrc2 at `size` and 30 fps (with a sine tone when `with_audio`), encoded
// with `encode_args` (codec, pixel format, colour tags...). Empty on success, else FFmpeg's output.
QString make_encoded_clip(const QString &path, double seconds, const QString &size, const QStringList &encode_args,
                          bool with_audio = true);

// Runs ffmpeg with `arguments`; empty on success, else its output.
QString run_ffmpeg(const QStringList &arguments);

// Runs ffprobe with `arguments` and returns its standard output.
QString run_ffprobe(const QStringList &arguments);
