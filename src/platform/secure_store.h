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
// Calls wait for the service; nothing ever falls back to a clear-text file.
class SecureStore {
public:
    explicit SecureStore(const QString &service = QStringLiteral("morrowfen.Kettlewick"));

    QString service() const { return m_service; }

    SecureResult read(const QString &key) const;
    // The same read without waiting: `done` runs later on `context`'s thread, unless
    // `context` is gone by then.
    void readLater(const QString &key, QObject *context, std::function<void(const SecureResult &)> done) const;
    SecureResult write(const QString &key, const QString &text);
    SecureResult remove(const QString &key); // a missing item counts as removed

private:
    QString m_service;
};
