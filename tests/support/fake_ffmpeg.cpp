#include "support/fake_ffmpeg.h"

#include "support/test_env.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <signal.h>

namespace {
// A printf format that reproduces `bytes` exactly: everything but letters and digits
// as an octal escape, so CRs, quotes and % survive the shell.
QByteArray printf_format(const QByteArray &bytes)
{
    QByteArray out;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9'))
            out.append(c);
        else
            out.append(QByteArray("\\") + QByteArray::number(u, 8).rightJustified(3, '0'));
    }
    return out;
}

QByteArray shell_quoted(const QString &text)
{
    return "'" + text.toUtf8().replace("'", "'\\''") + "'";
}

bool write_script(const QString &path, const QByteArray &body)
{
    if (!write_file(path, "#!/bin/sh\n" + body))
        return false;
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
} // namespace

QString fake_pid_path(const QString &dir)
{
    return QDir(dir).filePath(QStringLiteral("stand_in.pid"));
}

QString fake_args_path(const QString &dir)
{
    return QDir(dir).filePath(QStringLiteral("stand_in.args"));
}

QString write_fake_ffmpeg(const QString &dir, const FakeFfmpegScript &script)
{
    const QString path = QDir(dir).filePath(QStringLiteral("ffmpeg"));
    const QByteArray pid_file = shell_quoted(fake_pid_path(dir));
    QByteArray body;
    body += "PATH=/usr/bin:/bin\n"; // tests may run it with PATH emptied
    body += "printf '%s\\n' \"$@\" > " + shell_quoted(fake_args_path(dir)) + "\n";
    // Renamed into place, so a reader never sees a half-written PID.
    body += "echo $$ > " + pid_file + ".tmp && mv " + pid_file + ".tmp " + pid_file + "\n";
    if (script.early_output_bytes >= 0) {
        body += "for last; do :; done\n";
        body += "head -c " + QByteArray::number(script.early_output_bytes) + " /dev/zero > \"$last\"\n";
    }
    body += "printf '" + printf_format(script.output) + "'\n";
    if (script.unbroken_bytes > 0)
        body += "head -c " + QByteArray::number(script.unbroken_bytes) + " /dev/zero | tr '\\000' x\n";
    if (!script.gate_path.isEmpty()) {
        // Gives up after about a minute, so a test that dies never leaves it running for good.
        body += "n=0; while [ ! -e " + shell_quoted(script.gate_path) +
                " ]; do n=$((n + 1)); [ $n -gt 3000 ] && exit 124; sleep 0.02; done\n";
        body += "printf '" + printf_format(script.output_after_gate) + "'\n";
    }
    if (script.output_bytes >= 0) {
        body += "for last; do :; done\n";
        body += "head -c " + QByteArray::number(script.output_bytes) + " /dev/zero > \"$last\"\n";
    }
    if (!script.about_output.isEmpty()) {
        body += "for last; do :; done\n";
        body += "printf '%s: ' \"$last\"\n";
        body += "printf '" + printf_format(script.about_output + "\n") + "'\n";
    }
    body += "exit " + QByteArray::number(script.exit_code) + "\n";
    return write_script(path, body) ? path : QString();
}

QString write_fake_ffprobe(const QString &dir, const QByteArray &duration_text, const QByteArray &color_transfer)
{
    const QString path = QDir(dir).filePath(QStringLiteral("ffprobe"));
    QByteArray streams;
    if (!color_transfer.isEmpty())
        streams = "{\"codec_type\": \"video\", \"color_transfer\": \"" + color_transfer + "\"}";
    QByteArray format;
    if (!duration_text.trimmed().isEmpty())
        format = "\"duration\": \"" + duration_text.trimmed() + "\"";
    // ffprobe's JSON layout; the same answer to every question, so packets are never listed.
    const QByteArray output = "{\n    \"streams\": [" + streams + "],\n    \"format\": {" + format + "}\n}\n";
    return write_script(path, "printf '" + printf_format(output) + "'\n") ? path : QString();
}

QString hanging_probe_pid_path(const QString &dir)
{
    return QDir(dir).filePath(QStringLiteral("probe.pid"));
}

QString write_hanging_ffprobe(const QString &dir)
{
    const QString path = QDir(dir).filePath(QStringLiteral("ffprobe"));
    const QByteArray pid_file = shell_quoted(hanging_probe_pid_path(dir));
    const QByteArray body = "PATH=/usr/bin:/bin\necho $$ > " + pid_file + ".tmp && mv " + pid_file + ".tmp " +
                            pid_file + "\nexec sleep 600\n";
    return write_script(path, body) ? path : QString();
}

qint64 fake_ffmpeg_pid(const QString &dir)
{
    return read_file(fake_pid_path(dir)).trimmed().toLongLong();
}

bool process_exists(qint64 pid)
{
    if (pid <= 0)
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}
