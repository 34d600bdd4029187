#pragma once

#include "base/reactive/subject.h"
#include "engine/render/sprite_ref.h"
#include "game/economy/item_dto.h"

namespace brackwold {

struct GenericRewardsDto {
    ItemList Items;
    std::string Title;
    SpriteRef Header;
};

/// Opens a plain preview of some rewards on the main screen, in place of the one on show.
class GenericRewardsPanelTrigger {
public:
    void Show(ItemList items, std::string title, SpriteRef header = {}) {
        _open.OnNext({std::move(items), std::move(title), std::move(header)});
    }
    Observable<GenericRewardsDto> Open() const { return _open; }

private:
    Subject<GenericRewardsDto> _open;
};

/// Lists what the player has just received. Lists wait their turn, and are shown on the main screen only.
class RewardsReceivedPanelTrigger {
public:
    void Show(const ItemList& items) { _open.OnNext(items); }
    Observable<ItemList> Open() const { return _open; }

private:
    Subject<ItemList> _open;
};

using IGenericRewardsPanelTrigger = GenericRewardsPanelTrigger;
using IRewardsReceivedTrigger = RewardsReceivedPanelTrigger;

} // namespace brackwold
