#include "web/web_engine_setup.h"

#include <QCoreApplication>

void prepareWebEngine()
{
    // The engine composites its pages with a GL context shared with the widgets' own. Qt
    // sets this itself when the engine's library is linked into the program; saying it here
    // keeps it true should the engine ever be loaded later, when Qt would be too late.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}
