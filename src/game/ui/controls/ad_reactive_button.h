#pragma once

#include "game/ui/controls/reactive_button.h"

namespace brackwold {

enum class VideoAdState;

/// A button that is paid for by watching an ad: `<ui.ad_button/>`. A RewardedAdButtonPresenter drives it.
class AdReactiveButton final : public ReactiveButton {
public:
    void SetAdState(VideoAdState state);
    /// A player who needs no ads sees no ad icon.
    void SetNoAdsEnabled(bool noAds);

    Observable<Unit> OnButtonHeld() const override { return {}; }
    void SetTheme(ButtonTheme) override {}

private:
    void RefreshDecoration();

    IfPresent<Node> _adLoading;
    bool _isAdLoading = false;
    bool _noAds = false;

    COMPONENT(AdReactiveButton, _adLoading);
};

using IAdButton = AdReactiveButton;

} // namespace brackwold
