#pragma once

#include "e2e/end_to_end_stage.h"
#include "e2e/fake_game_process.h"
#include "e2e/kettlewick_process.h"

#include <functional>
#include <memory>

// One end-to-end scene: the stage, the stand-in game in front, and the application once it
// is launched. Parts go in the reverse order: the application first, the stage last.
struct EndToEndScene {
    EndToEndStage stage;
    FakeGameProcess game;
    std::unique_ptr<KettlewickProcess> application;

    // A failed test shows what the game received and what the application wrote.
    ~EndToEndScene();

    bool startGame() { return game.start() && game.activate(); }

    // A new run of the application on the stage's settings, `prepare`d before it starts;
    // true once its windows exist and its icon is on screen.
    bool launch(const std::function<void(KettlewickProcess &)> &prepare = {});
};
