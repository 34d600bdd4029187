#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "base/reactive/subject.h"
#include "base/tasks/task_owner.h"
#include "game/economy/transaction_data.h"
#include "game/meta/jewels/merge/i_jewel_merge_model.h"

#include <map>

namespace brackwold {

class IGameEventsModel;
class ItemCatalog;
class ITransactionProcessor;

/// The jeweler's choice of two jewels and the merges, one pair at a time or in bulk. It moves the jewels itself and
/// then publishes a transaction that pays and grants nothing, so that listeners hear of the merge like any other.
/// It also keeps each jewel's merge flags, worked out once a frame at most however many jewels changed.
class JewelMergeModel final : public IJewelMergeModel, public TaskOwner {
public:
    JewelMergeModel();

    const ReactiveCollection<std::shared_ptr<IJewelItemModel>>& SelectedItems() const override { return _selected; }
    void AddItem(const std::shared_ptr<IJewelItemModel>& jewel) override;
    void RemoveItem(const std::shared_ptr<IJewelItemModel>& jewel) override;
    int MaxSelection() const override { return MergeAmount; }
    int InventoryJewelsCountThatIsNotMaxLevel() const override;
    std::vector<std::shared_ptr<IJewelItemModel>> OrderedInventory() const override;
    std::pair<bool, bool> IsSelectableAndVisible(bool filterMatched, const IJewelItemModel& jewel) const override;
    void RemoveAll() override { _selected.Clear(); }

    TransactionData Merge(bool skipTransactionProcessing) override;
    const ReactiveProperty<bool>& CanMergeAnyJewels() const override { return _canMergeAny; }
    const ReactiveProperty<bool>& CanBulkMergeJewels() const override { return _canBulkMerge; }
    Observable<Unit> OnJewelMergeStateUpdated() const override { return _stateUpdated; }
    Task<ItemList> BulkMerge(JewelerBulkMergeRequestData request, std::set<int> allowedLevels) override;

    /// Passes that a bulk merge may take before it is taken to be stuck.
    static constexpr int MaxPasses = 1000;
    /// Entries that one published transaction of a bulk merge stays below: five merges of three each.
    static constexpr std::size_t BatchEntries = 16;

private:
    struct Made {
        TransactionData Transaction;
        std::string NewJewel;
        std::vector<std::string> Consumed;
    };
    /// A bulk merge's result: the jewels made, so that one merged again later drops out.
    using Received = std::vector<std::pair<std::string, ItemDto>>;

    Made MergeSelected(bool skipTransactionProcessing);
    Task<std::vector<Made>> Pass(JewelerBulkMergeRequestData request, std::set<int> allowedLevels);
    void Publish(TransactionData& batch);
    void RecalculateFlags();
    int CatalogItemOf(brackwold::JewelType type) const;
    /// Jewels of that kind and level, worn or not. Counted once, and then kept by each change of the inventory, as
    /// every tile of the jeweler asks after each merge.
    int TwinsOf(brackwold::JewelType type, int level) const;
    void CountTwin(const IJewelItemModel& jewel, int change);

    IJewelsModel& _jewels = Inject();
    ITransactionProcessor& _transactions = Inject();
    const ItemCatalog& _catalog = Inject();
    IGameEventsModel& _events = Inject();
    IDisposer& _disposer = Inject();
    ReactiveCollection<std::shared_ptr<IJewelItemModel>> _selected;
    ReactiveProperty<bool> _canMergeAny;
    ReactiveProperty<bool> _canBulkMerge;
    Subject<Unit> _stateUpdated;
    mutable std::map<std::pair<brackwold::JewelType, int>, int> _twins;
    mutable bool _twinsCounted = false;
};

} // namespace brackwold
