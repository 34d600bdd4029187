#pragma once

#include "backend/protocol/social_messages.h"
#include "base/collections/ordered_dictionary.h"
#include "base/reactive/reactive_collection.h"
#include "base/reactive/reactive_property.h"
#include "engine/render/sprite_ref.h"
#include "game/modes/adventure/adventure_settings.h"
#include "game/run/modifiers/modifier_settings.h"
#include "game/run/player/hero_id.h"

#include <optional>

namespace brackwold {

class IEventState;

NAMED_ENUM(AdventureStateType, NotAvailable, StartsIn, Active, Ended);
NAMED_ENUM(AdventurePassType, None, Gold, Diamond);

namespace AdventurePassTypeExtensions {
/// What the pass button reads for a tier: its name, or the offer to get one.
std::string GetLocalizationForBanner(AdventurePassType type);
} // namespace AdventurePassTypeExtensions
/// The ways of paying at a trader, shrine or gate, each of which a row allows once.
NAMED_ENUM(AdventureMonetizationType, Ad, GemsPurchase, Iap, DiamondPass);

/// How the event hub, the carousel and the inbox show the current adventure.
struct AdventureShowcase {
    HeroId Hero{};
    SpriteRef BattlePassBackground;
    SpriteRef HeroTile;
};

/// The adventure being followed, chosen by server time.
class IAdventureModel {
public:
    virtual ~IAdventureModel() = default;

    virtual const ReactiveProperty<AdventureStateType>& State() const = 0;
    /// Empty when there is none.
    virtual std::string AdventureId() const = 0;
    /// Null when there is none.
    virtual const AdventureSettings* CurrentAdventure() const = 0;
    /// A debug switch: a selectable tile that is tapped counts as passed at once.
    virtual bool QuickProgressEnabled() const = 0;
    virtual void SetQuickProgressEnabled(bool enabled) = 0;
    virtual bool IsAdventureComplete() const = 0;

    /// Null when there is no adventure, or no such tile in it.
    virtual const AdventureTileSettings* TryGetTile(AdventureTileId tile) const = 0;
    virtual int GetStageNumberForTileRow(AdventureTileId tile) const = 0;
    /// The shrine blessings that every run of the adventure carries.
    virtual std::vector<StatModifierSettings> GetAllActiveShrineModifiers() const = 0;
    /// How an adventure's enemies keep up with the player's campaign. All ones for an unknown adventure.
    virtual EnemyStatMultiplierData GetChapterDifficulty(const std::string& adventureId, int chapter) const = 0;

    // Read by the event hub, the carousel, the inbox notices and the push notifications.
    /// None without a current adventure.
    virtual std::optional<AdventureShowcase> CurrentShowcase() const = 0;
    /// The mode's state as the event hub sees it: the countdown, the lock and the activity.
    virtual const IEventState& EventState() const = 0;
};

/// The mode's lock: the campaign reached its chapter, and the remote switch is on.
class IAdventureUnlockModel {
public:
    virtual ~IAdventureUnlockModel() = default;

    virtual const ReactiveProperty<bool>& Unlocked() const = 0;
};

/// A blessing bought at a shrine.
struct ShrineModifierSavegame {
    bool IsBig = false;
    AdventureTileId TileId;
    RECORD(ShrineModifierSavegame, IsBig, TileId);

    bool operator==(const ShrineModifierSavegame&) const = default;
};

/// The one time gate whose timer may run.
class IAdventureGatePersistence {
public:
    virtual ~IAdventureGatePersistence() = default;

