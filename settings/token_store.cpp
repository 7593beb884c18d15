#include "settings/token_store.h"

#include <qt5keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

namespace token_store {
namespace {
const QString entry_key = QStringLiteral("auth_token");

// Runs `job` and waits for it. False when it did not finish in time, in which case
// the job now deletes itself when it is done.
bool run_job(QKeychain::Job *job, int timeout_ms)
{
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(entry_key);

    QEventLoop loop;
    bool done = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    QTimer::singleShot(timeout_ms, &loop, &QEventLoop::quit);
    job->start();
    if (!done)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!done) {
        QObject::disconnect(job, nullptr, &loop, nullptr);
        job->setAutoDelete(true);
    }
    return done;
}
} // namespace

QString service_name()
{
    return QStringLiteral("Vantor Video Compressor");
}

ReadResult read_token(int timeout_ms)
{
    auto *job = new QKeychain::ReadPasswordJob(service_name());
    ReadResult result;
    if (!run_job(job, timeout_ms)) {
        result.error = QStringLiteral("The credential store did not answer in time");
        return result;
    }
    if (job->error() == QKeychain::NoError) {
        result.found = true;
        result.token = job->textData();
    } else if (job->error() != QKeychain::EntryNotFound) {
        result.error = job->errorString();
    }
    delete job;
    return result;
}

QString write_token(const QString &token, int timeout_ms)
{
    QKeychain::Job *job = nullptr;
    if (token.isEmpty()) {
        job = new QKeychain::DeletePasswordJob(service_name());
    } else {
        auto *write = new QKeychain::WritePasswordJob(service_name());
        write->setTextData(token);
        job = write;
    }
    if (!run_job(job, timeout_ms))
        return QStringLiteral("The credential store did not answer in time");
    QString failure;
    // Removing an entry that is not there is no failure.
    if (job->error() != QKeychain::NoError && !(token.isEmpty() && job->error() == QKeychain::EntryNotFound))
        failure = job->errorString();
    delete job;
    return failure;
}

} // namespace token_store
