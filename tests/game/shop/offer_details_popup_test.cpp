#include "engine/canvas/solid.h"
#include "engine/scene/node.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/offers/i_offer_details_popup_panel_presenter.h"
#include "game/shop/packages/i_generic_offer_model.h"
#include "game/ui/blockers/i_raycast_blocker_service.h"
#include "tests/game/game_fixture.h"

namespace brackwold {
namespace {

class OfferDetailsPopupTest : public GameTest {
protected:
    IGenericOfferModel& Offer(int id) const {
        for (IGenericOfferModel* offer : Resolve<IShopModel>().AllGenericOffers())
            if (offer->Definition().Id() == id)
                return *offer;
        throw std::out_of_range("no such offer");
    }
    void Open(int id, OfferPopupOpenBehaviour behaviour) {
        Resolve<IOfferDetailsPopupPanelPresenter>().OpenForOffer(Offer(id), behaviour);
        Play("until buyOfferButton");
    }
    bool CloseButtonShown() const {
        const Node* button = Find("details_popup/closeButton");
        return button && button->IsActive();
    }
};

// Each kind of offer restyles the same popup, and no part of one look stays for the next: the portal's offer is drawn
// on a frame in its own colour under a wash, the talent rolls say it in a text box, a bundle lists what it grants.
TEST_F(OfferDetailsPopupTest, EachThemeRestylesThePopupWhole) {
    struct Case {
        int Offer;
        bool Frame, Gradient, TextBox, List;
    };
    const Case cases[] = {
        {180, true, true, false, true}, {148, false, false, true, false}, {10, false, false, false, true}};
    Play("chapter 20 \n wait 1");
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.Offer);
        Open(expected.Offer, OfferPopupOpenBehaviour::Default);
        Node& popup = *Find("details_popup");
        const auto shown = [&popup](std::string_view name) { return popup.Find(name)->IsActive(); };
        EXPECT_EQ(shown("colorizedFrame"), expected.Frame);
        EXPECT_EQ(shown("gradient"), expected.Gradient);
        EXPECT_EQ(shown("alternateContentBg"), expected.TextBox);
        EXPECT_EQ(shown("rewards"), expected.List);
        // The body's own drawing gives way to the frame.
        EXPECT_EQ(popup.Find("dialog")->Get<Image>()->GetColor().A, expected.Frame ? 0 : 1);
        if (expected.Frame)
            EXPECT_EQ(popup.Find("colorizedFrame")->Get<Image>()->GetColor(),
                      Offer(expected.Offer).Definition().TintColor());
        Play("tap closeButton \n until-gone buyOfferButton");
    }
}

TEST_F(OfferDetailsPopupTest, UnaskedPopupsHoldTheirCloseControlsBackForTwoSeconds) {
    Play("chapter 4 \n wait 1");
    Open(10, OfferPopupOpenBehaviour::Interstitial);
    EXPECT_TRUE(CloseButtonShown());
    Play("tap raycastBlockerCloseButton \n wait 0.5 \n expect Starter Bundle \n wait 1.5 \n tap "
         "raycastBlockerCloseButton \n "
         "until-gone buyOfferButton");

    Open(10, OfferPopupOpenBehaviour::Unlocked);
    EXPECT_FALSE(CloseButtonShown());
    Play("wait 2.2");
    EXPECT_TRUE(CloseButtonShown());
    Play("tap raycastBlockerCloseButton \n wait 0.5 \n expect Starter Bundle \n tap closeButton \n until-gone "
         "buyOfferButton");
}

// Closed within its two seconds, an unlock popup must not leave the next opening without a close button.
TEST_F(OfferDetailsPopupTest, EveryAskedOpeningShowsTheCloseButton) {
    Play("chapter 4 \n wait 1");
    for (const OfferPopupOpenBehaviour next :
         {OfferPopupOpenBehaviour::Default, OfferPopupOpenBehaviour::Interstitial}) {
        Open(10, OfferPopupOpenBehaviour::Unlocked);
        Play("key back \n wait 0.5");
        Open(11, next);
        EXPECT_TRUE(CloseButtonShown()) << EnumName(next);
        Play("wait 2.2 \n tap closeButton \n until-gone buyOfferButton \n wait 2.2");
    }
}

TEST_F(OfferDetailsPopupTest, AKindThatTheSceneDoesNotSellOpensNothingAndLeavesNoBlock) {
    Play("chapter 4 \n wait 1");
    // An offer road tier is sold on the road alone.
    Resolve<IOfferDetailsPopupPanelPresenter>().OpenForOffer(Offer(300), OfferPopupOpenBehaviour::Default);
    Play("wait 1");
    EXPECT_EQ(Find("buyOfferButton"), nullptr);
    EXPECT_FALSE(Resolve<IRaycastBlockerService>().IsBlocking());
}

TEST_F(OfferDetailsPopupTest, AJewelSetShowsATileForEachJewelAndNoMore) {
    Play("chapter 14 \n wait 1");
    Open(171, OfferPopupOpenBehaviour::Default);
    int shown = 0;
    for (const Node* tile : Find("jewelViews")->Children())
        shown += tile->IsActive() ? 1 : 0;
    EXPECT_EQ(shown, 2);
    Play("expect 600 Jewel Dust");
}

} // namespace
} // namespace brackwold
