#pragma once

#include <QByteArray>
#include <QString>

// Outcome of a secure-store operation; `error` describes a failure for the user.
struct SecureResult {
    enum Status { Done, NotFound, Failed };
    Status status = Done;
    QByteArray data; // the item's bytes, for a read that found it
    QString error;

    bool ok() const { return status == Done; }
};

// Secrets in the desktop's secret service (one item per key under one service name).
// Calls wait for the service; nothing ever falls back to clear text.
class SecureStore {
public:
    explicit SecureStore(const QString &service = QStringLiteral("morrowfen.Kettlewick"));

    QString service() const { return m_service; }

    SecureResult read(const QString &key) const;
    SecureResult write(const QString &key, const QByteArray &data);
    SecureResult remove(const QString &key); // a missing item counts as removed

private:
    QString m_service;
};
