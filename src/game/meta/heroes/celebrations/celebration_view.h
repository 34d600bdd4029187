#pragma once

#include "game/ui/panels/panel_view.h"

namespace brackwold {

class IAudioService;

/// A panel whose pieces appear one after another, and whose close button comes last.
class CelebrationView : public PanelView {
protected:
    /// Ends the last celebration. Fill the new timeline before the frame ends.
    Tween Begin(float secondsUntilCloseButton);
    /// Hides the piece now, and pops it in with a sound. Later pieces sound higher.
    void PopIn(Node& piece, float atSeconds, float peakScale = 1.2f);
    IAudioService& Audio() const { return _audio; }

private:
    void OnDisable() override;

    IAudioService& _audio = Inject();
    Tween _timeline;

    COMPONENT(CelebrationView);
};

} // namespace brackwold
