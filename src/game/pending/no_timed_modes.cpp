#include "base/inject/container.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/arena/i_arena_model.h"
#include "game/online/guilds/guild_mission_settings.h"
#include "game/pending/pending_installer.h"

namespace brackwold {
namespace {

class NoAdventure final : public IAdventureModel {
public:
    const ReactiveProperty<AdventureStateType>& State() const override {
        return ConstantProperty<AdventureStateType::NotAvailable>();
    }
    std::string AdventureId() const override { return {}; }
    const AdventureTileSettings* TryGetTile(AdventureTileId) const override { return nullptr; }
    int GetStageNumberForTileRow(AdventureTileId) const override { return 0; }
    std::vector<StatModifierSettings> GetAllActiveShrineModifiers() const override { return {}; }
    EnemyStatMultiplierData GetChapterDifficulty(const std::string&, int) const override { return {}; }
    std::optional<AdventureShowcase> CurrentShowcase() const override { return std::nullopt; }
};

class NoAdventureProgress final : public IAdventurePersistence {
public:
    const ReactiveProperty<std::string>& AdventureId() const override { return _id; }
    ReactiveProperty<int>& TicketsBoughtWithGems() override { return _tickets; }
    const ReactiveProperty<AdventurePassType>& AdventurePassState() const override {
        return ConstantProperty<AdventurePassType::None>();
    }
    bool IsAdventureCompleted() const override { return false; }
    bool IsHeroReached() const override { return false; }
    void UpdateProgress(AdventureTileId, int, const std::string&, bool) override {}
    void AddCollectedLoot(const ItemDto&) override {}

private:
    ReactiveProperty<std::string> _id;
    ReactiveProperty<int> _tickets;
};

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

const Pending adventure(PendingScope::Savegame, [](Container& container) {
    container.BindInterfacesAsSingleTo<AdventureModeConfig>();
    container.BindInterfacesAsSingleTo<NoAdventure, IAdventureModel>();
    container.BindInterfacesAsSingleTo<NoAdventureProgress, IAdventurePersistence>();
});

const Pending arena(PendingScope::Savegame, [](Container& container) {
    container.BindInterfacesAsSingleTo<ArenaModeConfig>();
    container.BindInterfacesAsSingleTo<NoArena, IArenaModel>();
});

const Pending guildMissions(PendingScope::Savegame,
                            [](Container& container) { container.BindInterfacesAsSingleTo<GuildMissionsConfig>(); });

} // namespace

} // namespace brackwold
