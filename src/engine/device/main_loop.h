#pragma once

namespace brackwold {

class Engine;
class Window;

/// Runs the engine's frames in real time and shows them, until the window is closed or the game asks to quit.
void RunMainLoop(Engine& engine, Window& window);

} // namespace brackwold
