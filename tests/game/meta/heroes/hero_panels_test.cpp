/*
 * Plays the hero screens by script and checks the heroes, the balances and the text shown. Many
 * tests start with OpenMage, which sets progress and holdings before it opens the mage's panel,
 * and then mix taps with direct calls on the same hero model. Amounts often sit right at a limit,
 * such as one gem short or a level at its cap, so that a wrong price or cap shows at once. The
 * drawer test measures the portrait's own pixels, because an image's rectangle is wider than the
 * figure in it.
 */
#include "engine/canvas/image.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/meta/heroes/hero_panel/hero_panel_page_view.h"
#include "game/meta/heroes/hero_panel_triggers.h"
#include "game/meta/heroes/shards/i_hero_shard_reward_selection_panel_model.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/i_player_stats_model.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "playtest/run/runs.h"
#include "tests/game/game_fixture.h"

#include <map>
#include <tuple>
#include <vector>

namespace brackwold {

namespace {

class HeroPanelsTest : public GameTest {
protected:
    IHeroModel& Hero(HeroId id = HeroId::ArcaneMage) { return Resolve<IHeroFeatureModel>().GetHero(id); }

    // The progress text gives the level and, after a space, the promotion level: "30 5" is level
    // 30 with five promotions. Holdings are further script lines, run before the panel opens.
    void OpenMage(std::string_view progress, std::string_view holdings = "") {
        // The restart's offer popup comes once the lessons of chapter 9 are taken as learnt.
        Play(fmt::format("hero ArcaneMage {} \n chapter 9 \n {}", progress, holdings));
        CloseOfferPopup();
        Play("tap heroesButton \n tap detailsButton");
    }

