#include "input/typing_target_process.h"

#include <QFile>

TypingTargetProcess::TypingTargetProcess(const QString &applicationName) : m_applicationName(applicationName)
{
}

TypingTargetProcess::~TypingTargetProcess()
{
    m_process.kill();
    m_process.waitForFinished();
}

bool TypingTargetProcess::start()
{
    QStringList arguments{m_directory.filePath(QStringLiteral("text"))};
    if (!m_applicationName.isEmpty())
        arguments.append(m_applicationName);
    m_process.start(QStringLiteral(TYPING_TARGET), arguments);
    if (!m_process.waitForStarted() || !m_process.waitForReadyRead(10000))
        return false;
    m_window = m_process.readLine().trimmed().toUInt();
    return m_window != 0;
}

QString TypingTargetProcess::text() const
{
    QFile file(m_directory.filePath(QStringLiteral("text")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList TypingTargetProcess::keyPresses() const
{
    QFile file(m_directory.filePath(QStringLiteral("text.keys")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                          : QStringList();
}