    virtual AdventureTileId TileId() const = 0;
    virtual void SetGateTimerStart(DateTimeOffset time, AdventureTileId tile) = 0;
    virtual void ResetGateTimer() = 0;
    /// Starts an ad window at each even count.
    virtual void AddAdWatched(DateTimeOffset time) = 0;
    virtual DateTimeOffset UnlockStartTime() const = 0;
    virtual const ReactiveProperty<int>& AmountOfAdsWatched() const = 0;
    virtual const ReactiveProperty<bool>& UnlockingActive() const = 0;
    virtual bool IsUnlocked() const = 0;
    virtual DateTimeOffset AdWatchedCooldownStartTime() const = 0;
    virtual const ReactiveProperty<int>& TotalAmountOfAdsWatched() const = 0;
    virtual void CompleteUnlocking() = 0;
    virtual void ResetAdsWatched() = 0;
};

/// The "Adventure" section: the adventure the player is in, the tile chosen in each row passed, loot, purchases and
/// flags. The adventure's state and the map's pending animation ride along unsaved.
///
/// Entry r of Progress exists exactly when row r has been passed; the player stands on (count - 1, last entry).
class IAdventurePersistence {
public:
    virtual ~IAdventurePersistence() = default;

    virtual ReactiveProperty<int>& TicketsBoughtWithGems() = 0;
    virtual const ReactiveCollection<int>& Progress() const = 0;
    virtual bool HasSeenAdventureInfo() const = 0;
    virtual ReactiveProperty<std::string>& AdventureId() = 0;
    virtual const ReactiveProperty<std::string>& AdventureId() const = 0;
    virtual ReactiveProperty<AdventurePassType>& AdventurePassState() = 0;
    virtual const ReactiveProperty<AdventurePassType>& AdventurePassState() const = 0;
    bool IsAnyAdventurePassActive() const { return AdventurePassState().Value() != AdventurePassType::None; }
    /// Item id to total, in the order first collected.
    virtual const OrderedDictionary<int, std::int64_t>& CollectedLoot() const = 0;
    /// Back to the start of an adventure; keeps its id, the late-pass and trader purchases and IsHeroReached.
    virtual void ClearProgress() = 0;
    /// Records that the tile's row was passed. Without skipping, the row must be the next one: else throws
    /// "Progress is already set for this row" or "Missing progress for previous rows". With skipping, rows up to the
    /// one before are filled in.
    virtual void UpdateProgress(AdventureTileId tile, int stage, const std::string& adventureId, bool skipping) = 0;
    virtual void AddCollectedLoot(const ItemDto& item) = 0;
    virtual const ReactiveCollection<int>& ItemPurchasedInCurrentRow() const = 0;
    virtual const ReactiveCollection<ShrineModifierSavegame>& BoughtModifiers() const = 0;
    virtual IAdventureGatePersistence& CurrentGate() = 0;
    virtual ReactiveProperty<AdventureStateType>& AdventureState() = 0;
    virtual const ReactiveProperty<bool>& IsAdventureCompleted() const = 0;
    /// A row was passed since the map was last drawn. Not saved.
    virtual bool ShowMapTransition() const = 0;
    virtual void SetShowMapTransition(bool show) = 0;
    virtual DateTimeOffset StartedDate() const = 0;
    virtual bool IsHeroReached() const = 0;
    virtual void SetIsHeroReached(bool reached) = 0;
    /// Throws "Item already purchased in current row" for a second use.
    virtual void AddItemPurchasedInCurrentRow(AdventureMonetizationType type) = 0;
    virtual const ItemList& GetPurchasedTraderReward() const = 0;
    virtual void AddPurchasedTraderReward(const ItemList& payout) = 0;
    virtual void AddBoughtModifiers(AdventureTileId tile, bool isBig) = 0;
    virtual AdventureTileId GetCurrentTileId() const = 0;
    /// The first visit's end, which also dates the adventure's start for the pass's late-join tickets.
    virtual void SetAdventureInfoSeen(DateTimeOffset date) = 0;
    virtual const std::vector<MsgItemDto>& GetPurchasedLatePassRewards() const = 0;
    virtual void ClearLatePassRewards() = 0;
    virtual void SetLatePassOfferRewards(const std::vector<MsgItemDto>& items) = 0;
    virtual bool IsHeroSaved() const = 0;
    virtual void SetHeroSaved() = 0;
    virtual void ClearBoughtModifiers() = 0;
    /// The rows, from row 0, whose level tiles a skip has paid in this adventure.
    virtual int SkipPaidRows() const = 0;
    virtual void SetSkipPaidRows(int rows) = 0;
};

} // namespace brackwold
