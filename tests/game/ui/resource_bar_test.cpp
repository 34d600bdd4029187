#include "engine/text/label.h"
#include "game/modes/adventure/panels/adventure_panel.h"
#include "game/modes/boss_event/ui/boss_event_panel_view.h"
#include "game/online/guilds/missions/guild_missions_panel_view.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "game/ui/resources/hud_resources_view.h"
#include "tests/game/game_fixture.h"

#include <string>

namespace brackwold {
namespace {

/// What a counter of a panel's resource bar shows: its amount and, where it shows one, its refill countdown.
struct Counter {
    std::string Amount;
    std::string Time;
    friend bool operator==(const Counter&, const Counter&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Counter& counter) {
        return out << counter.Amount << " over \"" << counter.Time << '"';
    }
};

Counter Read(const HudResourcesView& bar, CurrencyType currency) {
    const HudResourceItemView& item = bar.Item(currency);
    return {item.Amount->ShownText(), item.Timer->IsActiveSelf() ? item.Time->ShownText() : ""};
}

/// The ticket counters on the panels that carry them, read full and not, at noon of the device's first day. A
/// countdown reads in the units of the energy's, never as a time of day; the tickets of the boss event and of the guild
/// refill at midnight, full or not, and count down to it; the adventure's refill one at a time, and a full counter
/// waits for none.
class ResourceBarTest : public GameTest {
protected:
    ResourceBarTest() { Play("chapter 21 \n give Heroes/Knight 1 \n signed-in \n found-guild Wolves \n wait 2"); }

    template <class View>
    const HudResourcesView& Open() {
        Resolve<IPanelManagementService>().Open<View>();
        Wait(2);
        // Read before the first minute has gone by, so that the time to midnight is known.
        EXPECT_LT(Phone().Clock.UtcNow(), DateTimeOffset(2026, 6, 10, 12, 1)) << "the test took its time";
        return *Resolve<View>().HudResources;
    }
};

TEST_F(ResourceBarTest, TicketsCountDownToTheirRefillInHoursAndMinutes) {
    const HudResourcesView& boss = Open<BossEventPanelView>();
    EXPECT_EQ(Read(boss, CurrencyType::BossEventTicket), (Counter{"3/3", "11h 59m"}));
    Play("currency BossEventTicket 1 \n wait 1");
    EXPECT_EQ(Read(boss, CurrencyType::BossEventTicket), (Counter{"1/3", "11h 59m"}));
    Play("tap closeButton \n wait 1");

    Play("link brk://brackwold?guildMissionMode \n until Awesome \n tap Awesome \n until baseView/playButton");
    const HudResourcesView& guild = *Resolve<GuildMissionsPanelView>().BaseView().Resources;
    EXPECT_EQ(Read(guild, CurrencyType::GuildEventTicket), (Counter{"3/3", "11h 59m"}));
    Play("currency GuildEventTicket 2 \n wait 1");
    EXPECT_EQ(Read(guild, CurrencyType::GuildEventTicket), (Counter{"2/3", "11h 59m"}));
    Play("tap closeButton \n wait 1");

    const HudResourcesView& adventure = Open<AdventurePanelView>();
    EXPECT_EQ(Read(adventure, CurrencyType::AdventureTicket), (Counter{"5/5", ""}));
    Play("currency AdventureTicket 4 \n wait 1");
    EXPECT_EQ(Read(adventure, CurrencyType::AdventureTicket), (Counter{"4/5", "3h 59m"}));
}

} // namespace
} // namespace brackwold
