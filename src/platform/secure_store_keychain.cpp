#include "secure_store.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace {

// A locked keyring answers a lookup as if the item did not exist; the secret service
// still lists the item, among the locked ones, by the attributes QtKeychain stores it under.
bool lockedItemExists(const QString &service, const QString &key)
{
    using Attributes = QMap<QString, QString>;
    static const QMetaType registered = qDBusRegisterMetaType<Attributes>();
    Q_UNUSED(registered)
    QDBusMessage search = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
        QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("SearchItems"));
    search << QVariant::fromValue(Attributes{{QStringLiteral("server"), service}, {QStringLiteral("user"), key}});
    search.setAutoStartService(false); // ask the service that answered, never start another
    const QDBusMessage reply = QDBusConnection::sessionBus().call(search);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2)
        return false;
    return !qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(1)).isEmpty();
}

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
    else if (result.status == SecureResult::NotFound && lockedItemExists(m_service, key))
        result = {SecureResult::Failed, {}, QStringLiteral("the keyring is locked")};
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
