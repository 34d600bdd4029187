#pragma once

#include "base/reactive/subject.h"

#include <string>
#include <vector>

namespace brackwold {

/// The program as its surroundings see it: in front or in the background, running or about to end.
class Application {
public:
    bool HasFocus() const { return _hasFocus; }
    bool IsQuitRequested() const { return _isQuitRequested; }

    Observable<bool> OnFocusChanged() const { return _focusChanged; }
    /// True on going to the background, after the loss of focus; false on coming back, before focus returns.
    Observable<bool> OnPauseChanged() const { return _pauseChanged; }
    /// Once, while everything still exists: the last chance to save.
    Observable<Unit> OnQuitting() const { return _quitting; }

    /// A link of the game's own that the system opened while the game runs, such as one that a second start was given.
    Observable<std::string> OnDeepLinkActivated() const { return _deepLinkActivated; }
    /// Every link received so far, oldest first, for those that begin to listen late.
    const std::vector<std::string>& ReceivedDeepLinks() const { return _receivedDeepLinks; }
    /// For the host.
    void ActivateDeepLink(std::string url) {
        _receivedDeepLinks.push_back(url);
        _deepLinkActivated.OnNext(url);
    }

    /// Asks the host to end after this frame.
    void Quit() { _isQuitRequested = true; }

    /// For the host. Losing focus is going to the background.
    void SetFocus(bool hasFocus);
    /// For the host, before it ends the game's scopes. Repeats are ignored.
    void NotifyQuitting();

    /// Frames a second that the main loop does not go beyond. At 0 the display alone sets the pace.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    bool KeepsScreenAwake() const { return _keepsScreenAwake; }
    void SetKeepsScreenAwake(bool keepsAwake) { _keepsScreenAwake = keepsAwake; }

private:
    int _targetFrameRate = 0;
    bool _keepsScreenAwake = false;
    Subject<bool> _focusChanged;
    Subject<bool> _pauseChanged;
    Subject<Unit> _quitting;
    Subject<std::string> _deepLinkActivated;
    std::vector<std::string> _receivedDeepLinks;
    bool _hasFocus = true;
    bool _isQuitRequested = false;
    bool _hasQuit = false;
};

} // namespace brackwold
