#include "support/standard_output_capture.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

StandardOutputCapture::StandardOutputCapture()
{
    std::fflush(stdout);
    char path[] = "/tmp/kettlewick-stdout-XXXXXX";
    m_captureDescriptor = mkstemp(path);
    unlink(path);
    m_savedDescriptor = dup(STDOUT_FILENO);
    dup2(m_captureDescriptor, STDOUT_FILENO);
}

StandardOutputCapture::~StandardOutputCapture()
{
    std::fflush(stdout);
    dup2(m_savedDescriptor, STDOUT_FILENO);
    close(m_savedDescriptor);
    close(m_captureDescriptor);
}

QByteArray StandardOutputCapture::text()
{
    std::fflush(stdout);
    QByteArray result;
    char buffer[4096];
    for (off_t offset = 0;;) {
        const ssize_t count = pread(m_captureDescriptor, buffer, sizeof buffer, offset);
        if (count <= 0)
            break;
        result.append(buffer, count);
        offset += count;
    }
    return result;
}

QStringList StandardOutputCapture::lines()
{
    QStringList result = QString::fromUtf8(text()).split(u'\n');
    if (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}
