/*
 * Connects the fuse tab and the exchange tab of the blacksmith to their models. Setup stores the
 * view and the shared key and must come before SetActive, which binds the buttons and the
 * selection for as long as the given lifetime lasts. A change of the selection leads to Show,
 * which fills the slots, moves the slider and publishes rarity and id of the first chosen item.
 * The buttons have the model act and pass its result to the reward panel or the merge animation.
 */
#include "game/meta/equipment/blacksmith/equipment_blacksmith_presenters.h"

#include "base/reactive/combine.h"
#include "engine/canvas/progress_bar.h"
#include "engine/scene/node_tweens.h"
#include "engine/text/label.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/localisation/script_localization.h"
#include "game/meta/equipment/blacksmith/i_merge_animation_panel_presenter.h"
#include "game/meta/equipment/equipment_config.h"
#include "game/meta/equipment/stats_formatter.h"
#include "game/meta/rewards/i_particles_service.h"
#include "game/meta/rewards/reward_panel_triggers.h"
#include "game/powerups/effects_config.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/messages/i_toaster_message_model.h"

namespace brackwold {

namespace {

constexpr float SliderSeconds = 1;
/// The bar is full at three on both tabs.
constexpr int FullSlider = 3;
// Colours the price when the player has too few gems.
constexpr Color Short{1, 0, 0, 1};

void AnimateSlider(ProgressBar& slider, int count) {
    // Ends a tween that is still running, or two of them would pull the bar towards different
    // values.
    KillTweens(slider.GetNode());
    // The bar's value runs in hundreds: a count of 3 moves it to 300, and 0 brings it back to
    // empty.
    TweenMember(slider, &ProgressBar::Value, &ProgressBar::SetValue, static_cast<float>(count * 100), SliderSeconds)
        .SetEase(Ease::InOutQuart);
}

// A null item empties the slot. Its icon is left as it was, and only the use flag and the rarity
// look change.
void ShowSlot(const SpritesConfig& sprites, EquipmentFuseSlotView& slot, const IEquipmentItemModel* item) {
    slot.SetInUse(item != nullptr);
    if (!item) {
        slot.SetNoRarity(sprites);
        return;
    }
    slot.SetIcon(item->Data().Icon);
    slot.SetRarity(sprites, item->Rarity());
}

// Rarity and level are given apart from the item, so that Show can also ask for the value which
// the item would have at the next rarity.
std::string MainEffectText(const EffectsConfig& effects, const IEquipmentItemModel& item, EquipmentRarity rarity,
                           int level) {
    const EquipmentMainEffectData& main = item.Data().MainEffect;
    const EquipmentMainEffectValue& value = main.ValueOf(rarity);
    // Level 1 has the base value alone: with a base of 10 and 2 per level, level 5 gives 10 + 2 *
    // 4 = 18.
    return StatsFormatter::ParseValue(effects, main.StatType, main.OperationType,
                                      value.BaseValue + value.IncreasePerLevel * static_cast<float>(level - 1), true);
}

} // namespace

void EquipmentFuseView::SetSelectedNumber(int count) {
    AnimateSlider(*FuseSlider, count);
}

void EquipmentExchangeView::SetSelectedNumber(int count) {
    AnimateSlider(*FuseSlider, count);
}

void EquipmentFusePresenter::Setup(EquipmentFuseView& view, ReactiveProperty<EquipmentSelectionKey>& selectedKey) {
    // Only pointers are kept, so the view and the key must live as long as this presenter is in
    // use.
    _view = &view;
    _selectedKey = &selectedKey;
}

void EquipmentFusePresenter::SetActive(IDisposer& lifetime, Widget&) {
    EquipmentFuseView& view = *_view;
    // Several changes within a frame are shown once. StartWith draws the present state at once,
    // without waiting for that frame.
    _model.SelectedItems()
        .ObserveCountChanged(true)
        .DebounceFrames(1)
        .StartWith(_model.SelectedItems().Count())
        .Subscribe([this](int count) { Show(count); })
        .AddTo(lifetime);
    view.FuseButton->OnButtonClicked().Subscribe([this] { FuseEquipment(); }).AddTo(lifetime);
    // Taps are reported even while the button is not interactable, which gives the chance to say
    // what is missing.
    view.FuseButton->OnButtonClickedNonInteractable()
        .Subscribe([this] { _toaster.Show(ScriptLocalization::you_need_3_fuse()); })
        .AddTo(lifetime);
    view.AutoMergeButton->OnButtonClicked()
        .Subscribe([this] {
            const ItemList made = _model.AutoMerge();
            _rewards.Show(made);
        })
        .AddTo(lifetime);
    _model.CanFuseAnyEquipment()
        .Subscribe([&view](bool can) { view.AutoMergeButton->SetInteractable(can); })
        .AddTo(lifetime);
    view.SetVisible(true);
}

void EquipmentFusePresenter::Show(int count) {
    EquipmentFuseView& view = *_view;
    const auto& chosen = _model.SelectedItems();
    // Goes over the slots and not over the chosen items, so that the rest are emptied: with two
    // chosen, the slot at index 2 gets null.
    for (int index = 0; index < std::ssize(view.Slots); ++index)
        ShowSlot(_sprites, *view.Slots[index], index < chosen.Count() ? chosen[index].get() : nullptr);
    view.FuseButton->SetInteractable(count == IEquipmentFuseModel::FuseAmount);
    // There is no position in between: the slider is full when the fuse is possible and empty
    // otherwise.
    view.SetSelectedNumber(count == IEquipmentFuseModel::FuseAmount ? FullSlider : 0);
    view.Effects->SetActive(count > 0);
    // Hidden up front, because the method returns early when nothing is chosen. The last step
    // shows it again if it applies.
    view.NewEffect->SetActive(false);
    // Has to be settled before the first chosen item is read below.
    if (count == 0) {
        _selectedKey->Set(NotSelected);
        return;
    }
    const IEquipmentItemModel& first = *chosen[0];
    _selectedKey->Set({first.Rarity(), first.EquipmentId()});
    // The preview is based on the item with the highest level. Only a strictly higher level
    // replaces the current one, so the earliest wins a tie: of levels 3, 7 and 7 it is the second
    // item.
    const IEquipmentItemModel* highest = chosen[0].get();
    for (const EquipmentItemPtr& item : chosen) {
        if (item->Level().Value() > highest->Level().Value())
            highest = item.get();
    }
    const EquipmentRarity rarity = highest->Rarity();
    // Stops at Mythic, where the texts for before and after therefore show the same numbers.
    const auto next =
        static_cast<EquipmentRarity>(std::min(static_cast<int>(rarity) + 1, static_cast<int>(EquipmentRarity::Mythic)));
    const int level = highest->Level().Value();
    const StatType stat = highest->Data().MainEffect.StatType;
    // The three texts stand for the same rows, the level cap first and the main effect below it. A
    // row added to one has to be added to the others in the same place.
    view.EffectsDescriptionsText->SetText(ScriptLocalization::level_cap() + ":\n" +
                                          StatsFormatter::ToLocalizedName(_effects, stat) + ":");
    view.EffectsBeforeText->SetText(Formatter::Amount(_config.GetLevelCap(rarity)) + "\n" +
                                    MainEffectText(_effects, *highest, rarity, level));
    // Level and item are the same as in the text before, so the difference comes from the rarity
    // alone.
    view.EffectsAfterText->SetText(Formatter::Amount(_config.GetLevelCap(next)) + "\n" +
                                   MainEffectText(_effects, *highest, next, level));
    // Looks for an effect that belongs to exactly the next rarity, not to a lower one that the
    // item has reached already.
    view.NewEffect->SetActive(std::ranges::any_of(highest->Data().RarityEffects,
                                                  [next](const auto& effect) { return effect.Rarity == next; }));
}

void EquipmentFusePresenter::FuseEquipment() {
    // Particles are off while the fuse runs and the animation starts. An early return added below
    // would have to turn them on again.
    _particles.DisableParticles();
    const TransactionData transaction = _model.Fuse();
    _mergeAnimation.ShowMergeAnimation(transaction);
    _currencies.UpdateAllDelayed();
    _particles.EnableParticles();
}

void EquipmentExchangePresenter::Setup(EquipmentExchangeView& view,
                                       ReactiveProperty<EquipmentSelectionKey>& selectedKey) {
    _view = &view;
    _selectedKey = &selectedKey;
}

void EquipmentExchangePresenter::SetActive(IDisposer& lifetime, Widget&) {
    EquipmentExchangeView& view = *_view;
    // Not held back for a frame as on the fuse tab: each change of the count is shown as it comes.
    _model.SelectedItems().ObserveCountChanged(true).Subscribe([this](int count) { Show(count); }).AddTo(lifetime);
    view.ExchangeButton->OnButtonClicked().Subscribe([this] { _rewards.Show(_model.Exchange()); }).AddTo(lifetime);
    view.ExchangeButton->OnButtonClickedNonInteractable()
        .Subscribe([this] {
            // With enough gems, the number of chosen pieces is what blocks the button. Without
            // them the gems are named, even if pieces are missing too.
            _toaster.Show(_model.HaveEnoughGemsToExchange().Value() ? ScriptLocalization::you_need_2_equip_piec()
                                                                    : ScriptLocalization::not_enough_gems_exchange());
        })
        .AddTo(lifetime);
    // Gems, selection and cost can each change the button. The handler takes no values from the
    // stream and reads all three from the model, so they belong to the same moment.
    CombineLatestNonAlloc(_model.HaveEnoughGemsToExchange(), _model.SelectedItems().ObserveCountChanged(true),
                          _model.ExchangeCost())
        .Subscribe([this] {
            const bool canPay = _model.HaveEnoughGemsToExchange().Value();
            const std::int64_t price = _model.ExchangeCost().Value().Amount;
            // Takes both the gems and a complete selection. The price below is coloured by the
            // gems alone, so it can be white while the button is still disabled.
            _view->ExchangeButton->SetInteractable(canPay && _model.SelectedItems().Count() ==
                                                                 EquipmentExchangeModel::MaxSelectionCount);
            // A price below 1 shows the plain word without an amount. From 1 on the price in gems
            // is shown.
            _view->ExchangeButton->SetText(price < 1
                                               ? ScriptLocalization::exchange()
                                               : Formatter::Exchange(static_cast<double>(price), CurrencyType::Gems,
                                                                     canPay ? Color::White() : Short));
        })
        .AddTo(lifetime);
    view.SetVisible(true);
}

void EquipmentExchangePresenter::Show(int count) {
    EquipmentExchangeView& view = *_view;
    const auto& chosen = _model.SelectedItems();
    for (int index = 0; index < std::ssize(view.Slots); ++index)
        ShowSlot(_sprites, *view.Slots[index], index < chosen.Count() ? chosen[index].get() : nullptr);
    // Sends FullSlider and not the count, so that a complete choice fills the bar whatever number
    // of pieces that takes.
    view.SetSelectedNumber(count == EquipmentExchangeModel::MaxSelectionCount ? FullSlider : 0);
    // The first item is read only when the count is not 0. An empty selection publishes
    // NotSelected instead.
    _selectedKey->Set(count == 0 ? NotSelected : EquipmentSelectionKey{chosen[0]->Rarity(), chosen[0]->EquipmentId()});
}

} // namespace brackwold
