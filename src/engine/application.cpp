/*
 * Publishes changes of focus and the end of the program; std::exchange stores the new state first
 * and filters out repeated calls.
 */
#include "engine/application.h"

namespace brackwold {

void Application::SetFocus(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) == hasFocus)
        return;
    if (hasFocus)
        _pauseChanged.OnNext(false);
    _focusChanged.OnNext(hasFocus);
    if (!hasFocus)
        _pauseChanged.OnNext(true);
}

void Application::NotifyQuitting() {
    if (!std::exchange(_hasQuit, true))
        _quitting.OnNext();
}

} // namespace brackwold
