#include "platform/parent_death_signal.h"

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

void killWhenParentDies(QProcess &child)
{
    const pid_t parent = getpid();
    // Runs in the child between fork and exec, where only async-signal-safe calls belong.
    child.setChildProcessModifier([parent] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have ended before the request was in place.
        if (getppid() != parent)
            _exit(1);
    });
}
