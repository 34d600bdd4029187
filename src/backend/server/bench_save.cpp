/*
 * Builds a save of made-up game data as JSON text. Three functions append their sections to a
 * shared Writer, which holds the text and draws the numbers; their order matters, since the first
 * begins without a comma and the other two with one. SaveWithItems then closes the outer braces,
 * escapes the text and puts it behind its metadata, and LateGameSave repeats that with more items
 * until the save is long enough.
 */
#include "backend/server/bench_save.h"

#include <random>

#include <fmt/format.h>

namespace brackwold {
namespace {

/// A late game's counts: the game's catalogues whole (every enemy, boss, weapon, tome and hero has its entry from
/// the first launch on, which is most of an early save's 46 KB), and what grows with play: the items and jewels
/// owned, the chapters' best scores, the weapons' upgrades. The game fuses its items three into one, so a player's
/// inventory stays at a few hundred.
constexpr int Enemies = 205;
constexpr int Bosses = 14;
constexpr int Weapons = 62;
constexpr int Tomes = 15;
constexpr int Heroes = 20;
constexpr int Items = 240;
/// The characters that an item adds to the save, its quotes escaped, near enough to reach a size in few tries.
constexpr int ItemCharacters = 100;
constexpr int Jewels = 100;
constexpr int Chapters = 40;
constexpr int Talents = 21;
constexpr int Quests = 8;

// Map and List set the brackets, the commas and a map's keys, so a callback appends one value and
// no comma. A count of 0 gives a valid empty {} or [].
class Writer {
public:
    std::string Text;

    // Gives 0 to below - 1; `below` must be greater than 0, as it divides.
    int Draw(int below) { return static_cast<int>(_random() % static_cast<unsigned>(below)); }
    // Shaped as a version 4 UUID: the third group begins with 4, and the masks keep the fourth
    // between 8000 and bfff. The last two draws form one group of 12 digits.
    std::string Guid() {
        return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:08x}{:04x}", _random(), _random() & 0xFFFF,
                           _random() & 0xFFF, (_random() & 0x3FFF) | 0x8000, _random(), _random() & 0xFFFF);
    }
    /// `{"0":…,"1":…}`, each entry written by `entry` after its key.
    template <typename Entry>
    void Map(int count, Entry entry) {
        Text += '{';
        for (int i = 0; i < count; ++i) {
            Text += fmt::format(R"({}"{}":)", i > 0 ? "," : "", i);
            entry(i);
        }
        Text += '}';
    }
    template <typename Entry>
    void List(int count, Entry entry) {
        Text += '[';
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                Text += ',';
            entry(i);
        }
        Text += ']';
    }

private:
    // The seed is fixed and each save has a Writer of its own, so one build of the bench gives
    // equal saves for equal item counts, the device's id aside. The language leaves open in which
    // order the arguments of one call draw, so another compiler may give other numbers.
    std::mt19937 _random{7};
};

void WriteCollection(Writer& out) {
    const auto collected = [&](int) {
        out.Text += fmt::format(R"({{"RewardCollected":{},"Count":{},"HighestCollectedBounty":{}}})",
                                out.Draw(3) > 0 ? "true" : "false", out.Draw(60000), out.Draw(6));
    };
    out.Text += R"("Collection":{"Enemies":)";
    out.Map(Enemies, collected);
    out.Text += R"(,"Bosses":)";
    out.Map(Bosses, collected);
    out.Text += R"(,"BreakableItems":{},"Weapons":)";
    out.List(Weapons, [&](int id) {
        // The digits before and after a point are drawn apart: a 7 after it gives .7, not .007,
        // which is valid JSON all the same.
        out.Text += fmt::format(R"({{"Id":{},"Unlocked":true,"CollectedReward":{},"TotalKills":{},"TimesPicked":{},)"
                                R"("MaxDamagePerSecond":{}.{},"MaxTotalDamagePerRun":{}.{},"WeaponsmithLevels":)",
                                id, out.Draw(2) > 0 ? "true" : "false", out.Draw(2'000'000), out.Draw(3000),
                                out.Draw(90000), out.Draw(1000), out.Draw(9'000'000), out.Draw(100));
        out.List(out.Draw(11), [&](int) { out.Text += fmt::format("{}", 1 + out.Draw(5)); });
        out.Text += fmt::format(R"(,"CardsAmount":{}}})", out.Draw(400));
    });
    out.Text += R"(,"Tomes":)";
    out.List(Tomes, [&](int id) {
        out.Text +=
            fmt::format(R"({{"Id":{},"Unlocked":true,"CollectedReward":{}}})", id, out.Draw(2) > 0 ? "true" : "false");
    });
    out.Text += '}';
}

