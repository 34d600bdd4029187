/*
 * Checks when a tap on a rewarded ad button pays out and saves. A scripted ad service stands in a
 * child scope, and the real button template and presenter are built from that scope. The reward
 * callback and the save event write to one string, so each tap shows what happened and in which
 * order.
 */
#include "base/inject/container.h"
#include "engine/input/screen.h"
#include "engine/scene/scene.h"
#include "game/persistence/i_savegame_service.h"
#include "game/services/ads/i_ad_service.h"
#include "game/services/ads/i_no_ads_model.h"
#include "game/ui/controls/rewarded_ad_button_presenter.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

// Serves as both interfaces at once. A test steers it through State, NoAds and Outcome; the other
// answers are fixed or empty.
struct ScriptedAds final : IAdService, INoAdsModel {
    const ReactiveProperty<VideoAdState>& RewardedAdState() const override { return State; }
    const ReactiveProperty<bool>& NoAdsActive() const override { return NoAds; }
    const ReactiveProperty<bool>& NoAdsIapEnabled() const override { return NoAds; }
    const ReactiveProperty<bool>& ShowNoAdsTrial() const override { return AlwaysFalseProperty(); }
    const ReactiveProperty<NoAdsTrialState>& TrialState() const override {
        return ConstantProperty<NoAdsTrialState::WaitingForTrial>();
    }
    const ReactiveProperty<double>& NoAdsTrialSecondsLeft() const override { return ZeroDoubleProperty(); }
    // The task is already complete and holds whatever Outcome is at the moment of the call.
    Task<AdResult> PlayRewardedAd(AdPlacement) override { return CompletedTask(Outcome); }

    const ReactiveProperty<bool>& IsRewardedAdAvailable() const override { return AlwaysTrueProperty(); }
    const ReactiveProperty<VideoAdState>& InterstitialState() const override { return State; }
    const ReactiveProperty<bool>& IsInterstitialAvailable() const override { return AlwaysFalseProperty(); }
    Observable<Unit> OnBeforeAdStarts() const override { return {}; }
    Observable<AdWatchedEvent> OnAdWatchSuccess() const override { return {}; }
    Task<AdResult> PlayInterstitial(AdPlacement) override { return CompletedTask(AdResult::Failed); }

    ReactiveProperty<VideoAdState> State{VideoAdState::Available};
    ReactiveProperty<bool> NoAds;
    AdResult Outcome = AdResult::Failed;
};

using RewardedAdButtonTest = GameTest;

TEST_F(RewardedAdButtonTest, RewardsAndSavesOnlyForAWatchedAdOrAPlayerWithoutAds) {
    // The ads and the events string are declared before the scope, so they outlive the presenter
    // and the subscription that refer to them.
    ScriptedAds ads;
    std::string events;
    Container scope(&InnermostScope());
    scope.BindInterfacesToInstance<IAdService, INoAdsModel>(ads);
    Node& node = InstantiateTemplate(scope, "ui/ad_button", InstantiateTemplate(scope, "ui/panel").Find("panelRect"));
    node.SetName("adButton");
    auto& button = node.Require<AdReactiveButton>();
    auto& presenter =
        scope.Create<RewardedAdButtonPresenter>(button, AdPlacement{}, [&] { events += "reward "; }, scope.Lifetime());
    Resolve<ISavegameService>().OnBeforeSave().Subscribe([&] { events += "save"; }).AddTo(scope.Lifetime());
    const auto tap = [&] {
        // Cleared first, so that the result holds this tap's events alone.
        events.clear();
        TapAt(Resolve<Screen>().FromCanvas(button.WorldRect().Center()));
        Step(2);
        return events;
    };

    EXPECT_EQ(tap(), "");
    ads.Outcome = AdResult::Success;
    // The reward has to come before the save, or the save would miss it.
    EXPECT_EQ(tap(), "reward save");

    ads.State.Set(VideoAdState::NoInternet);
    // Outcome is still Success, so it is the missing connection that stops the reward.
    EXPECT_EQ(tap(), "");
    Wait(0.4f);
    EXPECT_TRUE(Shows("connection"));

    ads.Outcome = AdResult::Failed;
    ads.NoAds.Set(true);
    // The ad would fail and the connection is still missing, so only NoAds can have brought this
    // reward.
    EXPECT_EQ(tap(), "reward save");
    presenter.Toggle(false);
    // NoAds is still on, so it is the toggle that silences the button.
    EXPECT_EQ(tap(), "");
}

} // namespace

} // namespace brackwold
