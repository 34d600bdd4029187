/*
 * Shows one equipment item as a dialog and keeps its texts in step with its level and the player's
 * currencies. A trigger hands over the item, SetupView draws it and subscribes, and then the panel
 * opens; the item in _item and the subscriptions in _shown last until OnBeforeClose drops both. An
 * upgrade goes round through the model: OnLevelClicked calls Upgrade, and the change of level
 * comes back through the subscriptions, which rewrite level, stats and price. The view animates
 * level and main effect with one reusable tween per label.
 */
#include "game/meta/equipment/panels/equipment_dialog_panel.h"

#include "base/format/format_text.h"
#include "base/reactive/combine.h"
#include "base/text/decoration.h"
#include "engine/scene/node_tweens.h"
#include "engine/text/label.h"
#include "game/app/audio/i_audio_service.h"
#include "game/app/vibration/i_vibration_service.h"
#include "game/economy/currency_type_extensions.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_not_enough_currency_model.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/equipment/equipment_config.h"
#include "game/meta/equipment/equipment_texts.h"
#include "game/meta/equipment/equipment_type_extensions.h"
#include "game/meta/equipment/stats_formatter.h"
#include "game/meta/jewels/jewel_models.h"
#include "game/meta/tutorial/i_tutorial_model.h"
#include "game/powerups/effects_config.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/messages/i_toaster_message_model.h"

