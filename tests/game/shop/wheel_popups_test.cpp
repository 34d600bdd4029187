#include "engine/scene/node.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_normal.h"
#include "game/shop/offers/popup/popup_offer_panel_presenter.h"
#include "tests/game/game_fixture.h"

namespace brackwold {
namespace {

class WheelPopupTest : public GameTest {
protected:
    bool Shown(std::string_view node) const {
        const Node* found = Find(node);
        return found && found->IsActive();
    }
};

// The wheel comes by itself once in each event, and only onto the main screen: opened over a panel the player had
// asked for, it hid what that panel was for.
TEST_F(WheelPopupTest, TheWheelOpensByItselfOnceAnEventAndWaitsForOpenPanels) {
    // The chapter counts from the next start; the event, from the server time that start received.
    Play("chapter 4 \n restart \n wait 2 \n restart \n until normal_panel \n tap normal_panel/closeButton");
    // The draw, met first in its event, comes now instead.
    Play("restart \n tap draw_panel/closeButton \n wait 1");
    EXPECT_FALSE(Shown("normal_panel")) << "seen in this event";

    // The next event, met while a panel is open: the new day brings the shop's offer of the day.
    Play("clock +7d \n until shop_panel \n wait 1");
    auto& wheel = Resolve<ILuckyWheelNormalModel>();
    ASSERT_TRUE(wheel.ShouldShowPopup());
    Resolve<PopupOfferPanelPresenter>().TryShowInterstitialOffer().Forget();
    Play("wait 2");
    EXPECT_FALSE(Shown("normal_panel"));
    Play("tap shop_panel/closeButton \n until normal_panel");
    EXPECT_FALSE(wheel.ShouldShowPopup());
}

} // namespace
} // namespace brackwold
