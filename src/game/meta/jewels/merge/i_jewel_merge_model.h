#pragma once

#include "base/reactive/reactive_collection.h"
#include "base/tasks/task.h"
#include "game/economy/item_dto.h"
#include "game/meta/jewels/i_jewels_model.h"

#include <set>

namespace brackwold {

struct TransactionData;

/// What the bulk merge is asked to take: every kind, or one.
enum class JewelerBulkMergeRequestType { MergeAll, MergeSingleType };

/// One entry of the bulk merge's carousel.
struct JewelerBulkMergeRequestData {
    JewelerBulkMergeRequestType Request{};
    brackwold::JewelType JewelType{};
    SpriteRef Sprite;
    std::string Name;

    bool IsMergeAll() const { return Request == JewelerBulkMergeRequestType::MergeAll; }
    /// One kind, shown with the picture of its level-3 band.
    static JewelerBulkMergeRequestData SingleType(const JewelData& data);
};

/// A choice of jewels for one of the jeweler's functions.
class IJewelSelectionModel {
public:
    virtual ~IJewelSelectionModel() = default;

    virtual const ReactiveCollection<std::shared_ptr<IJewelItemModel>>& SelectedItems() const = 0;
    /// Throws for a jewel at the top level, a third one, one already chosen, or one of another kind or level.
    virtual void AddItem(const std::shared_ptr<IJewelItemModel>& jewel) = 0;
    /// Throws for one that is not chosen.
    virtual void RemoveItem(const std::shared_ptr<IJewelItemModel>& jewel) = 0;
    /// How many may be chosen at once; -1 is no limit.
    virtual int MaxSelection() const = 0;
    virtual int InventoryJewelsCountThatIsNotMaxLevel() const = 0;
    /// The jewels below the top level in the order the jeweler lists them.
    virtual std::vector<std::shared_ptr<IJewelItemModel>> OrderedInventory() const = 0;
    /// Whether the tile of a jewel can be picked and whether it shows, given whether it matches the chosen kind. A
    /// jewel that AddItem would refuse for its kind or level is never pickable; one already chosen is, to be taken
    /// back.
    virtual std::pair<bool, bool> IsSelectableAndVisible(bool filterMatched, const IJewelItemModel& jewel) const = 0;
    virtual void RemoveAll() = 0;
};

/// Merges two jewels of one kind and level into one of the next level, or many at once.
class IJewelMergeModel : public IJewelSelectionModel {
public:
    static constexpr int MergeAmount = 2;

    /// Merges the two chosen jewels; the new one takes the socket of the later of them that was worn. Refuses, with
    /// nothing changed, anything but two of one kind and level below the top.
    virtual TransactionData Merge(bool skipTransactionProcessing) = 0;
    virtual const ReactiveProperty<bool>& CanMergeAnyJewels() const = 0;
    /// Some kind and level up to the bulk merge's has two jewels that are not worn.
    virtual const ReactiveProperty<bool>& CanBulkMergeJewels() const = 0;
    /// After each time the merge flags were worked out again.
    virtual Observable<Unit> OnJewelMergeStateUpdated() const = 0;
    /// Merges pairs of unworn jewels at the allowed levels, pass after pass, until none is left; returns the jewels
    /// made that were not merged further.
    virtual Task<ItemList> BulkMerge(JewelerBulkMergeRequestData request, std::set<int> allowedLevels) = 0;
};

} // namespace brackwold
