#include "engine/text/label.h"
#include "engine/text/world_label.h"
#include "game/run/hud/floating_text/floating_text_view.h"
#include "game/run/hud/gameplay_hud_view.h"
#include "game/run/hud/hud_wave_banner_view.h"
#include "game/run/player/player_hero_view.h"
#include "game/ui/format/number_shapes.h"
#include "tests/game/run_fixture.h"

#include <gmock/gmock.h>

namespace brackwold {

namespace {

/// Numbers over a hundred samples below which a fight showed too few for their piling to say anything.
constexpr int MinimumNumbers = 100;

/// Five evolved weapons that hit often and leave poison, fire and lightning: the fights where numbers piled up.
constexpr std::string_view Arsenal = "arm EvolutionDivineAura \n arm EvolutionPoisonDarts \n arm EvolutionFireOrb \n"
                                     "arm EvolutionChainLightning \n arm EvolutionDragonBreath";

} // namespace

class DamagePilesTest : public GameTest {
protected:
    struct Samples {
        /// The numbers on the screen, summed over the samples: a fight with none has nothing to pile.
        int Numbers = 0;
        int Piles = 0;
    };

    /// Plays the wave for 20 s and counts, every fifth of a second, the numbers shown and the pairs of them that read
    /// as one: they share a line (a quarter of its height or more) with less than a third of its height between them,
    /// as "55 55 54" or "187 72" do, or cover each other.
    Samples PilesIn(int wave) {
        StartRun(*this, {.Wave = wave});
        Play(Arsenal);
        Samples samples;
        for (int sample = 0; sample < 100; ++sample) {
            Play("autoplay 0.2");
            samples.Numbers += static_cast<int>(Shown().size());
            samples.Piles += CountPiles();
        }
        return samples;
    }

    std::vector<const FloatingTextView*> Shown() {
        std::vector<const FloatingTextView*> shown;
        for (const FloatingTextView* view :
             Resolve<PlayerHeroView>().GetNode().Parent()->GetAllInChildren<FloatingTextView>())
            if (view->IsActive())
                shown.push_back(view);
        return shown;
    }

private:
    int CountPiles() {
        std::vector<Rect> lines;
        for (const FloatingTextView* view : Shown()) {
            const WorldLabel& label = *view->GetNode().GetInChildren<WorldLabel>();
            const Rect text = label.TextBounds();
            lines.push_back({label.GetNode().ToWorld(text.Min), label.GetNode().ToWorld(text.Max)});
        }
        int piles = 0;
        for (std::size_t one = 0; one < lines.size(); ++one) {
            for (std::size_t other = one + 1; other < lines.size(); ++other) {
                const Rect& a = lines[one];
                const Rect& b = lines[other];
                const float gap = std::max(b.Min.X - a.Max.X, a.Min.X - b.Max.X);
                const float height = std::max(a.Size().Y, b.Size().Y);
                const bool sharesALine = std::min(a.Max.Y, b.Max.Y) - std::max(a.Min.Y, b.Min.Y) > height / 4;
                piles += sharesALine && gap < height / 3 ? 1 : 0;
            }
        }
        return piles;
    }
};

// Five weapons on one boss show a number or more at most moments; none of them reads into another.
TEST_F(DamagePilesTest, OnABoss) {
    const Samples samples = PilesIn(9);
    EXPECT_GT(samples.Numbers, MinimumNumbers) << "hardly a number was shown";
    EXPECT_EQ(samples.Piles, 0);
}

TEST_F(DamagePilesTest, OnTheCoinRush) {
    const Samples samples = PilesIn(10);
    EXPECT_GT(samples.Numbers, MinimumNumbers) << "hardly a number was shown";
    EXPECT_EQ(samples.Piles, 0);
}

// The coin rush ends with its enemies still about, and their poison and fire still burning, under the banner that
// counts the coins: no number reads into it.
TEST_F(DamagePilesTest, TheBonusCoinsBannerStandsClear) {
    StartRun(*this, {.Wave = 10});
    Play(Arsenal);
    Play("autoplay 40");
    const Label& banner = *Resolve<GameplayHudView>().WaveBanner().GetNode().GetInChildren<Label>();
    Wait(0.25f);
    for (int sample = 0; sample < 6; ++sample) {
        ASSERT_TRUE(banner.IsActive());
        EXPECT_THAT(banner.Text(), testing::HasSubstr("bonus coins"));
        EXPECT_FALSE(Formatter::FindLooseNumber(banner.Text())) << banner.Text();
        EXPECT_EQ(Shown().size(), 0U);
        Wait(0.2f);
    }
}

} // namespace brackwold
