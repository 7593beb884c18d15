#include "support/token_store_sync.h"

#include <QEventLoop>
#include <QTimer>

namespace token_store {
namespace {
QString not_answered()
{
    return QStringLiteral("The credential store did not answer in time");
}

// Runs the event loop, without user input, until `answered` or `timeout_ms` have passed.
void wait_for(QEventLoop &loop, const bool &answered, int timeout_ms)
{
    QTimer::singleShot(timeout_ms, &loop, &QEventLoop::quit);
    // Jobs answer from the event loop at the earliest, so the quit cannot come before exec().
    if (!answered)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}
} // namespace

ReadResult read_token(int timeout_ms)
{
    ReadResult result;
    result.error = not_answered();
    bool answered = false;
    QEventLoop loop;
    start_read(&loop, [&](const ReadResult &r) {
        result = r;
        answered = true;
        loop.quit();
    });
    wait_for(loop, answered, timeout_ms);
    return result;
}

QString write_token(const QString &token, int timeout_ms)
{
    QString failure = not_answered();
    bool answered = false;
    QEventLoop loop;
    start_write(&loop, token, [&](const QString &error) {
        failure = error;
        answered = true;
        loop.quit();
    });
    wait_for(loop, answered, timeout_ms);
    return failure;
}

} // namespace token_store