    // Returns what was really handed out, which can differ from the item named: a pack comes back
    // as the shards it held. The key must exist in the catalogue, since the lookup is
    // dereferenced.
    ItemList Give(std::string_view key, std::int64_t amount) {
        const ItemDto item{Resolve<ItemCatalog>().FindByKey(key)->Id, amount};
        return Resolve<ITransactionProcessor>().Process(
            TransactionData::Receive(item, TransactionSource::LocalInboxClaim));
    }
};

TEST_F(HeroPanelsTest, ALevelRaisesTheDamageOfTheNextRun) {
    // The holdings pay for exactly one level: 200 of the 250 coins and both orbs. The second tap
    // therefore has to end in the panel for too little currency.
    OpenMage("1", "currency Coins 250 \n currency HeroOrb 2");
    Play("tap upgradeButton \n holds Coins 50 \n holds HeroOrb 0 \n expect Level 2 \n expect +6% (+3%)");
    Play("tap upgradeButton \n until not_enough_currency_panel");

    StartRun(*this);
    // The level 2 bonus of 6% that the panel showed is the factor 1.06 on weapon damage in the
    // run.
    EXPECT_NEAR(Resolve<IPlayerStatsModel>().Get(StatType::WeaponDamage).Value(), 1.06, 1e-4);
}

// The two drawers together would cover the hero between them, so one that opens shuts the other.
TEST_F(HeroPanelsTest, OneDrawerOpensAtATime) {
    OpenMage("1");
    // A side whose grip is not found counts as shut.
    const auto isOpen = [this](std::string_view side) {
        const Node* grip = Find(fmt::format("{}/grip", side));
        return grip && grip->GetInParent<HeroSidePanelView>()->IsExpanded();
    };
    // The left drawer is open from the start, without a tap, so the first tap on the right one
    // already has something to shut.
    Play("until left/grip \n wait 1");
    ASSERT_TRUE(isOpen("left"));
    Play("tap right/grip \n wait 1");
    EXPECT_TRUE(isOpen("right"));
    EXPECT_FALSE(isOpen("left"));
    Play("tap left/grip \n wait 1");
    EXPECT_TRUE(isOpen("left"));
    EXPECT_FALSE(isOpen("right"));
}

// Where a portrait's figure reaches across the canvas: its first and last columns that are not clear, in an image that
// fits the sprite inside itself.
std::pair<float, float> FigureSpan(const Image& portrait, std::map<std::filesystem::path, Picture>& pages) {
    const Sprite& sprite = *portrait.GetSprite();
    const Texture& page = *sprite.Page;
    // Portraits can share a texture page, so each file is decoded once and kept in the caller's
    // map for later portraits.
    auto found = pages.find(page.File());
    if (found == pages.end())
        found = pages.emplace(page.File(), Picture::LoadPng(page.File())).first;
    const Picture& pixels = found->second;
    // The sprite's corners are fractions of its page, so they are scaled to pixel columns. On a
    // page 2048 wide, 0.25 to 0.5 becomes columns 512 to 1024, with the right one excluded.
    const int left = static_cast<int>(sprite.Uv.Min.X * static_cast<float>(pixels.Width));
    const int right = static_cast<int>(sprite.Uv.Max.X * static_cast<float>(pixels.Width));
    // The vertical coordinates may run either way, so the smaller one is taken as the top;
    // otherwise the scan over rows could be empty and each column would look clear.
    const int top = static_cast<int>(std::min(sprite.Uv.Min.Y, sprite.Uv.Max.Y) * static_cast<float>(pixels.Height));
    const int bottom = static_cast<int>(std::max(sprite.Uv.Min.Y, sprite.Uv.Max.Y) * static_cast<float>(pixels.Height));
    // Alpha up to 64 of 255 counts as clear, so a faint glow or soft edge does not widen the
    // figure.
    constexpr std::uint8_t Clear = 64;
    const auto isClear = [&](int x) {
        for (int y = top; y < bottom; ++y)
            if (pixels.At(x, y)[3] > Clear)
                return false;
        return true;
    };
    int first = left;
    while (first < right && isClear(first))
        ++first;
    // If the whole sprite is clear, first has reached right and this loop does not run; both ends
    // then fall on the right edge and the span is empty.
    int last = right - 1;
    while (last > first && isClear(last))
        --last;

    const Rect box = portrait.WorldRect();
    // The smaller ratio makes the whole sprite fit. A sprite of 200 by 400 in a box of 300 by 400
    // has ratios 1.5 and 1, so it is drawn 200 wide with 50 free on either side.
    const float scale = std::min(box.Width() / sprite.Size.X, box.Height() / sprite.Size.Y);
    const float drawnLeft = box.Center().X - sprite.Size.X * scale / 2;
    // Converts page columns to canvas units: a sprite drawn 200 wide from 100 columns has 2 units
    // for each. The last column counts in full, hence the + 1 below.
    const float perColumn = sprite.Size.X * scale / static_cast<float>(right - left);
    return {drawnLeft + static_cast<float>(first - left) * perColumn,
            drawnLeft + static_cast<float>(last + 1 - left) * perColumn};
}

// An open drawer stands beside the hero, whoever the hero is and however far the figure's weapon reaches.
TEST_F(HeroPanelsTest, EveryHeroStandsClearOfAnOpenDrawer) {
    const std::vector<HeroId> heroes = Resolve<IHeroFeatureModel>().EnabledHeroIds();
    // Heroes are unlocked before the panel opens, because the loop below looks up tabs and drawers
    // for each hero shown and dereferences what it finds.
    for (const HeroId id : heroes)
        if (!Hero(id).IsUnlocked().Value())
            Hero(id).Unlock();
    OpenMage("1");
    std::map<std::filesystem::path, Picture> pages;
    for (std::size_t shown = 0; shown < heroes.size(); ++shown) {
        for (const std::string_view page : {"levelPage", "rankPage"}) {
            Tap(page == "levelPage" ? "levelTab" : "rankTab");
            for (const std::string_view side : {"left", "right"}) {
                const std::string drawer = fmt::format("{}/{}", page, side);
                // A drawer may already stand open, so the grip is tapped only when it is shut.
                if (!Find(drawer + "/grip")->GetInParent<HeroSidePanelView>()->IsExpanded())
                    Tap(drawer + "/grip");
                // Gives the drawer time to finish opening, so both rectangles are measured at
                // rest.
                Wait(2);
                const auto [from, to] = FigureSpan(Find("hero/portrait")->Require<Image>(), pages);
                const Rect ground = Find(drawer + "/ground")->Require<Image>().WorldRect();
                const std::string name = Find("heroName")->Require<Label>().Text();
                // For a left drawer the figure's first column must not lie left of the drawer's
                // right edge; for a right drawer the test is mirrored. Touching is allowed.
                if (side == "left")
                    EXPECT_GE(from, ground.Max.X) << name << " under " << drawer;
                else
                    EXPECT_LE(to, ground.Min.X) << name << " under " << drawer;
            }
        }
        Tap("nextButton");
    }
}

TEST_F(HeroPanelsTest, HoldingStopsForANewSkillAndAtTheCap) {
    OpenMage("18", "currency Coins 900000 \n currency HeroOrb 9000");
    // Money for many more levels is held, so the hold stops at 20 because of the new skill and not
    // for want of coins.
    Play("hold upgradeButton 4 \n expect Mind Control");
    EXPECT_EQ(Hero().Level().Value(), 20);

    // The same hold goes on from 20 and ends at the cap of 30. The extra tap must then name the
    // rank needed and leave the level alone.
    Play("tap upgrade_panel/closeButton \n hold upgradeButton 5 \n tap upgradeButton \n wait 0.5");
    EXPECT_EQ(Hero().Level().Value(), 30);
    EXPECT_TRUE(Shows("Reach rank 1"));
}

TEST_F(HeroPanelsTest, NoFurtherRankIsPromisedAtTheFinalCaps) {
    OpenMage("120 30", "currency SkillBookCore 9000");
    Play("tap upgradeButton \n wait 0.5 \n expect no better \n wait 4");
    // Raises the skill through the model, which spares a tap and a celebration for each step. The
    // books held have to last until the maximum, or the loop would not end normally.
    while (!Hero().CoreSkills()[0]->IsMaxedOut())
        Hero().SkillUpgrade(*Hero().CoreSkills()[0]);
    Play("tap skillsTab \n tap upgradeButton \n wait 0.5 \n expect no better \n expect-no rank 6");
}

TEST_F(HeroPanelsTest, TheSixthPromotionEarnsAFreeRank) {
    OpenMage("30 5", "give HeroShards/HeroShardConcrete/ArcaneMage 32");
    // The promotion takes 30 of the 32 shards and leaves 2. Being the sixth, it also brings rank
    // 1, which moves the level cap from 30 to 50.
    Play("tap rankTab \n expect 32/30 \n tap upgradeButton \n tap Rank up! \n wait 4 \n expect 30 > 50");
    Play("tap rank_up_panel/closeButton \n tap upgradeButton \n until not_enough_currency_panel");

    EXPECT_EQ(Hero().PromotionLevel().Value(), 6);
    EXPECT_EQ(Hero().Rank().Value(), 1);
    EXPECT_EQ(Hero().Shards().Value(), 2);
}

TEST_F(HeroPanelsTest, AResetRefundsLevelsAndBooksAndKeepsPromotions) {
    OpenMage("1 3", "currency Coins 900000 \n currency HeroOrb 9000 \n currency SkillBookCore 50 \n currency Gems 49");
    // The levels are bought, not set by the script, so that there is spending for the reset to
    // give back.
    while (Hero().Level().Value() < 20)
        Hero().LevelUpgrade();
    Play("tap skillsTab \n tap upgradeButton \n wait 3 \n tap skill_upgrade_panel/closeButton");
    // The first skill upgrade cost 5 of the 50 books. The second is held back by rank, so it must
    // not take any.
    Play("tap upgradeButton \n wait 0.5 \n expect Reach rank 1 \n holds SkillBookCore 45");

    Play("tap levelTab \n tap resetButton \n tap confirmButton");
    EXPECT_EQ(Hero().Level().Value(), 20) << "one gem short";

    // The reset costs 50 gems. The confirmation is still open after the refusal, so it can be
    // tapped again once the last gem is there.
    Play("currency Gems 50 \n tap confirmButton");
    // Coins, orbs and books return to their starting amounts, so the refund is complete; only the
    // gems are spent. Promotions were paid in shards and stay.
    Play("holds Gems 0 \n holds Coins 900000 \n holds HeroOrb 9000 \n holds SkillBookCore 50");
    EXPECT_EQ(Hero().Level().Value(), 1);
    EXPECT_EQ(Hero().GetSkillLevel(20).Value(), 1);
    EXPECT_EQ(Hero().PromotionLevel().Value(), 3);
}

// Whoever listens to the transactions hears of a purchase once the whole of it has happened: the price paid and the
// hero raised. A value computed from both is right as soon as the purchase returns, with no frame to wait.
TEST_F(HeroPanelsTest, APurchaseIsHeardOnlyOnceItIsWhole) {
    OpenMage("1 5", "currency Coins 900000 \n currency HeroOrb 9000 \n currency Gems 500 \n "
                    "give HeroShards/HeroShardConcrete/ArcaneMage 40");
    IHeroModel& mage = Hero();
    using Heard = std::tuple<TransactionSource, int, int>;
    std::vector<Heard> heard;
    Disposer listening;
    // The hero is read inside the callback, at the moment of the news. If the transaction were
    // announced before the hero was raised, the first entry would hold level 1 instead of 2.
    Resolve<ITransactionProcessor>()
        .OnTransactionCompleted()
        .Subscribe([&](const TransactionData& done) {
            heard.emplace_back(done.Source, mage.Level().Value(), mage.PromotionLevel().Value());
        })
        .AddTo(listening);

    mage.LevelUpgrade();
    ASSERT_TRUE(mage.CanPromote().Value());
    mage.PromotionUpgrade();
    // The promotion took 30 of the 40 shards. The answer is read with no frame in between, so it
    // must already rest on the new balance and the new promotion level.
    EXPECT_FALSE(mage.CanPromote().Value()) << "10 shards are left, and the next promotion costs more";
    Play("tap levelTab \n tap resetButton \n tap confirmButton");
    // Each entry holds the level and the promotions after its purchase: the level goes 1 to 2, the
    // promotions 5 to 6, and the reset returns the level to 1 but keeps 6.
    EXPECT_EQ(heard, (std::vector<Heard>{{TransactionSource::HeroUpgrade, 2, 5},
                                         {TransactionSource::PromotionUpgrade, 2, 6},
                                         {TransactionSource::HeroReset, 1, 6}}));
}

TEST_F(HeroPanelsTest, ThePageIsKeptUntilThePlayerLeavesTheHeroes) {
    OpenMage("5");
    // Closing the hero panel alone leads back to the overview, which still belongs to the heroes,
    // so the rank page is kept. Closing the overview as well is what resets it.
    Play("tap rankTab \n tap hero_panel/closeButton \n tap detailsButton \n until rankPage 2");
    Play("tap hero_panel/closeButton \n tap overview_panel/closeButton");
    // In chapter 5 the rank page is still locked: the tap on its tab names chapter 8 and the level
    // page stays.
    Play("chapter 5 \n tap heroesButton \n tap detailsButton \n tap rankTab \n wait 0.5 \n until levelPage 1");
    EXPECT_TRUE(Shows("chapter 8"));
}

TEST_F(HeroPanelsTest, EveryHeroCanBeShownAndBoughtForGems) {
    OpenMage("1", "currency Gems 90000");
    const auto& roster = Resolve<IHeroFeatureModel>();
    // A hero with two prices is judged by the alternative one, so the check for gems below covers
    // heroes sold first for another currency.
    const auto price = [](const HeroUnlockData& unlock) { return unlock.AlternativePrice.value_or(unlock.Price); };
    Play("tap nextButton \n tap nextButton");
    // Prices are read from the data in roster order, while the tap only moves the panel one hero
    // back; the two need not concern the same hero.
    for (const HeroId id : roster.EnabledHeroIds()) {
        const HeroPrice gems = price(Hero(id).Data().UnlockData);
        EXPECT_EQ(gems.Currency, CurrencyType::Gems);
        EXPECT_TRUE(id == HeroId::ArcaneMage || gems.Amount >= Hero(TutorialHero).Data().UnlockData.Price.Amount);
        Tap("previousButton");
    }
    Play("tap previousButton \n tap previousButton \n tap previousButton \n tap alternativeUnlockButton \n wait 1");
    EXPECT_TRUE(Shows("Frost Queen unlocked!"));
}

TEST_F(HeroPanelsTest, CelebrationsWaitForEachOther) {
    // Both heroes are unlocked before a frame passes, so two celebrations are due at once. The
    // second may appear only after the first is closed.
    Hero(HeroId::Knight).Unlock();
    Hero(HeroId::Monk).Unlock();
    Play("wait 2 \n expect Knight unlocked! \n tap closeButton \n wait 2 \n expect Monk unlocked!");
}

TEST_F(HeroPanelsTest, TheOverviewComesBackAfterAPracticeRun) {
    Play("chapter 4 \n tap heroesButton \n tap Knight \n tap tryButton \n until touchArea");
    // The practice run is played with the hero who was tried, although he was not unlocked here.
    EXPECT_EQ(Resolve<IHeroModel>().Id(), HeroId::Knight);
    Play("scene main \n until overview_panel 2");
}

TEST_F(HeroPanelsTest, QuickSwapTakesOnlyAnUnlockedHero) {
    Play("hero Knight 3");
    Resolve<IHeroQuickSwapPanelTrigger>().OpenForFaction(HeroFactionType::WarriorsGuild);
    // The list is limited to the guild asked for, so a wizard is not in it. A locked member is
    // listed, but a tap on him gives only a message and leaves the panel open.
    Play("wait 1 \n expect-no Fire Wizard \n tap Barbarian \n wait 0.5 \n expect not joined");
    Play("tap Knight \n until-gone quick_swap_panel 2");
    EXPECT_EQ(Resolve<IHeroFeatureModel>().SelectedHeroId().Value(), HeroId::Knight);
}

TEST_F(HeroPanelsTest, ShardChoiceShowsTheAmountOfEachOpening) {
    auto& choice = Resolve<IHeroShardRewardSelectionPanelModel>();
    std::vector<int> chosen;
    const SerialDisposable watch(choice.HeroShardId().Changes().Subscribe([&](int id) { chosen.push_back(id); }));
    for (const int amount : {5, 20}) {
        choice.SetHeroShardAmount(amount);
        Resolve<IPanelManagementService>().Open<HeroShardRewardSelectionPanelView>();
        Play(fmt::format("wait 1 \n expect x{} \n tap Knight \n wait 1", amount));
    }
    // The same hero is picked at both openings and has to be heard each time, so two equal ids are
    // expected and nothing besides.
    EXPECT_EQ(chosen, std::vector(2, Resolve<ItemCatalog>().GetHeroShardId(HeroId::Knight)));
}

TEST_F(HeroPanelsTest, EachPackGoesToOneHeroWhoIsNotSpecial) {
    const ItemCatalog& catalog = Resolve<ItemCatalog>();
    const ItemList granted = Give("HeroShards/HeroShardsSmallPack", 100);
    std::int64_t total = 0;
    for (const auto& [id, hero] : Resolve<IHeroFeatureModel>().Heroes()) {
        total += hero->Shards().Value();
        EXPECT_TRUE(hero->Faction() != HeroFactionType::Special || hero->Shards().Value() == 0);
    }
    // One entry for each of the 100 packs shows that a pack is not split between heroes. With 300
    // shards in all, a pack holds 3.
    EXPECT_EQ(granted.size(), 100u);
    EXPECT_EQ(total, 300);

    // Concrete shards carry a pack item chosen by amount: 4 give the medium pack and 500 the
    // largest named here.
    for (const auto& [amount, pack] : {std::pair(4, HeroShardsType::HeroShardsMediumPack),
                                       std::pair(500, HeroShardsType::HeroShardsExtremelySuperLargePack)}) {
        const ItemDto shown = Give("HeroShards/HeroShardConcrete/Monk", amount).at(0);
        EXPECT_EQ(catalog.GetItem(shown.PackItemId.value()).Item.HeroShardsType, pack);
    }
}

} // namespace

} // namespace brackwold

