#include "app/kettlewick_app.h"

int main(int argc, char *argv[])
{
    // The game runs as an X client (Wine/Proton), so the overlay talks X11 even on Wayland.
    qputenv("QT_QPA_PLATFORM", "xcb");
    KettlewickApp app(argc, argv);
    return app.exec();
}
