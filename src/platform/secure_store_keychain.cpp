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
        QDBusConnection::sessionBus().asyncCall(search, SecureStore::answerTimeoutMs), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, found = std::move(found)] {
        watcher->deleteLater();
        const QDBusMessage reply = watcher->reply();
        found(reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 2
              && !qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(1)).isEmpty());
    });
}

// Sends an operation's answer at most once: the job's, or the time-out's, whichever comes first.
class Answer {
public:
    Answer(QObject *context, SecureStore::Done done) : m_context(context), m_done(std::move(done)) {}

    void send(const SecureResult &result)
    {
        if (m_sent || !m_context)
            return;
        m_sent = true;
        QMetaObject::invokeMethod(m_context, [done = m_done, result] { done(result); }, Qt::QueuedConnection);
    }

private:
    QPointer<QObject> m_context;
    SecureStore::Done m_done;
    bool m_sent = false;
};

// A stopped or hung service answers nothing; its job, still queued, is ignored when it ends.
std::shared_ptr<Answer> answerInTime(QObject *context, SecureStore::Done done)
{
    auto answer = std::make_shared<Answer>(context, std::move(done));
    QTimer::singleShot(SecureStore::answerTimeoutMs, context, [answer] {
        answer->send({SecureResult::NoAnswer, {}, QStringLiteral("the secret service did not answer in time")});
    });
    return answer;
}

SecureResult resultOf(const QKeychain::Job &job)
{
    switch (job.error()) {
    case QKeychain::NoError:
        if (const auto *read = qobject_cast<const QKeychain::ReadPasswordJob *>(&job))
            return {SecureResult::Done, read->textData(), {}};
        return {SecureResult::Done, {}, {}};
    case QKeychain::EntryNotFound:
        return {SecureResult::NotFound, {}, {}};
    default:
        return {SecureResult::Failed, {}, job.errorString()};
    }
}

// The job deletes itself once it has reported. QtKeychain runs one job at a time and starts
// the next only once this one's report is over, so answers are sent after it: a caller that
// waits there for another job would otherwise wait for ever.
void startJob(QKeychain::Job *job, QObject *context, std::function<void(const SecureResult &)> finished)
{
    job->setInsecureFallback(false);
    QObject::connect(job, &QKeychain::Job::finished, context,
                     [job, finished = std::move(finished)] { finished(resultOf(*job)); });
    job->start();
}

// For the callers that cannot go on without the answer.
SecureResult waitFor(const std::function<void(QObject *, SecureStore::Done)> &operation)
{
    QEventLoop loop;
    SecureResult result;
    operation(&loop, [&](const SecureResult &answer) {
        result = answer;
        loop.quit();
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return result;
}

} // namespace

SecureStore::SecureStore(const QString &service) : m_service(service) {}

void SecureStore::readLater(const QString &key, QObject *context, Done done) const
{
    auto answer = answerInTime(context, std::move(done));
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    startJob(job, context, [service = m_service, key, context, answer](const SecureResult &result) {
        if (result.status != SecureResult::NotFound)
            return answer->send(result);
        findLockedItem(service, key, context, [answer](bool locked) {
            answer->send(locked ? SecureResult{SecureResult::Failed, {}, QStringLiteral("the keyring is locked")}
                                : SecureResult{SecureResult::NotFound, {}, {}});
        });
    });
}

void SecureStore::writeLater(const QString &key, const QString &text, QObject *context, Done done) const
{
    auto answer = answerInTime(context, std::move(done));
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(text);
    startJob(job, context, [answer](const SecureResult &result) { answer->send(result); });
}

void SecureStore::removeLater(const QString &key, QObject *context, Done done) const
{
    auto answer = answerInTime(context, std::move(done));
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    startJob(job, context, [answer](const SecureResult &result) {
        answer->send(result.status == SecureResult::NotFound ? SecureResult{} : result);
    });
}

SecureResult SecureStore::write(const QString &key, const QString &text) const
{
    return waitFor([&](QObject *context, Done done) { writeLater(key, text, context, std::move(done)); });
}

SecureResult SecureStore::remove(const QString &key) const
{
    return waitFor([&](QObject *context, Done done) { removeLater(key, context, std::move(done)); });
}