namespace brackwold {

namespace {

// Marks an amount that the player cannot cover: the owned scrolls and the coin price in
// SetupUpgrade.
constexpr Color Short{1, 0, 0, 1};
constexpr float ToastSeconds = 3;
/// The thud of an item that lands in its place, which the button plays in place of its click.
constexpr int LandingSound = 1;
/// Shares of a pop's duration: the growth, the moment the text changes, the pause at full size, the return.
constexpr float GrowShare = 0.55f;
// Has to stay below GrowShare for the text to change while the label still grows: at a duration of
// 0.4 s it changes after 0.12 s, and the growth ends after 0.22 s.
constexpr float WriteShare = 0.3f;
constexpr float HoldShare = 0.2f;
// Adds up to 1 with GrowShare and HoldShare, so that a pop fills its duration exactly: 0.22 s +
// 0.08 s + 0.1 s = 0.4 s.
constexpr float ReturnShare = 0.25f;

} // namespace

void EquipmentDialogPanelView::SetPreview(bool isPreview) const {
    // The dialog takes the height of what it shows, so a preview is shorter by the buttons.
    Buttons->SetActive(!isPreview);
}

void EquipmentDialogPanelView::SetLevel(bool animated, const std::string& text) {
    Write(*LevelText, _level, 0, animated, text);
}

// Needs at least one effect line, as front() of an empty list is undefined.
void EquipmentDialogPanelView::SetMainEffect(bool animated, const std::string& text) {
    Write(EffectsViews.front()->Description(), _mainEffect, _delayPerAnimation, animated, text);
}

// Each Pop belongs to one label: its sequence is built around the first target and delay it gets,
// and later calls restart that same sequence.
void EquipmentDialogPanelView::Write(Label& target, Pop& pop, float delay, bool animated, const std::string& text) {
    // The restart below would skip a text that a running pop has not written yet. With no pop
    // running, this repeats what the label already shows.
    if (!pop.NextText.empty())
        target.SetText(pop.NextText);
    // Stored for an unanimated write too, so that a pop still running writes this text and not an
    // older one.
    pop.NextText = text;
    if (!animated) {
        target.SetText(text);
        return;
    }
    // The resting scale is read once, before the first pop. Read on each call, it could be a
    // half-grown scale, and the label would grow further with every interrupted pop.
    if (!pop.Sequence) {
        Node& node = target.GetNode();
        const Vec2 rest = node.LocalScale();
        pop.Sequence = Tween::Sequence(node);
        pop.Sequence.AppendInterval(delay);
        // A restart can catch the node in mid-pop, so it returns to its resting scale before
        // growing again.
        pop.Sequence.AppendCallback([&node, rest] { node.SetLocalScale(rest); });
        pop.Sequence.Append(TweenScale(node, rest * _animationScale, GrowShare * _animationDuration).SetEase(_inEase));
        // The position counts from the start of the sequence, so the delay is added: 0.12 s for
        // the level, 0.12 + 0.1 = 0.22 s for the main effect. NextText is read when the callback
        // fires, which lets one sequence serve all later texts.
        pop.Sequence.InsertCallback(WriteShare * _animationDuration + delay,
                                    [&target, &pop] { target.SetText(pop.NextText); });
        pop.Sequence.AppendInterval(HoldShare * _animationDuration);
        pop.Sequence.Append(TweenScale(node, rest, ReturnShare * _animationDuration).SetEase(_endEase));
        pop.Sequence.KeepAlive();
    }
    pop.Sequence.Restart();
}

// The kept sequences hold references to the labels and to the Pop members, so they must end before
// the view does.
void EquipmentDialogPanelView::OnDestroy() {
    _level.Sequence.Kill();
    _mainEffect.Sequence.Kill();
    PanelView::OnDestroy();
}

void EquipmentDialogPanelPresenter::Initialize() {
    _trigger.OnOpen()
        .Subscribe([this](const EquipmentItemPtr& item) {
            // SetupView reads _item, so it is set first; the panel then opens already filled.
            _item = item;
            SetupView();
            Open();
        })
        .AddTo(Lifetime());
}

void EquipmentDialogPanelPresenter::OnBeforeClose() {
    // The subscriptions end before the item goes, as most of their handlers read _item without a
    // null check.
    _shown.Clear();
    _item = nullptr;
}

void EquipmentDialogPanelPresenter::SetupView() {
    // Needed here as well as on closing, since the trigger may name another item while the dialog
    // is open. It precedes SetJewelSlots, which destroys the slot models that the presenters in
    // _shown were given.
    _shown.Clear();
    SetJewelSlots();
    EquipmentDialogPanelView& view = View();
    const IEquipmentItemModel& item = *_item;
    view.SetPreview(item.IsPreview());
    view.LevelUpBtn->SetInteractable(true);
    Merge(view.LevelUpBtn->OnButtonClicked(), view.LevelUpBtn->OnButtonHeld())
        .Subscribe([this] { OnLevelClicked(); })
        .AddTo(_shown);
    view.EquipBtn->OnButtonClicked().Subscribe([this] { OnEquippedClicked(); }).AddTo(_shown);
    const auto levelLine = [this] {
        return fmt::format("{}: {}/{}", ScriptLocalization::level(), _item->Level().Value(), _item->MaxLevel());
    };
    item.Level()
        .Changes()
        .Subscribe([this, levelLine](int) {
            View().SetLevel(true, levelLine());
            SetupStats(true);
        })
        .AddTo(_shown);
    view.SetLevel(false, levelLine());
    SetupStats(false);
    // Read once, which is enough because a press on this button closes the dialog.
    view.EquipBtn->SetText(item.IsEquipped().Value() ? ScriptLocalization::unequip() : ScriptLocalization::equip());

    view.SlotView->SetRarity(_sprites, item.Rarity());
    view.RarityText->SetText(Colorize(ToLocalizedString(item.Rarity()), ToColor(item.Rarity())));
    view.SlotView->SetIcon(item.Data().Icon);
    // The tile is a plain portrait here: worn mark, badge, focus, level and tutorial hint stay off
    // whatever the item's state.
    view.SlotView->SetIsEquipped(false);
    view.SlotView->SetInUse(true);
    view.SlotView->SetNotificationVisible(false);
    view.SlotView->SetIsSelectable(true);
    view.SlotView->SetHasFocus(false);
    view.SlotView->SetLevelVisible(false);
    view.SlotView->SetTutorialVisible(false);
    view.SlotView->SetIsVisible(true);
    view.NameText->SetText(Translate(item.Data().NameKey));
    SetupUpgrade();
    SetupSet();
    _tutorial[TutorialStepId::EquipEquipment]
        .Active()
        .Subscribe([&view](bool active) { view.TutorialRoot->SetActive(active); })
        .AddTo(_shown);
}

void EquipmentDialogPanelPresenter::SetJewelSlots() {
    const std::vector<JewelSlotView*>& views = View().JewelSlots;
    _jewelSlots.clear();
    for (std::size_t socket = 0; socket < views.size(); ++socket) {
        // The socket index picks both the view and its rarity, so the two lists must be in the
        // same order.
        const IJewelSlotModel& worn =
            _jewels.GetSlotModel(EquipmentSlotView::JewelSlotRarities.at(socket), _item->Type());
        _jewelSlots.push_back(std::make_unique<EquipmentInfoJewelSlotModel>(_item->Rarity(), worn));
        _jewelSlotPresenters.Create(*views[socket], *_jewelSlots.back(), _shown, false);
    }
}

void EquipmentDialogPanelPresenter::SetupUpgrade() {
    const CurrencyType scrolls = ToCurrencyType(_item->Type());
    CombineLatestNonAlloc(_currencies.GetCurrency(scrolls), _currencies.GetCurrency(CurrencyType::Coins),
                          _item->Level())
        .Subscribe([this, scrolls] {
            EquipmentDialogPanelView& view = View();
            const std::string name = ToCurrencyName(scrolls);
            // An offer's preview costs nothing to level, as it cannot be levelled: "(0/0)" would read as a need met.
            if (_item->IsPreview()) {
                view.UpgradeMaterialView->SetDescription(name);
                return;
            }
            // Checked before GetUpgradeCost, so that no price is asked for beyond the last level.
            if (_item->IsMaxLevel()) {
                view.UpgradeMaterialView->SetDescription(name);
                view.LevelUpBtn->SetText(ScriptLocalization::max_level());
                return;
            }
            const EquipmentCostData cost = _item->GetUpgradeCost(_item->Level().Value());
            const std::int64_t owned = _currencies.GetCurrency(scrolls).Value();
            // With 3 scrolls owned and 5 needed the line ends in "(3/5)" with the 3 in red; owning
            // exactly 5 is enough and stays uncoloured.
            const std::string ownedText =
                owned < cost.Scrolls ? Colorize(Formatter::Amount(owned), Short) : Formatter::Amount(owned);
            view.UpgradeMaterialView->SetDescription(
                fmt::format("{} ({}/{})", name, ownedText, Formatter::Amount(cost.Scrolls)));
            const bool hasCoins = _currencies.GetCurrency(CurrencyType::Coins).Value() >= cost.Coins;
            view.LevelUpBtn->SetText(Formatter::Upgrade(static_cast<double>(cost.Coins), CurrencyType::Coins,
                                                        hasCoins ? Color::White() : Short));
        })
        .AddTo(_shown);
}

void EquipmentDialogPanelPresenter::SetupSet() {
    EquipmentDialogPanelView& view = View();
    const EquipmentSetId setId = _item->Data().SetId;
    const EquipmentSetData* set = _config.FindSet(setId);
    view.BonusGroup->SetActive(set != nullptr);
    if (!set)
        return;
    // Counts worn items of this set across the inventory. It is not followed while the dialog is
    // open, as equipping from here closes it.
    int count = 0;
    for (const auto& [id, each] : _equipment.Inventory())
        count += each->IsEquipped().Value() && each->Data().SetId == setId ? 1 : 0;
    const EquipmentSetData* active = _equipment.GetActiveSetData();
    const bool isActive = active && active->Id == setId;
    view.BonusView->SetDescription(GetEffectDescription(_effects, _powerUps, set->EffectData));
    // The first argument is true for an effect that is not in force, as for the rarity effects in
    // SetupStats.
    view.BonusView->SetState(!isActive, GetEffectIcon(set->EffectData));
    view.BonusTitleText->SetText(fmt::format("{} {} ({})", ScriptLocalization::part_of(), Translate(set->NameKey),
                                             Formatter::XoutY(count, EquipmentConfig::FullSetCount)));
}

void EquipmentDialogPanelPresenter::SetupStats(bool animated) {
    EquipmentDialogPanelView& view = View();
    const IEquipmentItemModel& item = *_item;
    const EquipmentMainEffectData& main = item.Data().MainEffect;
    EquipmentStatView& mainLine = *view.EffectsViews.front();
    view.SetMainEffect(animated, StatsFormatter::ToStatEffectDescription(_effects, main.StatType, main.OperationType,
                                                                         item.GetMainEffectValue(),
                                                                         item.GetMainNextLevelValue(), false));
    mainLine.SetState(false, _effects.GetEffectIcon(main.StatType));
    const auto& effects = item.Data().RarityEffects;
    for (std::size_t line = 1; line < view.EffectsViews.size(); ++line) {
        EquipmentStatView& shown = *view.EffectsViews[line];
        shown.SetVisible(line <= effects.size());
        if (line > effects.size())
            continue;
        const EquipmentRarityEffectData& effect = effects[line - 1];
        const bool isBelow = item.Rarity() < effect.Rarity;
        // The rarity is passed on only when the item is below it, so that the text can name what
        // is still needed.
        shown.SetDescription(GetEffectDescription(_effects, _powerUps, effect.EffectData,
                                                  isBelow ? std::optional(effect.Rarity) : std::nullopt));
        shown.SetState(effect.Rarity != EquipmentRarity::Common && isBelow, GetEffectIcon(effect.EffectData));
    }
    view.UpgradeMaterialView->SetState(false, _catalog.GetCurrencyConfig(ToCurrencyType(item.Type())).Icon);
}

SpriteRef EquipmentDialogPanelPresenter::GetEffectIcon(const EffectData& effect) const {
    if (effect.IsUniqueEffect())
        return _effects.GetUniqueEffect(effect.UniqueEffectType).Icon;
    return _effects.GetEffectIcon(effect.StatEffect.StatType);
}

void EquipmentDialogPanelPresenter::OnLevelClicked() {
    if (!_item)
        return;
    // CanUpgrade is also false at the highest level, so that case is told apart before the dialog
    // for missing currency is offered.
    if (_item->CanUpgrade().Value()) {
        _item->Upgrade();
        _audio.PlaySfx(SfxClipType::LevelUp, 1, 1, 1);
        _vibration.Vibrate(VibrationType::Pop);
    } else if (_item->IsMaxLevel()) {
        _toaster.Show(ScriptLocalization::max_level(), ToastSeconds);
    } else {
        _notEnough.Open(_item->GetUpgradePayment(), [this] { Close(); });
    }
}

void EquipmentDialogPanelPresenter::OnEquippedClicked() {
    if (_item->IsEquipped().Value())
        _equipment.UnequipItem(_item->Type());
    else
        _equipment.EquipItem(*_item);
    _audio.PlaySfx(SfxClipType::ChestItemAppear, LandingSound);
    // Comes last, because closing leads to OnBeforeClose, which drops _item.
    Close();
}

} // namespace brackwold
