#include "e2e/end_to_end_scene.h"

#include <QDebug>
#include <QTest>

EndToEndScene::~EndToEndScene()
{
    if (!QTest::currentTestFailed())
        return;
    qWarning().noquote() << "The game received:\n" << game.events();
    if (application)
        qWarning().noquote() << "The application wrote:\n" << application->output();
}

bool EndToEndScene::launch(const std::function<void(KettlewickProcess &)> &prepare)
{
    application = std::make_unique<KettlewickProcess>(stage.configHome());
    if (prepare)
        prepare(*application);
    return application->start() && QTest::qWaitFor([this] { return application->mapped().first(); });
}
