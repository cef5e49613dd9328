#pragma once

#include <QByteArray>
#include <QStringList>

// Captures what the process writes to standard output (file descriptor 1) while it
// lives, for tests of the lines the application prints.
class StandardOutputCapture {
public:
    StandardOutputCapture();
    ~StandardOutputCapture();
    StandardOutputCapture(const StandardOutputCapture &) = delete;
    StandardOutputCapture &operator=(const StandardOutputCapture &) = delete;

    QByteArray text();   // everything written so far
    QStringList lines(); // the same, split into lines without the line feeds

private:
    int m_savedDescriptor = -1;
    int m_captureDescriptor = -1;
};
