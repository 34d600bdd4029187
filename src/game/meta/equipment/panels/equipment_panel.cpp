/*
 * Runs the equipment screen: worn slots with their jewels, stat totals, set bonus, hero preview
 * and a filtered grid of unworn items. Initialize registers the ways into the panel, and
 * InitializeView makes the bindings that last as long as the presenter. The grid has a shorter
 * life: SpawnInventory filters and sorts the items, SpawnItems cuts them into headings and rows,
 * and the scroll view fills pooled tiles through the rows' callbacks. It is rebuilt on opening, on
 * a new filter and on changes of gear, and _equipmentsDisposer ends what belonged to the previous
 * build.
 */
#include "game/meta/equipment/panels/equipment_panel.h"

#include "base/reactive/combine.h"
#include "engine/canvas/image.h"
#include "engine/scene/i_view_pool.h"
#include "engine/text/label.h"
#include "game/localisation/script_localization.h"
#include "game/meta/equipment/equipment_config.h"
#include "game/meta/equipment/equipment_texts.h"
#include "game/meta/heroes/hero_panel_triggers.h"
#include "game/meta/heroes/views/hero_preview_view.h"
#include "game/meta/jewels/panels/jewel_slot_presenter.h"
#include "game/meta/main_screen/i_main_screen_buttons.h"
#include "game/meta/main_screen/main_screen_button.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/powerups/effects_config.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/lists/tile_row_item.h"
#include "game/ui/messages/i_toaster_message_model.h"
#include "game/ui/sprites_config.h"

#include <algorithm>
#include <cmath>

