#pragma once

#include <functional>

namespace brackwold {

class Engine;
class Window;

/// Runs the engine's frames in real time and shows them, until the window is closed or the game asks to quit.
/// `beforeFrame` is the host's chance to hand over what came from outside.
void RunMainLoop(Engine& engine, Window& window, const std::function<void()>& beforeFrame = {});

} // namespace brackwold
