#pragma once

#include "base/inject/container.h"

namespace brackwold {

class Engine;

/// The whole game, as its hosts see it: making one starts it on the engine, and destroying it quits. The host runs the
/// engine's frames in between.
class Game {
public:
    explicit Game(Engine& engine);
    ~Game();

private:
    Container _scope;
};

} // namespace brackwold
