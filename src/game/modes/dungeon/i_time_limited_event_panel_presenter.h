#pragma once

namespace brackwold {

/// The league event's panel, as its other panels reach it.
class ITimeLimitedEventPanelPresenter {
public:
    virtual ~ITimeLimitedEventPanelPresenter() = default;

    /// Greets the player in the league now held, as after a new event.
    virtual void ShowWelcomeScreen() = 0;
};

} // namespace brackwold
