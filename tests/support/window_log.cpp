#include "support/window_log.h"

#include "app/video_compressor_app.h"

#include <QRegularExpression>
#include <QTextEdit>

QStringList log_messages(const VideoCompressorApp &window)
{
    static const QRegularExpression stamp(QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\] "));
    QStringList messages;
    for (const QString &line : window.log_text->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        messages << (stamp.match(line).hasMatch() ? line.mid(11) : line);
    return messages;
}
