/*
 * Pins down how a hit turns into a number on the screen and where that number is placed.
 * DescribeDamage picks text and colour from the damage event, or gives nothing, and CanAdd says
 * whether two such numbers may merge. DamageScatter then looks for a place near the target, given
 * the boxes already showing, and reports how much room it found. No game is started, so both are
 * tested as plain calculations.
 */
#include "game/powerups/enemy_damaged_event.h"
#include "game/run/hud/floating_text/damage_number.h"
#include "game/run/hud/floating_text/damage_scatter.h"
#include "game/ui/format/colors.h"

#include <gtest/gtest.h>

namespace brackwold {

TEST(DamageNumberTest, ReadsByTheKindOfHit) {
    struct Case {
        EnemyDamagedEvent Hit;
        std::string Text;
        Color TextColor;
        bool ShowsInPerformanceMode = true;
    };
    // Builds a default event with the given damage, then assigns each pair's value through its
    // member pointer, so a case names just the fields that matter to it.
    const auto hit = [](float damage, auto... changes) {
        EnemyDamagedEvent event;
        event.Damage = damage;
        ((event.*changes.first = changes.second), ...);
        return event;
    };
    using Event = EnemyDamagedEvent;
    using std::pair;
    // The halves show the rounding: 12.5 reads 12 but 13.5 reads 14, the even neighbour both
    // times. Burns and critical hits drop the fraction, so 12.9 reads 12. An instant kill hides
    // its real damage of 1, and the last column is false for kinds left out in performance mode.
    const Case cases[] = {
        {hit(12.5f), "12", Color::FromRgb(0xffffff), false},
        {hit(13.5f, pair(&Event::Source, DamageSourceType::PlayerReflect)), "14", Colors::ReflectDamage, false},
        {hit(12.9f, pair(&Event::DamageType, DamageType::Fire)), "12", Colors::BurnDamage},
        {hit(7, pair(&Event::Source, DamageSourceType::CurseSpread)), "7", Color::FromRgb(0x00ff00)},
        {hit(12.9f, pair(&Event::CriticalHitMultiplier, 2.0f)), "12!", Colors::CriticalHitDamage},
        {hit(30, pair(&Event::CriticalHitMultiplier, 2.5f)), "30!", Colors::RedText},
        {hit(1, pair(&Event::IsInstantKill, true)), "9 999+", Colors::RedText},
        {hit(3720), "3.7K", Color::FromRgb(0xffffff), false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Text);
        const auto number = DescribeDamage(each.Hit, false);
        // Stops here when there is no number, as the lines below dereference it.
        ASSERT_TRUE(number);
        EXPECT_EQ(number->Text(), each.Text);
        EXPECT_EQ(number->TextColor, each.TextColor);
        EXPECT_EQ(DescribeDamage(each.Hit, true).has_value(), each.ShowsInPerformanceMode);
    }
    // A hit of 0 gives no number, even when flagged as an instant kill.
    EXPECT_FALSE(DescribeDamage(hit(0, pair(&Event::IsInstantKill, true)), false));
    // Hits add up only with those that read alike.
    const DamageNumber plain = *DescribeDamage(hit(5), false);
    EXPECT_TRUE(plain.CanAdd(*DescribeDamage(hit(9), false)));
    EXPECT_FALSE(plain.CanAdd(*DescribeDamage(hit(9, pair(&Event::CriticalHitMultiplier, 2.0f)), false)));
    EXPECT_FALSE(plain.CanAdd(*DescribeDamage(hit(9, pair(&Event::DamageType, DamageType::Fire)), false)));
    // Asked from the other side: the kill's text is fixed and has no sum to add to.
    EXPECT_FALSE(DescribeDamage(hit(1, pair(&Event::IsInstantKill, true)), false)->CanAdd(plain));
}

TEST(DamageScatterTest, NumbersOnOneTargetKeepApartWithinTheSpread) {
    // Hits in one place, as on a boss: while there is room, each number keeps clear of those still showing, on one
    // axis at least; numbers side by side on one line would read as one long number.
    constexpr Vec2 Origin{3, 4};
    constexpr float Spread = 1.25f;
    const Rect number = Rect::FromCenter(Origin, {1.2f, 0.9f});
    DamageScatter scatter(7);
    std::vector<Rect> shown;
    for (int hit = 0; hit < 4; ++hit) {
        const DamageScatter::Place place = scatter.Next(Origin, Spread, number, shown);
        EXPECT_LE((place.Position - Origin).Length(), Spread);
        EXPECT_GT(place.Clearance, 0);
        const Rect box = Rect::FromCenter(place.Position, number.Size());
        for (const Rect& other : shown)
            EXPECT_FALSE(box.Overlaps(other));
        // Handed to the next call, so the fourth number has to avoid three boxes.
        shown.push_back(box);
    }
    // A full field is told as such, for the caller to decide.
    const Rect everywhere = Rect::FromCenter(Origin, Vec2::Uniform(10));
    // This box reaches 5 from the origin each way, while a number reaches at most 1.25 + 0.6 =
    // 1.85. No place within the spread can be clear, and the negative clearance says so.
    EXPECT_LT(scatter.Next(Origin, Spread, number, std::span(&everywhere, 1)).Clearance, 0);
}

} // namespace brackwold
