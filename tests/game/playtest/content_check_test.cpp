/*
 * Breaks real content files one small edit at a time and expects a content check to log an error
 * that names the mistake. Each row of the table pairs an edit with a check and a piece of its
 * message. The test edits copies of the installed files in memory, starts a game on them and runs
 * the check. The verdict travels through the log, so the capture has to exist before the check
 * runs.
 */
#include "base/log/log.h"
#include "engine/assets/assets.h"
#include "playtest/core/check.h"

#include <map>
#include <vector>

#include <gmock/gmock.h>

namespace brackwold {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// One wrong change to real files, wherever they hold the text, and what the rule that should notice it says.
struct BrokenFile {
    // Has to be a name that a check is registered under, as the test finds it by this.
    std::string_view Check;
    std::vector<std::string_view> Paths;
    // Matched exactly, spaces included, and must not be empty: an empty text is found at every
    // position, so the replacing would never end.
    std::string_view From;
    // May be empty, which cuts the text out.
    std::string_view To;
    std::string_view Error;
};

// Rows quote the content as it stands, so retuning a value, such as the crack's damage of 0.12,
// means updating its row too.
const BrokenFile Cases[] = {
    {"stats",
     {"config/heroes/roster.json"},
     R"("PlayerDamageFactorPhysical": 1,)",
     R"("PlayerDamageFactorPhysical": 0,)",
     "PlayerDamageFactorPhysical is a factor"},
    {"power-ups",
     {"config/powerups/weapons/divine_aura.json"},
     R"("ReinitializeOnUpgrade": true)",
     R"("ReinitializeOnUpgrade": false)",
     "DivineAura needs ReinitializeOnUpgrade"},
    {"power-ups",
     {"config/powerups/weapons/bomb.json"},
     R"("Icon": "weapons/bomb",)",
     R"("Icon": "weapons/bomb", "WeaponType": "Hero",)",
     "Bomb is a common weapon"},
    {"power-ups",
     {"config/powerups/weapons/bomb.json"},
     R"("UnlockChapter": 1,)",
     "",
     "Neither a hero nor a chapter unlocks Bomb"},
    {"power-ups",
     {"config/powerups/tomes.json", "config/powerups/weapons/poison_darts.json",
      "config/powerups/weapons/fire_orb.json", "config/powerups/weapons/ice_wand.json",
      "config/powerups/weapons/divine_aura.json"},
     R"("UnlockChapter": -1)",
     R"("UnlockChapter": 0)",
     "The tutorial has no power-ups"},
    {"campaign",
     {"config/meta/campaign/difficulty.json"},
     R"("Layouts": [["FirstSteps",)",
     R"("Layouts": [["Boss",)",
     "chapter 0 does not start with a normal wave"},
    {"campaign",
     {"templates/grounds/shared/room.xml"},
     R"(each="0,9 -6.5,9 6.5,9 -6.5,1 6.5,1 -6.5,-9 6.5,-9")",
     R"(each="0,9")",
     "needs two checkpoints"},
    {"hazard-damage",
     {"templates/enemies/fire_lord/crack.xml"},
     R"(damage="0.12")",
     R"(damage="0")",
     "crack deals InstantDamagePercentage but its template gives it no damage"},
    {"hazard-damage",
     {"templates/enemies/attacks/shot.xml"},
     R"(damage="0.06")",
     R"(damage="0")",
     "shot deals InstantDamagePercentage but its template gives it no damage"},
    {"adventures",
     {"config/modes/adventure.json"},
     R"("R3": {"TileType": "Shrine", "ShrinePresetId": 3})",
     R"("R3": {"TileType": "Shrine", "ShrinePresetId": 9})",
     "with the unknown preset 9"},
    {"adventures",
     {"config/modes/adventure.json"},
     R"("IapIdTrader": 112,)",
     R"("IapIdTrader": 110,)",
     "sells the offer 110, which is no trader offer"},
    {"adventures",
     {"config/modes/adventure.json"},
     R"("Lc": {"TileType": "Level", "Reward": ["Coins", 600]})",
     R"("Lc": {"TileType": "Level", "Reward": ["AdventurePremiumPassSkipToStage", 1]})",
     "which a skip past the stage cannot pay"},
};

TEST(ContentCheckTest, EachRuleOfTheFightCatchesAFileThatBreaksIt) {
    for (const BrokenFile& broken : Cases) {
        std::map<std::string, std::string> files;
        for (const std::string_view path : broken.Paths) {
            std::string text = Assets::Installed().Read(path);
            // Without this, a row whose text has gone would test an unbroken file. It ends the
            // whole test, so later rows do not run.
            ASSERT_NE(text.find(broken.From), std::string::npos) << path << " no longer holds " << broken.From;
            // Steps past the new text, since it can hold the old one: the bomb's "Icon" entry is
            // still there after "WeaponType" is added behind it, and would be found forever.
            for (std::size_t at = 0; (at = text.find(broken.From, at)) != std::string::npos; at += broken.To.size())
                text.replace(at, broken.From.size(), broken.To);
            files.emplace(path, std::move(text));
        }
        Assets assets(std::move(files));

        // New for each row, so that an error from one cannot satisfy the next.
        const LogCapture log;
        {
            Harness game({.Content = &assets});
            Registered<ContentCheck>::Find(broken.Check)->Run(game);
        }
        // One matching error is enough; the broken file may cause others.
        EXPECT_THAT(log.Errors, Contains(HasSubstr(std::string(broken.Error)))) << broken.Paths.front();
    }
}

} // namespace
} // namespace brackwold
