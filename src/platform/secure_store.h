#pragma once

#include <QString>

#include <functional>

class QObject;

// Outcome of a secure-store operation; `error` describes a failure for the user.
struct SecureResult {
    // NoAnswer: the service said nothing in time, so whether a write or removal took place is unknown.
    enum Status { Done, NotFound, Failed, NoAnswer };
    Status status = Done;
    QString text; // the item's text, for a read that found it
    QString error;

    bool ok() const { return status == Done; }
};

// Secrets in the desktop's secret service: one text item per key under one service name,
// stored as plain text so other secret-service clients read them as such.
// Nothing ever falls back to a clear-text file. An operation that gets no answer within
// `answerTimeoutMs` ends with NoAnswer, so a stopped service never keeps a caller waiting.
class SecureStore {
public:
    static constexpr int answerTimeoutMs = 5000;
    using Done = std::function<void(const SecureResult &)>;

    explicit SecureStore(const QString &service = QStringLiteral("morrowfen.Kettlewick"));

    QString service() const { return m_service; }

    // `done` runs later, once, on `context`'s thread, unless `context` is gone by then.
    void readLater(const QString &key, QObject *context, Done done) const;
    void writeLater(const QString &key, const QString &text, QObject *context, Done done) const;
    void removeLater(const QString &key, QObject *context, Done done) const; // a missing item counts as removed

    // These wait for the answer (input waits too), at most `answerTimeoutMs`.
    SecureResult write(const QString &key, const QString &text) const;
    SecureResult remove(const QString &key) const;

private:
    QString m_service;
};
