#include "engine/scene/node.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/offers/i_offer_popup_panel_model.h"
#include "game/shop/offers/popup/popup_offer_panel_presenter.h"
#include "game/shop/packages/i_iap_package_model.h"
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

// A jewel set fills a slot for each of its jewels and hides the rest; a full set names its set and its coins.
TEST_F(OfferPopupTest, BundlesShowTheirPiecesInTheirOwnTiles) {
    Play("chapter 14 \n wait 1");
    auto& popup = Resolve<PopupOfferPanelPresenter>();
    popup.OpenForOffer(Offer(170), OfferPopupOpenBehaviour::Default, true);
    Play("until popup/dialog/jewelSet/buyButton");
    int shown = 0;
    for (const Node* slot : Find("popup/dialog/jewelSet/setItemViews")->Children())
        shown += slot->IsActive() ? 1 : 0;
    EXPECT_EQ(shown, 2);
    Play("expect Jewel of Might \n close-offer-popup");
    popup.OpenForOffer(Offer(92), OfferPopupOpenBehaviour::Default, true);
    Play("until popup/dialog/fullSet/buyButton \n expect Epic Wizard \n expect 79 168 Coins");
}

// The queue's opening of it, after the lessons and panels of the chapter, is played by the chest lesson's script, and
// its wait across launches by the test of held panels.
TEST_F(OfferPopupTest, AnOfferUnlockedInPlayIsTheNextPopupUntilShownAndThenTheCadenceHolds) {
    Play("chapter 1 \n wait 1");
    // Reached by playing, not by skipping: the bundle of chapter 2 unlocks, and is due even in the first chapters.
    Resolve<IProgressPersistence>().Normal().SetChapter(2);
    Play("wait 1");
    IOfferPopupPanelModel& model = Resolve<IOfferPopupPanelModel>();
    EXPECT_TRUE(model.GetShouldShowPopup());
    bool justUnlocked = false;
    IIapPackageModel* offer = model.GetOfferToShow(justUnlocked);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Definition().Id(), 10);
    EXPECT_TRUE(justUnlocked);
    EXPECT_EQ(model.GetOfferToShow(justUnlocked), offer) << "a popup that did not open is still due";
    model.UnlockedOfferShown();
    EXPECT_FALSE(model.GetShouldShowPopup()) << "chapter 2 has no recurring popup";
    IIapPackageModel* recurring = model.GetOfferToShow(justUnlocked);
    ASSERT_NE(recurring, nullptr);
    EXPECT_EQ(recurring->Definition().Id(), 26) << "at chapter 2 only the no-ads offer recurs";
    EXPECT_FALSE(justUnlocked);
}

// The starter bundle is on sale for two days from its unlock: a popup that waited past them is dropped, also from the
// savegame, and the recurring choice comes in its place.
TEST_F(OfferPopupTest, AnUnlockPopupWhoseOfferHasEndedIsDropped) {
    Play("chapter 1 \n wait 1");
    Resolve<IProgressPersistence>().Normal().SetChapter(2);
    Play("wait 1");
    ASSERT_NE(Resolve<IOfferPopupPanelModel>().PendingUnlockedOffer(), nullptr);
    Restart(TimeSpan::FromDays(3));
    Play("wait 2");
    IOfferPopupPanelModel& model = Resolve<IOfferPopupPanelModel>();
    EXPECT_EQ(model.PendingUnlockedOffer(), nullptr);
    EXPECT_FALSE(model.GetShouldShowPopup());
    bool justUnlocked = true;
    IIapPackageModel* recurring = model.GetOfferToShow(justUnlocked);
    EXPECT_FALSE(justUnlocked);
    ASSERT_NE(recurring, nullptr);
    EXPECT_EQ(recurring->Definition().Id(), 26);
    Restart();
    Play("wait 2");
    EXPECT_EQ(Resolve<IOfferPopupPanelModel>().PendingUnlockedOffer(), nullptr);
}

} // namespace
} // namespace brackwold
