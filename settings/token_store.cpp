#include "settings/token_store.h"

#include <QtGlobal>
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <qt6keychain/keychain.h>
#else
#include <qt5keychain/keychain.h>
#endif

#include <QEventLoop>
#include <QTimer>

namespace token_store {
namespace {
const QString entry_key = QStringLiteral("auth_token");

QString not_answered()
{
    return QStringLiteral("The credential store did not answer in time");
}

// The job deletes itself after `finished`; the connection dies with `context`.
template <typename Done> void start_job(QKeychain::Job *job, QObject *context, Done done)
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(entry_key);
    QObject::connect(job, &QKeychain::Job::finished, context, done);
    job->start();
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

QString service_name()
{
    return QStringLiteral("Vantor Video Compressor");
}

void start_read(QObject *context, std::function<void(const ReadResult &)> done)
{
    auto *job = new QKeychain::ReadPasswordJob(service_name());
    start_job(job, context, [job, done = std::move(done)] {
        ReadResult result;
        if (job->error() == QKeychain::NoError) {
            result.outcome = ReadResult::Found;
            result.token = job->textData();
        } else if (job->error() == QKeychain::EntryNotFound) {
            result.outcome = ReadResult::Absent;
        } else {
            result.error = job->errorString();
        }
        done(result);
    });
}

void start_write(QObject *context, const QString &token, std::function<void(const QString &)> done)
{
    QKeychain::Job *job = nullptr;
    if (token.isEmpty()) {
        job = new QKeychain::DeletePasswordJob(service_name());
    } else {
        auto *write = new QKeychain::WritePasswordJob(service_name());
        write->setTextData(token);
        job = write;
    }
    const bool removing = token.isEmpty();
    start_job(job, context, [job, removing, done = std::move(done)] {
        // Removing an entry that is not there is no failure.
        const bool ok = job->error() == QKeychain::NoError || (removing && job->error() == QKeychain::EntryNotFound);
        done(ok ? QString() : job->errorString());
    });
}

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
