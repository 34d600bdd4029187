#pragma once

#include "engine/render/sprite_ref.h"
#include "game/economy/item_dto.h"
#include "game/modes/boss_event/boss_event_settings.h"
#include "game/online/schedule/schedule_override.h"

#include <string>
#include <vector>

namespace brackwold {

/// The look of one health bar of a fight.
struct BossEventHealthBarSprites {
    SpriteRef Fill;
    SpriteRef Icon;
    SpriteRef Border;
};

/// The boss event's tuning, and the schedule in force: none until a downloaded one is applied, so no event exists
/// before then. The whole process shares it.
class IBossEventConfig : public IOverrideableConfigBase<BossEventScheduleConfig> {
public:
    /// Bars cycle through the fills; each full round moves on to the next icon and border, up to the last.
    virtual BossEventHealthBarSprites GetHealthBarSettings(int index) const = 0;
    /// A downloaded schedule is in force; before that there are no events to look up.
    virtual bool HasSchedule() const = 0;
    /// Null when the schedule in force has no such event.
    virtual const BossEventSettings* GetConfigForEvent(const std::string& id) const = 0;
    virtual const ItemDto& OneLevelPaymentTicket() const = 0;
    /// The gem price of the first, second... run bought with gems in a row.
    virtual const std::vector<int>& PlayGemCosts() const = 0;
    virtual float SurviveTillEndBonusScoreCoefficient() const = 0;
    virtual bool IsSurviveTillEndBonusActive() const = 0;
    /// Empty, with an error logged, for a league without a name.
    virtual std::string GetLeagueName(int league) const = 0;
};

} // namespace brackwold
