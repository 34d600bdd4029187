#include "base/log/log.h"
#include "engine/assets/assets.h"
#include "playtest/core/check.h"

#include <gmock/gmock.h>

namespace brackwold {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// One wrong change to a real file, and what the rule that should notice it says.
struct BrokenFile {
    std::string_view Check;
    std::string_view Path;
    std::string_view From;
    std::string_view To;
    std::string_view Error;
};

const BrokenFile Cases[] = {
    {"stats", "config/heroes/roster.json", R"("PlayerDamageFactorPhysical": 1,)", R"("PlayerDamageFactorPhysical": 0,)",
     "PlayerDamageFactorPhysical is a factor"},
    {"power-ups", "config/powerups/weapons/divine_aura.json", R"("ReinitializeOnUpgrade": true)",
     R"("ReinitializeOnUpgrade": false)", "DivineAura needs ReinitializeOnUpgrade"},
    {"power-ups", "config/powerups/weapons/bomb.json", R"("Icon": "weapons/bomb",)",
     R"("Icon": "weapons/bomb", "WeaponType": "Hero",)", "Bomb is a common weapon"},
    {"power-ups", "config/powerups/weapons/bomb.json", R"("UnlockChapter": 1,)", "",
     "Neither a hero nor a chapter unlocks Bomb"},
    {"campaign", "config/meta/campaign/difficulty.json", R"("Layouts": [["FirstSteps",)", R"("Layouts": [["Boss",)",
     "chapter 0 does not start with a normal wave"},
    {"campaign", "templates/grounds/shared/room.xml", R"(each="0,9 -6.5,9 6.5,9 -6.5,1 6.5,1 -6.5,-9 6.5,-9")",
     R"(each="0,9")", "needs two checkpoints"},
    {"hazard-damage", "templates/enemies/fire_lord/crack.xml", R"(damage="0.12")", R"(damage="0")",
     "crack deals InstantDamagePercentage but its template gives it no damage"},
    {"hazard-damage", "templates/enemies/attacks/shot.xml", R"(damage="0.06")", R"(damage="0")",
     "shot deals InstantDamagePercentage but its template gives it no damage"},
};

TEST(ContentCheckTest, EachRuleOfTheFightCatchesAFileThatBreaksIt) {
    for (const BrokenFile& broken : Cases) {
        std::string text = Assets::Installed().Read(broken.Path);
        const std::size_t at = text.find(broken.From);
        ASSERT_NE(at, std::string::npos) << broken.Path << " no longer holds " << broken.From;
        text.replace(at, broken.From.size(), broken.To);
        Assets assets({{std::string(broken.Path), text}});

        const LogCapture log;
        {
            Harness game({.Content = &assets});
            Registered<ContentCheck>::Find(broken.Check)->Run(game);
        }
        EXPECT_THAT(log.Errors, Contains(HasSubstr(std::string(broken.Error)))) << broken.Path;
    }
}

} // namespace
} // namespace brackwold
