#include "engine/scene/node.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/offers/i_offer_popup_panel_model.h"
#include "game/shop/offers/popup/popup_offer_panel_presenter.h"
#include "game/shop/packages/i_iap_package_model.h"
#include "playtest/core/scenes.h"
#include "tests/game/game_fixture.h"

namespace brackwold {
namespace {

class OfferPopupTest : public GameTest {
protected:
    IIapPackageModel& Offer(int id) const {
        for (IIapPackageModel* model : Resolve<IShopModel>().AllIaps())
            if (model->Definition().Id() == id)
                return *model;
        throw std::out_of_range("no such offer");
    }
    bool CloseButtonShown() const {
        const Node* button = Find("popup/closeButton");
        return button && button->IsActive();
    }
};

// Closed within its two seconds, an unlock popup must not leave the next opening without a close button.
TEST_F(OfferPopupTest, OnlyAnUnlockPopupHidesItsCloseButtonAndOnlyForItsOwnOpening) {
    constexpr int NoAds = 26;
    auto& popup = Resolve<PopupOfferPanelPresenter>();
    popup.OpenForOffer(Offer(NoAds), OfferPopupOpenBehaviour::Unlocked, false);
    Play("until popup/dialog/noAds/buyButton");
    EXPECT_FALSE(CloseButtonShown());
    Play("key back \n wait 1");
    popup.OpenForOffer(Offer(NoAds), OfferPopupOpenBehaviour::Interstitial, false);
    Play("until popup/dialog/noAds/buyButton");
    EXPECT_TRUE(CloseButtonShown());
    Play("tap raycastBlockerCloseButton \n wait 0.5 \n expect No Ads \n wait 1.6 \n tap raycastBlockerCloseButton \n"
         "until-gone popup/dialog/noAds/buyButton");
    EXPECT_THROW(popup.OpenForOffer(Offer(NoAds), static_cast<OfferPopupOpenBehaviour>(7), false), std::out_of_range);
}

TEST_F(OfferPopupTest, AnOfferUnlockedInPlayPopsUpOnTheWayBackToTheMainScreenAndOnlyOnce) {
    Play("chapter 3 \n wait 1");
    // Reached by playing, not by skipping: the bundle of chapter 4 unlocks and waits for the main screen.
    Resolve<IProgressPersistence>().Normal().SetChapter(4);
    EXPECT_TRUE(Resolve<IOfferPopupPanelModel>().GetShouldShowPopup());
    EnterScene(*this, SceneIndex::Main);
    Play("until buyOfferButton \n expect Starter Bundle");
    Play("wait 2.5 \n tap closeButton \n until-gone buyOfferButton");
    EnterScene(*this, SceneIndex::Main);
    Play("wait 2 \n expect-no Starter Bundle");
}

} // namespace
} // namespace brackwold
