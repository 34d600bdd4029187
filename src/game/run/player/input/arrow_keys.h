#pragma once

// The keys that steer the hero. Wherever a run waits for a touch, one of them will do as well.
namespace brackwold {

class Input;

bool IsArrowKeyHeld(const Input& input);
/// In this frame.
bool WasArrowKeyPressed(const Input& input);

} // namespace brackwold
