#include "settings/secret_store.h"

#include "settings/token_store.h"

#include <qt5keychain/keychain.h>

namespace secret_store {
namespace {
template <typename Done> void start_job(QKeychain::Job *job, const QString &key, QObject *context, Done done)
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    QObject::connect(job, &QKeychain::Job::finished, context, done);
    job->start();
}
} // namespace

void start_read(QObject *context, const QString &key, std::function<void(const ReadResult &)> done)
{
    auto *job = new QKeychain::ReadPasswordJob(token_store::service_name());
    start_job(job, key, context, [job, done = std::move(done)] {
        ReadResult result;
        if (job->error() == QKeychain::NoError) {
            result.found = true;
            result.value = job->textData();
        } else if (job->error() != QKeychain::EntryNotFound) {
            result.error = job->errorString();
        }
        done(result);
    });
}

void start_write(QObject *context, const QString &key, const QString &value, std::function<void(const QString &)> done)
{
    QKeychain::Job *job = nullptr;
    if (value.isEmpty()) {
        job = new QKeychain::DeletePasswordJob(token_store::service_name());
    } else {
        auto *write = new QKeychain::WritePasswordJob(token_store::service_name());
        write->setTextData(value);
        job = write;
    }
    const bool removing = value.isEmpty();
    start_job(job, key, context, [job, removing, done = std::move(done)] {
        const bool ok = job->error() == QKeychain::NoError || (removing && job->error() == QKeychain::EntryNotFound);
        done(ok ? QString() : job->errorString());
    });
}

} // namespace secret_store
