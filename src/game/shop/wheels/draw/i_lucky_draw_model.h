#pragma once

#include "base/reactive/reactive_property.h"
#include "game/economy/item_dto.h"
#include "game/run/player/hero_id.h"

#include <utility>

namespace brackwold {

struct LuckyDrawEventData;

/// The lucky draw: a board of prizes drawn without replacement at rising prices, one hero among them.
class ILuckyDrawModel {
public:
    static constexpr int NoEventId = -1;

    virtual ~ILuckyDrawModel() = default;

    /// Picks by weight among the undrawn entries; records nothing. (null, 0) without an event.
    virtual std::pair<std::optional<ItemDto>, int> GetNextDraw() = 0;
    virtual void OnCollectedLuckyDraw(int draw) = 0;
    virtual std::optional<ItemDto> LuckyDrawCost() const = 0;
    virtual int LuckyDrawsDone() const = 0;
    virtual int Id() const = 0;
    virtual bool HasCollectedHeroFromLuckyDraw() const = 0;
    virtual bool IsLuckyDrawCollected(int draw) const = 0;
    virtual void SetCollectedHero() = 0;
    /// What each entry shows and pays now, in board order: scaled, with an owned hero's alternative.
    virtual ItemList GetReplacedRewards() const = 0;
    virtual bool ShouldShowPopup() const = 0;
    virtual brackwold::HeroId HeroReward() const = 0;
    virtual const ReactiveProperty<bool>& ShowNotification() const = 0;
    virtual void SetHasSeenLuckyDrawPanel() = 0;
    virtual void VisitBubbleNotification() = 0;
    /// Every entry of the current event is drawn.
    virtual const ReactiveProperty<bool>& AllRewardsClaimed() const = 0;
    virtual const LuckyDrawEventData* CurrentEvent() const = 0;
    virtual const ReactiveProperty<bool>& IsActive() const = 0;
    virtual const ReactiveProperty<double>& SecondsLeft() const = 0;
};

} // namespace brackwold
