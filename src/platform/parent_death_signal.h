#pragma once

class QProcess;

// Makes the kernel kill `child`, once started, when this process ends, however it ends (a
// SIGKILL leaves no chance to stop it): a helper that holds this process's windows has
// nothing to do without it.
void killWhenParentDies(QProcess &child);