namespace brackwold {
namespace {

// A hero sold for either of two currencies shows both prices on its tile's banner, which has room for one line.
TEST_F(HeroPanelsTest, ATilesTwoPricesStandOnOneLine) {
    SkipToChapter(*this, 31);
    Restart();
    CloseOfferPopup();
    Play("tap heroesButton \n wait 1");
    Node* list = Find("bannerText");
    ASSERT_NE(list, nullptr);
    // Find returns a single banner, so the climb goes up until an ancestor holds at least 20
    // labels or the root is reached. From there the banners of the other tiles are found too.
    while (list->Parent() && list->GetAllInChildren<Label>().size() < 20)
        list = list->Parent();
    int shown = 0;
    for (const Label* label : list->GetAllInChildren<Label>()) {
        const std::string text = label->ShownText();
        if (label->GetNode().Name() != "bannerText" || text.find(" or ") == std::string::npos)
            continue;
        ++shown;
        EXPECT_FALSE(label->IsOverflowing()) << text;
        // Past the text, the caret stands below its last line.
        EXPECT_EQ(label->CaretBefore(0).Min.Y, label->CaretBefore(static_cast<int>(text.size())).Min.Y) << text;
    }
    // Without a banner that shows two prices, the loop would check nothing and still pass.
    EXPECT_GT(shown, 0) << "the paladin costs guild tokens or gems";
}

} // namespace
} // namespace brackwold
