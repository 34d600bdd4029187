#pragma once

#include "game/shop/login_streak/early_login_streak_panel_view.h"
#include "game/shop/offers/i_interstitial_popup.h"
#include "game/ui/panels/panel_presenter.h"

#include <vector>

namespace brackwold {

class IEarlyLoginStreakModel;
class IGenericMessageService;
class IScalableRewardsCalculator;
class IServerTimeProvider;
class ItemCatalog;
struct LoginStreakConfig;
struct SavegameMetadata;

/// The early streak's panel. Closing it while a reward waits claims that reward, and it closes itself once the last
/// one is taken. The popup queue opens it on the main screen while a reward can be claimed.
class EarlyLoginStreakPanelPresenter final : public PanelPresenter<EarlyLoginStreakPanelView>,
                                             public IInterstitialPopup {
public:
    static constexpr float ToastSeconds = 3;

    InterstitialPopupSlot Slot() const override { return InterstitialPopupSlot::EarlyLoginStreak; }
    bool ShouldShowPopup() const override;
    void ShowPopup() override { Open(); }

private:
    struct Tile {
        EarlyLoginStreakItemView* View = nullptr;
        int Index = 0;
        bool IsHero = false;
    };

    void InitializeView() override;
    void Refresh();
    void UpdatePanel();
    void ClaimIfPossible();

    const LoginStreakConfig& _config = Inject();
    const ItemCatalog& _catalog = Inject();
    IScalableRewardsCalculator& _calculator = Inject();
    IEarlyLoginStreakModel& _model = Inject();
    IGenericMessageService& _messages = Inject();
    IServerTimeProvider& _serverTime = Inject();
    const SavegameMetadata& _metadata = Inject();
    std::vector<Tile> _tiles;
};

} // namespace brackwold