// A literal that begins with } ends the section before it: HeroPool's brace stands in front of
// Equipment's name. Whoever moves or drops a section must move its brace too.
void WriteHoldings(Writer& out, int items) {
    out.Text += R"(,"HeroPool":{"SelectedHeroId":3,"Heroes":)";
    out.List(Heroes, [&](int id) {
        out.Text += fmt::format(R"({{"Id":{},"Level":{},"PromotionLevel":{},"Rank":{},"Shards":{},"SkillLevels":)", id,
                                1 + out.Draw(90), out.Draw(6), out.Draw(5), out.Draw(500));
        out.Map(3, [&](int) { out.Text += fmt::format("{}", out.Draw(6)); });
        out.Text += '}';
    });
    out.Text += R"(},"Equipment":{"EquippedItems":)";
    out.Map(6, [&](int) { out.Text += fmt::format(R"("{}")", out.Guid()); });
    out.Text += R"(,"Inventory":)";
    out.List(items, [&](int) {
        out.Text += fmt::format(R"({{"EquipmentId":{},"InstanceId":"{}","Rarity":{},"Notification":false}})",
                                out.Draw(120), out.Guid(), out.Draw(7));
    });
    out.Text += R"(,"EquipmentLevel":)";
    out.Map(6, [&](int) { out.Text += fmt::format("{}", 1 + out.Draw(120)); });
    out.Text += R"(},"Jewels":{"Inventory":)";
    out.List(Jewels, [&](int) {
        out.Text += fmt::format(R"({{"JewelType":{},"InstanceId":"{}","Level":{},"Notification":false}})", out.Draw(30),
                                out.Guid(), 1 + out.Draw(8));
    });
    out.Text += R"(},"Talents":{"Talents":)";
    out.Map(Talents, [&](int) { out.Text += fmt::format("{}", out.Draw(10)); });
    out.Text += R"(,"Random":"/////8/CvXCeN3m5f0p8FQ=="},"Currencies":{"Currencies":)";
    out.Map(36, [&](int) { out.Text += fmt::format("{}", out.Draw(5'000'000)); });
    out.Text += '}';
}

void WriteProgress(Writer& out) {
    out.Text += R"(,"Progress":)";
    // CurrentChapter is 40 in both entries, while the keys of the two maps below run from 0 to 39.
    out.Map(2, [&](int) {
        out.Text += fmt::format(R"({{"CurrentChapter":{},"HighestWave":{},"OnTimeChapterRewardsCollected":)", Chapters,
                                out.Draw(10));
        out.Map(Chapters, [&](int) { out.Text += "true"; });
        out.Text += R"(,"BestScore":)";
        out.Map(Chapters, [&](int) { out.Text += fmt::format("{}", out.Draw(3'000'000)); });
        out.Text += '}';
    });
    out.Text += R"(,"Quests":)";
    out.Map(2, [&](int) {
        out.Text += fmt::format(R"({{"StartDate":{},"Quests":)", 739980 + out.Draw(7));
        out.List(Quests, [&](int) {
            out.Text += fmt::format(
                R"({{"Id":{},"CurrentChapter":{},"RandomSeed":{},"Progress":{}.{},"IsClaimed":{}}})", out.Draw(40),
                Chapters, out.Draw(1'000'000'000), out.Draw(100), out.Draw(100), out.Draw(2) > 0 ? "true" : "false");
        });
        out.Text += '}';
    });
    out.Text += R"(,"Statistics":)";
    out.Map(19, [&](int) { out.Text += fmt::format("{}", out.Draw(10'000'000)); });
}

std::string SaveWithItems(const std::string& deviceId, int items) {
    Writer savegame;
    savegame.Text = R"({"Id":"bench","Version":84,"Data":{)";
    WriteCollection(savegame);
    WriteHoldings(savegame, items);
    WriteProgress(savegame);
    savegame.Text += "}}";
    // The savegame goes as a JSON text inside the save, its quotes escaped.
    std::string escaped;
    escaped.reserve(savegame.Text.size() * 9 / 8);
    for (const char c : savegame.Text) {
        // Escaping quotes is enough as long as the sections write no backslash or control
        // character. The device's id goes in unescaped, so it must hold none of the three.
        if (c == '"')
            escaped += '\\';
        escaped += c;
    }
    return fmt::format(R"({{"Metadata":{{"SavegameId":"bench","SavegameVersion":84,"DeviceId":"{}",)"
                       R"("UpdatedUtc":"2026-01-01T00:00:00+00:00","TotalPlayTime":"210:00:00","ForceLoad":false}},)"
                       R"("SavegameJsonString":"{}"}})",
                       deviceId, escaped);
}

} // namespace

std::string LateGameSave(const std::string& deviceId, std::size_t bytes) {
    int items = Items;
    std::string save = SaveWithItems(deviceId, items);
    while (save.size() < bytes) {
        // Each round adds at least one item, so the size keeps being driven up. A save 1,050
        // characters short gets 10 + 1 = 11 items; as one really takes 112 to 114 characters, the
        // estimate leans towards too many.
        items += static_cast<int>((bytes - save.size()) / ItemCharacters) + 1;
        // The save is built anew from the same seed: what stands before the inventory stays the
        // same, but the added items shift the draws after it, so the size must be measured again.
        save = SaveWithItems(deviceId, items);
    }
    return save;
}

} // namespace brackwold
