/*
 * Plays rewarded and interstitial ads through the ad service, closes some early with the on-screen
 * button and compares how each one ends.
 */
#include "game/services/ads/i_ad_service.h"
#include "tests/game/game_fixture.h"

namespace brackwold {
namespace {

class AdServiceTest : public GameTest {
protected:
    IAdService& Ads() { return Resolve<IAdService>(); }
    // The result is read only once the task has completed. A temporary task may be passed, as it
    // outlives the call.
    AdResult Finish(const Task<AdResult>& ad) {
        WaitUntil([&] { return ad.IsCompleted(); }, "the end of the ad");
        return ad.Result();
    }
};

TEST_F(AdServiceTest, RewardsOnlyAnAdThatWasWatchedToItsEnd) {
    std::vector<AdPlacement> watched;
    const SerialDisposable watching(
        Ads().OnAdWatchSuccess().Subscribe([&](const AdWatchedEvent& ad) { watched.push_back(ad.AdPlacement); }));

    const Task<AdResult> cutShort = Ads().PlayRewardedAd(AdPlacement::Heal);
    EXPECT_EQ(Ads().RewardedAdState().Value(), VideoAdState::Loading);
    Tap("closeButton");
    EXPECT_EQ(Finish(cutShort), AdResult::Failed);

    ASSERT_TRUE(Ads().IsRewardedAdAvailable().Value());
    EXPECT_EQ(Finish(Ads().PlayRewardedAd(AdPlacement::Revive)), AdResult::Success);
    // The ad that was closed early raised no event, so Heal is missing here.
    EXPECT_EQ(watched, std::vector{AdPlacement::Revive});
}

TEST_F(AdServiceTest, AnInterstitialMayBeClosedEarlyAndKeepsOtherAdsOut) {
    const Task<AdResult> interstitial = Ads().PlayInterstitial(AdPlacement::LevelStartInterstitial);
    // The interstitial is still open, so this ad fails and leaves one error.
    EXPECT_EQ(Finish(Ads().PlayRewardedAd(AdPlacement::Revive)), AdResult::Failed);
    EXPECT_EQ(TakeErrors().size(), 1u);
    Tap("closeButton");
    // Unlike a rewarded ad, an interstitial that is closed early still succeeds.
    EXPECT_EQ(Finish(interstitial), AdResult::Success);
}

} // namespace
} // namespace brackwold
