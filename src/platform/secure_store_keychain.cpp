#include "secure_store.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include <memory>

namespace {

// A locked keyring answers a lookup as if the item did not exist; the secret service
// still lists the item, among the locked ones, by the attributes QtKeychain stores it under.
// `found` gets the answer on `context`'s thread; no answer in time counts as no item.
void findLockedItem(const QString &service, const QString &key, QObject *context, std::function<void(bool)> found)
{
    using Attributes = QMap<QString, QString>;
    static const QMetaType registered = qDBusRegisterMetaType<Attributes>();
    Q_UNUSED(registered)
    QDBusMessage search = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
        QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("SearchItems"));
    search << QVariant::fromValue(Attributes{{QStringLiteral("server"), service}, {QStringLiteral("user"), key}});
    search.setAutoStartService(false); // ask the service that answered, never start another
    auto *watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(search, SecureStore::readTimeoutMs), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, found = std::move(found)] {
        watcher->deleteLater();
        const QDBusMessage reply = watcher->reply();
        found(reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 2
              && !qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(1)).isEmpty());
    });
}

// Sends a read's answer at most once: the job's, or the time-out's, whichever comes first.
class ReadAnswer {
public:
    ReadAnswer(QObject *context, std::function<void(const SecureResult &)> done)
        : m_context(context), m_done(std::move(done))
    {
    }

    void send(const SecureResult &result)
    {
        if (m_sent || !m_context)
            return;
        m_sent = true;
        QMetaObject::invokeMethod(m_context, [done = m_done, result] { done(result); }, Qt::QueuedConnection);
    }

private:
    QPointer<QObject> m_context;
    std::function<void(const SecureResult &)> m_done;
    bool m_sent = false;
};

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

void SecureStore::readLater(const QString &key, QObject *context,
                            std::function<void(const SecureResult &)> done) const
{
    auto answer = std::make_shared<ReadAnswer>(context, std::move(done));
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    job->setInsecureFallback(false);
    // The job deletes itself once it has reported. QtKeychain runs one job at a time and
    // starts the next only once this one's report is over, so the answer is sent after it: a
    // caller that waits there for another job would otherwise wait for ever.
    QObject::connect(job, &QKeychain::Job::finished, context, [service = m_service, job, key, context, answer] {
        SecureResult result = resultOf(*job);
        if (result.ok())
            result.text = job->textData();
        if (result.status != SecureResult::NotFound)
            return answer->send(result);
        findLockedItem(service, key, context, [answer](bool locked) {
            answer->send(locked ? SecureResult{SecureResult::Failed, {}, QStringLiteral("the keyring is locked")}
                                : SecureResult{SecureResult::NotFound, {}, {}});
        });
    });
    // A stopped or hung service answers nothing; its job, still queued, is ignored when it ends.
    QTimer::singleShot(readTimeoutMs, context, [answer] {
        answer->send({SecureResult::Failed, {}, QStringLiteral("the secret service did not answer in time")});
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
