#pragma once

#include <QString>

#include <functional>

class QObject;

// Outcome of a secure-store operation; `error` describes a failure for the user.
struct SecureResult {
    enum Status { Done, NotFound, Failed };
    Status status = Done;
    QString text; // the item's text, for a read that found it
    QString error;

    bool ok() const { return status == Done; }
};

// Secrets in the desktop's secret service: one text item per key under one service name,
// stored as plain text so other secret-service clients read them as such.
// Writes wait for the service; nothing ever falls back to a clear-text file. A read that gets
// no answer within `readTimeoutMs` fails, so a stopped service never keeps a caller waiting.
class SecureStore {
public:
    static constexpr int readTimeoutMs = 5000;

    explicit SecureStore(const QString &service = QStringLiteral("morrowfen.Kettlewick"));

    QString service() const { return m_service; }

    // `done` runs later, once, on `context`'s thread, unless `context` is gone by then.
    void readLater(const QString &key, QObject *context, std::function<void(const SecureResult &)> done) const;
    SecureResult write(const QString &key, const QString &text);
    SecureResult remove(const QString &key); // a missing item counts as removed

private:
    QString m_service;
};
