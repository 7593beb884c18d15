#include "support/window_log.h"

#include "app/video_compressor_app.h"
#include "settings/token_loader.h"

#include <QRegularExpression>
#include <QTextEdit>

QStringList log_messages(const VideoCompressorApp &window)
{
    static const QRegularExpression stamp(QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\] "));
    QStringList messages;
    const QStringList lines = window.log_text->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines)
        messages << (stamp.match(line).hasMatch() ? line.mid(11) : line);
    return messages;
}

bool token_read_answered(const VideoCompressorApp &window)
{
    const auto *loader = window.findChild<TokenLoader *>();
    return loader && loader->state() != TokenLoader::State::Loading;
}
