#include "secure_store.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace {

SecureResult resultOf(const QKeychain::Job &job)
{
    switch (job.error()) {
    case QKeychain::NoError:
        return {SecureResult::Done, {}, {}};
    case QKeychain::EntryNotFound:
        return {SecureResult::NotFound, {}, {}};
    default:
        return {SecureResult::Failed, {}, job.errorString()};
    }
}

// QtKeychain jobs finish asynchronously; these callers need the answer before they go on.
SecureResult runJob(QKeychain::Job &job)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return resultOf(job);
}

} // namespace

SecureStore::SecureStore(const QString &service) : m_service(service) {}

SecureResult SecureStore::read(const QString &key) const
{
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(key);
    SecureResult result = runJob(job);
    if (result.ok())
        result.text = job.textData();
    return result;
}

void SecureStore::readLater(const QString &key, QObject *context,
                            std::function<void(const SecureResult &)> done) const
{
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    job->setInsecureFallback(false);
    // The job deletes itself once it has reported. QtKeychain runs one job at a time and
    // starts the next only once this one's report is over, so `done` runs after it: a caller
    // that waits there for another job would otherwise wait for ever.
    QObject::connect(job, &QKeychain::Job::finished, context, [job, context, done = std::move(done)] {
        SecureResult result = resultOf(*job);
        if (result.ok())
            result.text = job->textData();
        QMetaObject::invokeMethod(context, [done, result] { done(result); }, Qt::QueuedConnection);
    });
    job->start();
}

SecureResult SecureStore::write(const QString &key, const QString &text)
{
    QKeychain::WritePasswordJob job(m_service);
    job.setKey(key);
    job.setTextData(text);
    return runJob(job);
}

SecureResult SecureStore::remove(const QString &key)
{
    QKeychain::DeletePasswordJob job(m_service);
    job.setKey(key);
    SecureResult result = runJob(job);
    if (result.status == SecureResult::NotFound)
        result.status = SecureResult::Done;
    return result;
}
