#include "base/lifetime/disposer.h"
#include "base/time/i_clock.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "game/app/time/i_time_provider.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/meta/main_screen/main_screen_view.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/packages/i_igp_model.h"
#include "game/shop/panel/tiles/igp_presenter.h"
#include "game/shop/panel/tiles/shop_igp_package_view.h"
#include "game/ui/format/formatter.h"
#include "tests/game/game_fixture.h"

#include <gmock/gmock.h>

namespace brackwold {
namespace {

class IgpPresenterTest : public GameTest {
protected:
    /// Whether a tile of the open shop is shown, in sight or scrolled away.
    bool Shown(std::string_view tile) const {
        const Node* shop = Find("shop_panel");
        const Node* found = shop ? shop->Find(tile) : nullptr;
        return found && found->IsActive();
    }
};

TEST_F(IgpPresenterTest, BuysAtATapWhatThePlayerCanPayAndGreysTheRest) {
    auto& currencies = Resolve<ICurrenciesPersistence>();
    currencies.SetAmount(0, CurrencyType::Gems);
    currencies.SetAmount(0, CurrencyType::Coins);
    IIgpModel& package = *Resolve<IIgpShopModel>().CoinPackages().front();
    Node& parent = Resolve<MainScreenView>().GetNode();
    Disposer tileLifetime;
    Resolve<IIgpPresenterFactory>().Create(tileLifetime, package, parent).Initialize();
    auto& tile = *parent.GetInChildren<ShopIgpPackageView>();
    ReactiveButton& button = tile.BuyButton();

    EXPECT_EQ(tile.GetNode().Find("title")->Get<Label>()->ShownText(), "Handful") << "the package's name, translated";
    EXPECT_FALSE(button.Interactable());
    button.OnPointerClick({});
    EXPECT_EQ(currencies.GetCurrency(CurrencyType::Coins).Value(), 0);

    currencies.SetAmount(package.Cost().Value(), CurrencyType::Gems);
    EXPECT_TRUE(button.Interactable());
    button.OnPointerClick({});
    EXPECT_EQ(currencies.GetCurrency(CurrencyType::Gems).Value(), 0) << "bought without a question";
    EXPECT_GT(currencies.GetCurrency(CurrencyType::Coins).Value(), 0);
}

// The chapter gates of the orb and scroll packages hold from the shop's first opening: the main screen sees no change
// of chapter that would apply them later.
TEST_F(IgpPresenterTest, GatedPackagesStayHiddenBeforeTheirChapters) {
    Play("tap shopButton \n until shop_panel \n wait 1");
    EXPECT_FALSE(Shown("smallOrbs"));
    EXPECT_FALSE(Shown("smallScrolls"));
    EXPECT_TRUE(Shown("smallCoins"));
}

// The scroll packages change at the device's midnight; the shop's clock follows the device clock both ways.
TEST_F(IgpPresenterTest, TheScrollClockCountsToLocalMidnightWhateverTheDeviceClockDoes) {
    const auto toMidnight = [this] {
        const DateTimeOffset local = Resolve<IClock>().ToLocal(Resolve<ITimeProvider>().UtcNow());
        return Formatter::ScrollsReshuffleInX(TimeSpan::FromTicks(TimeSpan::TicksPerDay) - local.TimeOfDay());
    };
    Play("tap shopButton \n until shop_panel");
    const Label& clock = *Find("shop_panel")->Find("scrollTimer/label")->Get<Label>();
    EXPECT_EQ(clock.ShownText(), toMidnight());
    Play("wait 2.5");
    EXPECT_EQ(clock.ShownText(), toMidnight());
    Play("clock -1d");
    EXPECT_EQ(clock.ShownText(), toMidnight()) << "set back";
    const DateTimeOffset local = Resolve<IClock>().ToLocal(Resolve<ITimeProvider>().UtcNow());
    Play(fmt::format("clock +{}s \n wait 1.5",
                     (TimeSpan::FromTicks(TimeSpan::TicksPerDay) - local.TimeOfDay()).TotalSeconds() - 0.5));
    EXPECT_EQ(clock.ShownText(), toMidnight()) << "a new day";
}

// The scroll clock reads what is left rounded up: half a second after a tick of the device's clock it still reads the
// whole seconds to midnight, and just after midnight a whole day.
TEST_F(IgpPresenterTest, TheScrollClockNeverReadsASecondLow) {
    Play("tap shopButton \n until shop_panel");
    const Label& clock = *Find("shop_panel")->Find("scrollTimer/label")->Get<Label>();
    const auto toMidnight = [this] {
        const DateTimeOffset local = Resolve<IClock>().ToLocal(Resolve<ITimeProvider>().UtcNow());
        return (TimeSpan::FromTicks(TimeSpan::TicksPerDay) - local.TimeOfDay()).TotalSeconds();
    };
    Play(fmt::format("clock +{}s \n wait 0.5", toMidnight() - 30));
    EXPECT_THAT(clock.ShownText(), testing::HasSubstr("00:00:30"));
    Play(fmt::format("clock +{}s \n wait 0.25", toMidnight()));
    EXPECT_THAT(clock.ShownText(), testing::HasSubstr("24:00:00"));
    Play("wait 1");
    EXPECT_THAT(clock.ShownText(), testing::HasSubstr("23:59:59"));
}

TEST_F(IgpPresenterTest, AShopFirstOpenedPastTheGatesShowsTheirPackages) {
    Play("chapter 4 \n wait 1 \n tap shopButton \n until shop_panel \n wait 1");
    EXPECT_TRUE(Shown("smallOrbs"));
    EXPECT_TRUE(Shown("smallScrolls"));
}

} // namespace
} // namespace brackwold
