#include "base/inject/container.h"
#include "game/modes/arena/i_arena_model.h"
#include "game/pending/pending_installer.h"

namespace brackwold {
namespace {

class NoArena final : public IArenaModel {
public:
    const ReactiveProperty<bool>& IsActive() const override { return AlwaysFalseProperty(); }
    std::string ArenaId() const override { return {}; }
    const ArenaRowSettings* GetDataForStage(int) const override { return nullptr; }
    ConfigRef<LevelBackgroundConfig> GetArenaBackgroundConfig(int) const override { return {}; }
    EnemyStatMultiplierData GetChapterDifficulty(int) const override { return {}; }
    void RecordWeaponTokens(const std::string&, int) override {}
    const ReactiveProperty<ArenaStateType>& State() const override {
        return ConstantProperty<ArenaStateType::NotAvailable>();
    }
    std::optional<WeaponId> FeaturedWeapon() const override { return std::nullopt; }
    const ReactiveProperty<bool>& IsComplete() const override { return AlwaysFalseProperty(); }
};

const Pending arena(PendingScope::Savegame, [](Container& container) {
    container.BindInterfacesAsSingleTo<ArenaModeConfig>();
    container.BindInterfacesAsSingleTo<NoArena, IArenaModel>();
});

} // namespace

} // namespace brackwold
