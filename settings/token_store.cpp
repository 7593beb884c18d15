#include "settings/token_store.h"

#include <qt5keychain/keychain.h>

namespace token_store {
namespace {
const QString entry_key = QStringLiteral("auth_token");

// The job deletes itself after `finished`; the connection dies with `context`.
template <typename Done> void start_job(QKeychain::Job *job, QObject *context, Done done)
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(entry_key);
    QObject::connect(job, &QKeychain::Job::finished, context, done);
    job->start();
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

} // namespace token_store
