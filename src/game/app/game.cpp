#include "game/app/game.h"

#include "engine/application.h"
#include "engine/engine.h"

namespace brackwold {

Game::Game(Engine& engine) : _scope(&engine.Services()) {
    _scope.Start();
}

Game::~Game() {
    _scope.Resolve<Application>().NotifyQuitting();
}

} // namespace brackwold
