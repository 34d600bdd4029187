/*
 * Swaps the running adventure's map for one built from a published bundle, and takes it back when
 * the adventure changes. Apply records which adventure it replaced, and ClearConfig uses that
 * record to undo it.
 */
#include "game/modes/adventure/adventure_balance_override_model.h"

#include "backend/protocol/backend_paths.h"
#include "base/records/serialization.h"
#include "game/modes/adventure/adventure_schedule.h"
#include "game/modes/adventure/i_adventure_model.h"

namespace brackwold {

std::string AdventureBalanceOverrideModel::RemoteScheduleKey() const {
    return RealtimeDbKeys::GetAdventurePath(IsDebugBuild(), _model.AdventureId(), "Desktop");
}

void AdventureBalanceOverrideModel::InitializeFeature() {
    _followed = _model.AdventureId();
    _model.State()
        .Subscribe([this] {
            // Other state changes within the same adventure must not drop its replacement.
            if (_model.AdventureId() == _followed)
                return;
            // The ended adventure's replacement goes with it; the next one's node may hold its own.
            _followed = _model.AdventureId();
            ClearConfig();
            if (_followed.empty())
                StopFollowingEntry();
            else
                FollowEntryAgain();
        })
        .AddTo(Disposer());
}

void AdventureBalanceOverrideModel::InitializeEvents() {
    // The map and the panels draw themselves anew from the replaced map.
    _persistence.AdventureState().SetAndForceNotify(_persistence.AdventureState().Value());
}

void AdventureBalanceOverrideModel::Apply(const std::string& text) {
    const std::string id = _model.AdventureId();
    // Parsing and building come before the override, so if either throws, the map in force and the
    // record stay untouched.
    const auto recipe = ParseRecord<AdventureMapRecipe>(text, JsonFormat::Tuning());
    auto map = std::make_shared<const IAdventureConfig>(AdventureSchedule::BuildMap(id, recipe, _config, _chapters));
    _schedule.OverrideAdventureConfig(id, std::move(map));
    _overridden = id;
}

void AdventureBalanceOverrideModel::ClearConfig() {
    if (_overridden.empty())
        return;
    // Uses the recorded id because the model may already be on the next adventure.
    _schedule.OverrideAdventureConfig(_overridden, nullptr);
    _overridden.clear();
    InitializeEvents();
}

} // namespace brackwold