namespace brackwold {

// The declaration is enough, as the type serves here just to tell Open which panel is meant.
class StatsPanelView;

namespace {

// Goes with SixPerRowWidth in SpawnRow: another count needs another tile width.
constexpr int PerRow = 6;
constexpr float TileHeight = 150;
constexpr float TileGap = 8;
constexpr float NoSetAlpha = 0.3f;

} // namespace

// Searches the child nodes on each call and throws if no slot has this type. SetupEquipped asks
// for every EquipmentType, so the panel's layout needs a slot for each value.
EquipmentSlotView& EquipmentPanelView::GetEquipmentSlot(EquipmentType slot) const {
    const std::vector<EquipmentSlotView*> slots = GetNode().GetAllInChildren<EquipmentSlotView>();
    const auto found = std::ranges::find(slots, slot, &EquipmentSlotView::GetEquipmentType);
    if (found == slots.end())
        throw std::out_of_range(fmt::format("The equipment panel has no slot {}", slot));
    return **found;
}

// Without a set the group is dimmed, not hidden, and gets placeholder texts. With one, the caller
// has to write name, value and icon, as SetupSetBonus does.
void EquipmentPanelView::SetBonusVisible(bool visible) {
    SetGroup->SetAlpha(visible ? 1 : NoSetAlpha);
    SetBonusIcon->SetActive(visible);
    if (!visible) {
        SetBonusValue->SetText(ScriptLocalization::not_active());
        SetBonusName->SetText(ScriptLocalization::setbonus());
    }
}

void EquipmentPanelPresenter::Initialize() {
    MainScreenButton& button = _buttons.Add<EquipmentPanelView>(MainScreenButtonId::Equipment,
                                                                {.UnlockChapter = _unlocks.EquipmentUnlockChapter,
                                                                 .Notification = _equipment.UpgradeAvailable(),
                                                                 .TutorialSteps = {TutorialStepId::EquipEquipment}});
    // Gear is empty until the first chest: the way to one is the shop's.
    button.OnButtonClicked()
        .Subscribe([this] {
            // While the feature is locked this handler stays silent; once unlocked, the hint
            // appears on each press until the ClaimChest step is completed.
            if (_equipment.IsUnlocked().Value() &&
                _tutorial[TutorialStepId::ClaimChest].State().Value() != TutorialState::Completed)
                _toaster.Show(ScriptLocalization::open_a_chest_in_shop(), 3);
        })
        .AddTo(Lifetime());
    // UnlockChapter keeps its default of 0, so no chapter holds this tab back.
    _tabs.Register({.Id = LoadOutMenuBarTabId::Armor, .Panel = TypeIdOf<EquipmentPanelView>});
}

void EquipmentPanelPresenter::InitializeView() {
    EquipmentPanelView& view = View();
    _menuBars.Create(*view.MenuBar, Lifetime());
    _resourceBars.Create(*view.HudResources, Lifetime());
    // The equip lesson points at the first tile, which must stay where it is.
    _tutorial[TutorialStepId::EquipEquipment]
        .Active()
        .Subscribe([&view](bool active) { view.Scroll->SetScrollable(!active); })
        .AddTo(Lifetime());
    view.StatsButton->OnButtonClicked().Subscribe([this] { Panels().Open<StatsPanelView>(); }).AddTo(Lifetime());
    view.HeroButton->OnButtonClicked()
        .Subscribe([this] {
            Close();
            _heroPanel.ShowHero(_heroes.GetSelectedHero(), true, false);
        })
        .AddTo(Lifetime());
    SetupTotals();
    // One change signal per slot. The list is used twice: for the set bonus as it is, and for the
    // grid after the inventory count has been added, so a mere change of count does not
    // re-evaluate the bonus.
    std::vector<Observable<Unit>> worn;
    for (const EquipmentType slot : EnumValues<EquipmentType>())
        worn.push_back(_equipment.EquippedItem(slot).AsUnit());
    // The sets are compared by pointer, so a swap that leaves the same set active, or still none,
    // does not redraw the bonus.
    Merge(worn)
        .Map([this] { return _equipment.GetActiveSetData(); })
        .DistinctUntilChanged()
        .Subscribe([this](const EquipmentSetData* set) { SetupSetBonus(set); })
        .AddTo(Lifetime());
    SetupFilter();
    SetupEquipped();
    worn.push_back(_equipment.Inventory().ObserveCountChanged(true).AsUnit());
    // A closed panel rebuilds its list when it next opens.
    Merge(worn)
        .DebounceFrames(1)
        .Subscribe([this] {
            // The signals are debounced by a frame, so a swap that touches several of them causes
            // one rebuild. IsOpen is asked after that wait, which keeps a panel closed in the
            // meantime from being filled again.
            if (IsOpen())
                SpawnInventory();
        })
        .AddTo(Lifetime());
    _heroes.SelectedHeroId()
        .Subscribe([this](HeroId) { View().HeroPreview->SetHero(_heroes.GetSelectedHero().Data()); })
        .AddTo(Lifetime());
}

void EquipmentPanelPresenter::OnBeforeOpen() {
    // The list was emptied on closing, so it is built anew on each opening. The scroll position is
    // set after the items, and only here: a rebuild while the panel is open does not set it.
    SpawnInventory();
    View().Scroll->SetNormalizedPosition(1);
}

void EquipmentPanelPresenter::OnBeforeClose() {
    View().Scroll->Clear();
    _equipmentsDisposer.Clear();
}

// Sums the main effects of the worn items whose main stat is the given one, and follows both swaps
// and levels. With worn values of 120 and 80 for the stat and other stats in the remaining slots,
// it publishes 200.
Observable<float> EquipmentPanelPresenter::TotalOf(StatType stat) const {
    std::vector<Observable<float>> slots;
    for (const EquipmentType slot : EnumValues<EquipmentType>()) {
        // SwitchMap lets go of the previous item's level when the slot changes, so an item taken
        // off no longer affects the sum.
        slots.push_back(_equipment.EquippedItem(slot).SwitchMap([this, stat](const std::string& id) {
            const auto* item = id.empty() ? nullptr : _equipment.Inventory().Find(id);
            // A slot without a matching item must still publish 0: CombineLatest gives nothing
            // until every source has a value, so one silent slot would hold back the whole total.
            if (!item || (*item)->Data().MainEffect.StatType != stat)
                return Observable<float>::Return(0);
            // The item outlives what its own level publishes, so a plain pointer holds no cycle.
            return (*item)->Level().Map([shown = item->get()](int) { return shown->GetMainEffectValue(); });
        }));
    }
    return CombineLatest(slots).Map([](const std::vector<float>& values) {
        float sum = 0;
        for (const float value : values)
            sum += value;
        return sum;
    });
}

void EquipmentPanelPresenter::SetupTotals() {
    // Health is rounded to a whole number after summing, so the fractions of single items still
    // count. By default nearbyint takes halves to the even neighbour: 12.5 gives 12 and 13.5 gives
    // 14.
    TotalOf(StatType::CharacterHealth)
        .Subscribe([this](float sum) { View().TotalMaxHp->SetText(Formatter::PlusAmount(std::nearbyint(sum))); })
        .AddTo(Lifetime());
    TotalOf(StatType::WeaponDamage)
        .Subscribe([this](float sum) { View().TotalDamage->SetText(Formatter::PlusPercent(sum)); })
        .AddTo(Lifetime());
}

void EquipmentPanelPresenter::SetupSetBonus(const EquipmentSetData* set) {
    EquipmentPanelView& view = View();
    view.SetBonusVisible(set != nullptr);
    // SetBonusVisible has already written the placeholder texts for this case.
    if (!set)
        return;
    view.SetBonusName->SetText(Translate(set->NameKey));
    const EffectData& effect = set->EffectData;
    view.SetBonusValue->SetText(GetEffectDescription(_effects, _powerUps, effect));
    view.SetBonusIcon->SetSprite(effect.IsUniqueEffect() ? _effects.GetUniqueEffect(effect.UniqueEffectType).Icon
                                                         : _effects.GetEffectIcon(effect.StatEffect.StatType));
}

void EquipmentPanelPresenter::SetupFilter() {
    BindFilterButtons(View().Filters, _filter, Lifetime());
    // A new filter rebuilds the grid at once, without the debounce used for changes of gear.
    _filter.Changes().Subscribe([this](EquipmentFilterType) { SpawnInventory(); }).AddTo(Lifetime());
}

void EquipmentPanelPresenter::SetupEquipped() {
    for (const EquipmentType slot : EnumValues<EquipmentType>()) {
        EquipmentSlotView& view = View().GetEquipmentSlot(slot);
        _equippedSlotPresenters.Create(view, _equipment.EquippedItem(slot), Lifetime());
        for (std::size_t socket = 0; socket < view.JewelSlots().size(); ++socket) {
            // The same socket index picks the view and the rarity, so the slot's jewel views must
            // be in the order of JewelSlotRarities.
            IJewelSlotModel& model = _jewels.GetSlotModel(EquipmentSlotView::JewelSlotRarities.at(socket), slot);
            _jewelSlotPresenters.Create(*view.JewelSlots()[socket], model, Lifetime(), true);
        }
    }
}

void EquipmentPanelPresenter::SpawnInventory() {
    const std::vector<EquipmentItemPtr> items = GetFilteredAndOrganizedEquipments();
    SpawnItems(items);
    // all_of is true for an empty list, so this covers both "all listed items are worn" and
    // "nothing is listed"; the text below tells them apart.
    const bool allWorn =
        std::ranges::all_of(items, [](const EquipmentItemPtr& item) { return item->IsEquipped().Value(); });
    View().EmptyListItemRoot->SetActive(allWorn);
    if (!allWorn)
        return;
    // An empty list is not everything worn: the player may own nothing yet, or nothing that the filter shows.
    const char* term = !items.empty()                        ? "equipment_inventory_empty"
                       : _equipment.Inventory().Count() == 0 ? "equipment_inventory_none"
                                                             : "equipment_inventory_none_of_filter";
    View().EmptyListText->SetText(Translate(term));
}

// Returns worn items too: SpawnInventory needs them to choose its message, and SpawnItems skips
// them. The sorting works on a copied list, so the inventory keeps its own order.
std::vector<EquipmentItemPtr> EquipmentPanelPresenter::GetFilteredAndOrganizedEquipments() const {
    std::vector<EquipmentItemPtr> items;
    for (const auto& [id, item] : _equipment.Inventory())
        items.push_back(item);
    // Sets come first so that each forms one unbroken run, which SpawnItems relies on to give it a
    // single heading.
    const auto bySetThenRarity = [](const EquipmentItemPtr& first, const EquipmentItemPtr& second) {
        if (first->Data().SetId != second->Data().SetId)
            return first->Data().SetId < second->Data().SetId;
        return first->Rarity() > second->Rarity();
    };
    const EquipmentFilterType filter = _filter.Value();
    if (filter == EquipmentFilterType::Hide) {
        std::vector<EquipmentItemPtr> best;
        for (const EquipmentItemPtr& item : items) {
            // Replacing the entry in place keeps one copy per EquipmentId. Rarity outweighs level:
            // rarity 3 at level 1 beats rarity 2 at level 9, and on a full tie the copy met first
            // stays. Whether a copy is worn plays no part.
            const auto same = std::ranges::find(best, item->EquipmentId(), &IEquipmentItemModel::EquipmentId);
            if (same == best.end())
                best.push_back(item);
            else if (item->Rarity() > (*same)->Rarity() ||
                     (item->Rarity() == (*same)->Rarity() && item->Level().Value() > (*same)->Level().Value()))
                *same = item;
        }
        // Stable, so items equal in set and rarity keep the order in which they were found.
        std::ranges::stable_sort(best, bySetThenRarity);
        return best;
    }
    // Slot filters share their numbers with EquipmentType, from Armor at 0 to Amulet at 5, while
    // Hide and All lie far above. The bound relies on Amulet being the last type.
    if (static_cast<int>(filter) >= 0 && static_cast<int>(filter) <= static_cast<int>(EquipmentType::Amulet)) {
        std::erase_if(items, [filter](const EquipmentItemPtr& item) {
            return static_cast<int>(item->Type()) != static_cast<int>(filter);
        });
        // A single slot's list has no headings, so rarity leads here and the set only breaks ties.
        std::ranges::stable_sort(items, [](const EquipmentItemPtr& first, const EquipmentItemPtr& second) {
            if (first->Rarity() != second->Rarity())
                return first->Rarity() > second->Rarity();
            if (first->Data().SetId != second->Data().SetId)
                return first->Data().SetId < second->Data().SetId;
            return first->Level().Value() > second->Level().Value();
        });
        return items;
    }
    // Within a set the order is rarity from high to low, then slot type, then level from high to
    // low.
    std::ranges::stable_sort(items, [&](const EquipmentItemPtr& first, const EquipmentItemPtr& second) {
        if (first->Data().SetId != second->Data().SetId || first->Rarity() != second->Rarity())
            return bySetThenRarity(first, second);
        if (first->Type() != second->Type())
            return first->Type() < second->Type();
        return first->Level().Value() > second->Level().Value();
    });
    return items;
}

// Has to agree with the sorting: headings fit only the filters whose lists are sorted by set
// first. Under a slot filter one set may appear in several places.
bool EquipmentPanelPresenter::ShouldHaveDivisor() const {
    return _filter.Value() == EquipmentFilterType::Hide || _filter.Value() == EquipmentFilterType::All;
}

void EquipmentPanelPresenter::SpawnItems(const std::vector<EquipmentItemPtr>& items) {
    _equipmentsDisposer.Clear();
    const auto unworn =
        std::ranges::find_if(items, [](const EquipmentItemPtr& item) { return !item->IsEquipped().Value(); });
    // Set before the rows are made, as SetupTutorial compares against it whenever a tile is
    // filled.
    _tutorialItem = unworn == items.end() ? std::string() : (*unworn)->InstanceId();
    // Worn items have no place in the grid, as their slots show them; a set whose listed items are all worn has no
    // heading either. Each group's last row is completed with fillers.
    std::vector<OptimizedVerticalScrollView::Item> rows;
    std::vector<EquipmentItemPtr> row;
    int shown = 0;
    // Closes the current row and leaves it empty for the next. The counter advances by real items,
    // not fillers: after a group of 7, in rows of 6 and 1, the next group starts at 7.
    const auto endRow = [&] {
        if (row.empty())
            return;
        const int count = static_cast<int>(row.size());
        rows.push_back(SpawnRow(std::exchange(row, {}), shown));
        shown += count;
    };
    for (std::size_t index = 0; index < items.size();) {
        const EquipmentSetId set = items[index]->Data().SetId;
        // Finds the end of the group that starts at index: a run of one set, or the whole list
        // when there are no headings. The first item matches its own set, so end moves at least
        // one place and the loop cannot stall.
        std::size_t end = index;
        while (end < items.size() && (!ShouldHaveDivisor() || items[end]->Data().SetId == set))
            ++end;
        const bool anyUnworn = std::any_of(items.begin() + static_cast<std::ptrdiff_t>(index),
                                           items.begin() + static_cast<std::ptrdiff_t>(end),
                                           [](const EquipmentItemPtr& item) { return !item->IsEquipped().Value(); });
        if (ShouldHaveDivisor() && anyUnworn)
            rows.push_back(SpawnDivisor(set));
        for (; index < end; ++index) {
            if (items[index]->IsEquipped().Value())
                continue;
            row.push_back(items[index]);
            if (std::ssize(row) == PerRow)
                endRow();
        }
        // Closes a partly filled row so that the next set starts on a new one. After exactly 6 or
        // 12 items the row is already empty and nothing is added.
        endRow();
    }
    View().Scroll->SetItems(rows);
}

OptimizedVerticalScrollView::Item EquipmentPanelPresenter::SpawnDivisor(EquipmentSetId set) {
    const EquipmentSetData* data = _config.FindSet(set);
    std::string name = data ? Translate(data->NameKey) : ScriptLocalization::setbonus();
    // Measured at the first heading and then kept; 0 means not measured yet.
    if (_divisorHeight == 0)
        _divisorHeight = MeasureRow(_divisorPool);
    return std::make_shared<OptimizedScrollItemDefinition<EquipmentSetDivisorView>>(
        _equipmentsDisposer, _divisorPool,
        [name = std::move(name)](EquipmentSetDivisorView& divisor, IDisposer&) {
            divisor.SetName(name);
            divisor.SetVisible(true);
        },
        _divisorHeight);
}

// The callback runs when a tile is filled, after this method has returned, so it owns the row's
// items. A row with first = 6 and two items names its tiles "tile6" and "tile7" and fills columns
// 2 to 5 with SpawnEmpty.
OptimizedVerticalScrollView::Item EquipmentPanelPresenter::SpawnRow(std::vector<EquipmentItemPtr> items, int first) {
    const TileRowLayout layout{{EquipmentInventorySlotView::SixPerRowWidth, TileHeight}, TileGap, PerRow};
    return std::make_shared<TileRowItem<EquipmentInventorySlotView>>(
        _equipmentsDisposer, _tilePool, layout, PerRow,
        [this, items = std::move(items), first](EquipmentInventorySlotView& tile, int column, IDisposer& lifetime) {
            tile.SetHasFocus(false);
            if (column >= std::ssize(items)) {
                SpawnEmpty(tile);
                return;
            }
            const EquipmentItemPtr& item = items[static_cast<std::size_t>(column)];
            // Named by place in the grid, so that a player's taps can be written down as "tap tile0".
            tile.GetNode().SetName(fmt::format("tile{}", first + column));
            _slotPresenters.Create(item, tile, lifetime);
            SetupTutorial(item, tile, lifetime);
        });
}

// Tiles come from a pool and may have shown an item before, so the name and each state that could
// remain from it are written anew. The filler stays visible to complete the row.
void EquipmentPanelPresenter::SpawnEmpty(EquipmentInventorySlotView& tile) const {
    tile.GetNode().SetName("filler");
    tile.SetIsVisible(true);
    tile.SetInUse(false);
    tile.SetHasFocus(false);
    tile.SetTutorialVisible(false);
    tile.SetNotificationVisible(false);
    tile.SetIsSelectable(false);
    tile.SetNoRarity(_sprites);
}

void EquipmentPanelPresenter::SetupTutorial(const EquipmentItemPtr& item, EquipmentInventorySlotView& tile,
                                            IDisposer& lifetime) {
    // The pointer goes to the first unworn item of the build, each time that its tile comes into sight.
    ITutorialStep& step = _tutorial[TutorialStepId::EquipEquipment];
    // Checked each time a tile is filled. The subscription below belongs to the tile's lifetime,
    // so a reused tile does not keep the pointer of an earlier item.
    if (step.State().Value() == TutorialState::Completed || item->InstanceId() != _tutorialItem)
        return;
    step.Active().Subscribe([&tile](bool active) { tile.SetTutorialVisible(active); }).AddTo(lifetime);
}

} // namespace brackwold
