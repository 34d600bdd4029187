/*
 * Fills and drives the forge part of a weapon panel from the weapon's item model.
 * OnItemOpenTrigger builds the tree, writes the name line and opens the panel; after that,
 * subscriptions do the work. A click on an option sets the selection in the panel model, which
 * redraws the detail and the row highlights, while the item model's button behaviour decides the
 * look, price and click handling of the action button. One lifetime holds the subscriptions of the
 * shown weapon and a shorter one those of the current button state. The callbacks hold references
 * to model and views, which must outlive them.
 */
#include "game/meta/weapon_smith/panels/weapon_smith_panel_presenter_base.h"

#include "base/format/format_text.h"
#include "base/text/decoration.h"
#include "engine/canvas/scroll_view.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/collection/i_armory_item_info_panel_trigger.h"
#include "game/meta/collection/i_collection_model.h"
#include "game/meta/collection/i_collection_persistence.h"
#include "game/meta/collection/panels/armory_item_info_panel.h"
#include "game/powerups/power_ups_config.h"
#include "game/powerups/weapon_id_extensions.h"
#include "game/powerups/weaponsmith_option_display.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/inline_sprites.h"
#include "game/ui/format/item_formatter.h"
#include "game/ui/format/label_formatter.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/messages/i_generic_message_service.h"

namespace brackwold {

namespace {

constexpr float ToastSeconds = 3;
// Passed to AddSize for the unlock line under a locked weapon's name; the name itself gets no size
// change.
constexpr float SmallerUnlockLine = -10;

// A level may have no second option, so {4, 1} on a single-option level still yields the first
// instead of dereferencing null. The first is not checked: the model must supply it for each level
// up to MaxLevel.
const WeaponsmithUpgradeOption& Pick(const IWeaponSmithItemModel::Options& options, int index) {
    return index == 0 || !options.second ? *options.first : *options.second;
}

} // namespace

std::string GetEffectType(const WeaponsmithUpgradeOption& option) {
    switch (option.WeaponModificationType) {
    case WeaponModificationType::Normal:
        return Colorize(ScriptLocalization::weaponsmith_base_weapon(), Colors::WeaponSmithBase);
    case WeaponModificationType::Global:
        return Colorize(ScriptLocalization::weaponsmith_all_weapons(), Colors::WeaponSmithAllWeapons);
    case WeaponModificationType::Evolution:
        // The option that unlocks the evolution and those that improve it share one text, so only
        // the colour tells them apart.
        return Colorize(ScriptLocalization::weaponsmith_evolution_short(),
                        option.UpgradeType == WeaponsmithUpgradeType::UnlockEvolution ? Colors::WeaponSmithEvolution
                                                                                      : Colors::WeaponSmithEvo);
    case WeaponModificationType::NormalAndEvo:
        // The translated text places the four tags itself: open and close for the base weapon's
        // words, then open and close for the evolution's. Their order must match the placeholders
        // in the text.
        return FormatText(ScriptLocalization::weaponsmith_weapon_and_evo(), ToHexColorTag(Colors::WeaponSmithBase),
                          std::string(ClosingColorTag), ToHexColorTag(Colors::WeaponSmithEvo),
                          std::string(ClosingColorTag));
    }
    // Reached only for a value that matches no case above; the label is then empty.
    return {};
}

// With the forge still locked, only the name line is written and no subscriptions are made. Those
// of a weapon shown earlier must already be gone, which OnBeforeClose sees to through
// ClearSelection.
void WeaponSmithForgeTree::OnItemOpenTrigger(IWeaponSmithItemModel& model) {
    if (model.IsWeaponForgeUnlocked())
        SetupTree(model);
    ForgeView().WeaponName(NameLine(model));
    OpenPanel();
}

std::string WeaponSmithForgeTree::NameLine(const IWeaponSmithItemModel& model) const {
    const WeaponId weapon = model.Data().WeaponId;
    // A locked weapon that neither table names still shows its own name, never the one shown before.
    std::string name = ToLocalizedName(weapon);
    if (model.IsWeaponUnlocked())
        return name;
    // The chapter table is asked before the hero table, so a weapon found in both shows its
    // chapter. Either hit adds a second, resized line below the name.
    if (const int* chapter = _powerUps.WeaponToUnlockChapter.Find(weapon))
        return name + "\n" + AddSize(UnlockChapterDescription(_areas, *chapter), SmallerUnlockLine);
    if (const HeroId* hero = _collectionModel.HeroWeaponsToHeroId().Find(weapon))
        return name + "\n" +
               AddSize(
                   Formatter::UnlockHeroX(Colorize(_heroes.GetHero(*hero).Data().Name(), Colors::EquipmentFilterColor)),
                   SmallerUnlockLine);
    return name;
}

// Binds the view to one weapon. Everything subscribed here goes into the weapon's lifetime, so
// ClearSelection ends it all at once and the shared view can be bound to the next weapon.
void WeaponSmithForgeTree::SetupTree(IWeaponSmithItemModel& model) {
    WeaponSmithPanelViewBase& view = ForgeView();
    ITransientDisposer& lifetime = _selectedWeaponLifetime;
    _panelModel.SelectedStatIndex()
        .Subscribe([this, &model](WeaponSmithSelection selection) { OnStatSelected(model, selection); })
        .AddTo(lifetime);

    const WeaponId weapon = model.Data().WeaponId;
    view.ResourceSpecificItem().Setup(_catalog.GetWeaponTokenId(weapon).Icon, Formatter::WeaponTokenName(weapon));
    // The amount follows the subscription, so cards spent or gained while the panel is open show
    // up without another setup.
    _collection.GetWeapon(weapon)
        .CardsAmount()
        .Subscribe([&view](std::int64_t cards) {
            view.ResourceSpecificItem().Description(Formatter::Amount(static_cast<double>(cards)));
        })
        .AddTo(lifetime);
    const ItemData& joker = _catalog.GetItem(_catalog.GetCurrencyId(CurrencyType::SuperToken));
    view.ResourceJokerItem().Setup(joker.Icon, joker.LocalizedName());
    _currencies.GetCurrency(CurrencyType::SuperToken)
        .Subscribe([&view](std::int64_t jokers) {
            view.ResourceJokerItem().Description(Formatter::Amount(static_cast<double>(jokers)));
        })
        .AddTo(lifetime);

    model.UpgradeButtonBehaviour()
        .Subscribe([this, &model](WeaponSmithUpgradeButtonBehaviour behaviour) {
            OnUpgradeButtonBehaviourChange(behaviour, model);
        })
        .AddTo(lifetime);
    WeaponUpgradeTreeView& tree = view.HeroWeaponTree();
    // The view has a fixed set of rows, and those above the weapon's own maximum are hidden. With
    // 10 rows and a MaxLevel of 7, rows 1 to 7 are set up and 8 to 10 switched off. Hidden rows
    // get no subscriptions.
    for (int level = 1; level <= tree.Rows(); ++level) {
        tree.Row(level).SetActive(level <= model.MaxLevel());
        if (level <= model.MaxLevel())
            SetupRow(model, level);
    }
    // Starts at the end where level 1 is. A caller that wants another row in view must scroll
    // after this, as ScrollToCurrentRow does.
    view.UpgradeScrollRect().SetNormalizedPosition(0);
}

// Draws the options of one level and keeps the row in step with three sources: the number of
// bought levels, swaps between options, and the selection. Levels count from 1, while the model's
// list of levels counts from 0.
void WeaponSmithForgeTree::SetupRow(IWeaponSmithItemModel& model, int level) {
    WeaponUpgradeRowView& row = ForgeView().HeroWeaponTree().Row(level);
    ITransientDisposer& lifetime = _selectedWeaponLifetime;
    const auto [first, second] = model.GetWeaponsmithUpgradeOption(level);
    const WeaponsmithOptionDisplay firstDisplay = DisplayOf(*first, _powerUps, _effects);
    const std::optional<WeaponsmithOptionDisplay> secondDisplay =
        second ? std::optional(DisplayOf(*second, _powerUps, _effects)) : std::nullopt;
    // The row gets a pointer into a local optional, so it may read the second display only during
    // this call and must not keep it.
    row.Setup(*first, firstDisplay, second, secondDisplay ? &*secondDisplay : nullptr);

    // Shared through a pointer so that the flag outlives this method and stays the same one if the
    // callback is copied. Once the level is seen as bought, buying further levels no longer
    // redraws the row, which would restart the active option's particles.
    auto seenBought = std::make_shared<bool>(false);
    model.WeaponsmithLevels()
        .ObserveCountChanged(true)
        .Subscribe([&row, &model, level, seenBought] {
            if (*seenBought)
                return;
            const bool bought = model.IsLevelBought(level);
            // Must come before SetActiveOption: it fills the bars of both sides, and
            // SetActiveOption then empties the one on the inactive side.
            row.IsLevelBought(bought);
            if (bought) {
                *seenBought = true;
                row.SetActiveOption(model.ActiveOption(level));
            }
        })
        .AddTo(lifetime);
    model.WeaponsmithLevels()
        .ObserveReplace()
        .Filter([level](const CollectionReplaceEvent<int>& swap) { return swap.Index == level - 1; })
        .Subscribe([this, &row, &model, level](const CollectionReplaceEvent<int>& swap) {
            row.SetActiveOption(swap.NewValue);
            // Redraws the large detail with the option just swapped in, since a swap does not by
            // itself change the selected index.
            OnStatSelected(model, {level, swap.NewValue});
        })
        .AddTo(lifetime);
    _panelModel.SelectedStatIndex()
        .Subscribe([&row, level](WeaponSmithSelection selection) {
            // A selection in another level passes -1 and so removes this row's highlight. For {3,
            // 1}, row 3 highlights its right option and the other rows none.
            row.SetSelectedStatIndex(selection.Level == level ? selection.Option : -1);
        })
        .AddTo(lifetime);
    row.Left()
        .Button()
        .OnButtonClicked()
        .Subscribe([this, level] { _panelModel.SetSelectedStat({level, 0}); })
        .AddTo(lifetime);
    row.Right()
        .Button()
        .OnButtonClicked()
        .Subscribe([this, level] { _panelModel.SetSelectedStat({level, 1}); })
        .AddTo(lifetime);
}

// Redraws the detail only; the row highlights have their own subscription. A level outside 1 to
// MaxLevel, such as 0, leaves the detail as it was.
void WeaponSmithForgeTree::OnStatSelected(IWeaponSmithItemModel& model, WeaponSmithSelection selection) {
    if (selection.Level < 1 || selection.Level > model.MaxLevel())
        return;
    const WeaponsmithUpgradeOption& option = Pick(model.GetWeaponsmithUpgradeOption(selection.Level), selection.Option);
    ForgeView().SetSelectedStat(option, DisplayOf(option, _powerUps, _effects), GetEffectType(option));
}

void WeaponSmithForgeTree::OnUpgradeButtonBehaviourChange(WeaponSmithUpgradeButtonBehaviour behaviour,
                                                          IWeaponSmithItemModel& model) {
    using enum WeaponSmithUpgradeButtonBehaviour;
    // Drops the click handlers of the previous behaviour first. Otherwise one click would run the
    // old handler as well as the new one.
    _selectedStatLifetime.Clear();
    WeaponSmithPanelViewBase& view = ForgeView();
    ReactiveButton& button = view.ActionButton();
    IconDescriptionView& price = view.PriceView();
    // Switches the price on each time, because the cases without a price hide this same view.
    const auto showPrice = [&price](const ItemData& item, std::int64_t amount, bool canPay) {
        price.Visible(true);
        price.Setup(item.Icon, item.LocalizedName());
        price.Description(Formatter::Amount(static_cast<double>(amount)));
        price.DescriptionColor(canPay ? Color::White() : Colors::RedNoMoney);
    };
    switch (behaviour) {
    case CanUnlockWithCards:
    case CanUnlockWithJoker:
    case NotEnoughCurrencyToUnlock: {
        button.SetInteractable(behaviour != NotEnoughCurrencyToUnlock);
        button.SetTheme(ButtonTheme::Green);
        button.SetText(ScriptLocalization::unlock());
        // CreatePriceDTO takes a level counted from 0, the selection counts from 1: for a selected
        // level 3 it is asked for 2.
        const ItemDto cost = model.CreatePriceDTO(_panelModel.SelectedStatIndex().Value().Level - 1);
        showPrice(_catalog.GetItem(cost.Id), cost.Amount, behaviour != NotEnoughCurrencyToUnlock);
        break;
    }
    case CanSwapWithCurrency:
    case NotEnoughCurrencyToSwap:
        button.SetInteractable(behaviour == CanSwapWithCurrency);
        button.SetTheme(ButtonTheme::Green);
        button.SetText(ScriptLocalization::activate());
        showPrice(_catalog.GetItem(model.SwapPrice().Id), model.SwapPrice().Amount, behaviour == CanSwapWithCurrency);
        break;
    // Neither case costs anything, so the price is hidden. They differ in the text and in whether
    // the button can be pressed.
    case CanSwapFree:
    case ActiveStat:
        button.SetInteractable(behaviour == CanSwapFree);
        button.SetTheme(ButtonTheme::LightBlue);
        button.SetText(behaviour == CanSwapFree ? ScriptLocalization::activate() : ScriptLocalization::active());
        price.Visible(false);
        break;
    case UnlockPreviousLevel:
        button.SetInteractable(false);
        button.SetTheme(ButtonTheme::Gray);
        button.SetText(ScriptLocalization::unlock_previous_first());
        price.Visible(false);
        break;
    }
    // Both handlers capture the behaviour of this call, so a click is handled by the state the
    // button shows. A button that cannot be pressed still answers, with a toast.
    button.OnButtonClickedNonInteractable()
        .Subscribe([this, behaviour] { OnNonInteractableUpgradeButtonClick(behaviour); })
        .AddTo(_selectedStatLifetime);
    button.OnButtonClicked()
        .Subscribe([this, behaviour, &model] { OnUpgradeButtonClick(behaviour, model); })
        .AddTo(_selectedStatLifetime);
}

// The last branch covers both NotEnoughCurrency cases, the only other behaviours that leave the
// button non-interactable.
void WeaponSmithForgeTree::OnNonInteractableUpgradeButtonClick(WeaponSmithUpgradeButtonBehaviour behaviour) {
    using enum WeaponSmithUpgradeButtonBehaviour;
    _messages.ShowToaster(behaviour == ActiveStat            ? ScriptLocalization::active()
                          : behaviour == UnlockPreviousLevel ? ScriptLocalization::unlock_previous_first()
                                                             : ScriptLocalization::not_enough_currency(),
                          ToastSeconds);
}

void WeaponSmithForgeTree::OnUpgradeButtonClick(WeaponSmithUpgradeButtonBehaviour behaviour,
                                                IWeaponSmithItemModel& model) {
    // The selection is read when this runs, which for a confirmed purchase is at the answer and
    // not at the click. The model is held by reference and must still exist then.
    const auto act = [this, &model] { model.ActivateStat(_panelModel.SelectedStatIndex().Value()); };
    const auto onAnswer = [act](bool yes) {
        if (yes)
            act();
    };
    // Spending jokers or swap currency asks first. Unlocking with cards alone and free swaps fall
    // to the default and act at once.
    switch (behaviour) {
    case WeaponSmithUpgradeButtonBehaviour::CanUnlockWithJoker:
        _messages.AskForConfirmation(ScriptLocalization::notice(), GetBuyWithJokerConfirmationDescription(model),
                                     ScriptLocalization::loadOut_transfer_level_yes(), {}, onAnswer);
        break;
    case WeaponSmithUpgradeButtonBehaviour::CanSwapWithCurrency:
        _messages.AskForConfirmation(
            ScriptLocalization::notice(), ScriptLocalization::weaponSmith_swap_stat(),
            Formatter::Currency(static_cast<double>(model.SwapPrice().Amount), CurrencyType::Gems, true), {}, onAnswer);
        break;
    default: act(); break;
    }
}

// Names the full price of an unlock with jokers. For 2 jokers and 5 cards both parts appear,
// joined by the localised "and"; with 0 cards the second part is empty. The nobr tags keep each
// amount on one line with its name.
std::string WeaponSmithForgeTree::GetBuyWithJokerConfirmationDescription(const IWeaponSmithItemModel& model) const {
    const Color highlight = Colors::HeroUniqueEffectHighlight;
    const ItemData& joker = _catalog.GetItem(_catalog.GetCurrencyId(CurrencyType::SuperToken));
    const auto jokerPrice = model.CurrentJokerPrice();
    const std::string jokers = "<nobr>" + InlineSprites::JokerCard +
                               Colorize(Formatter::Amount(jokerPrice), highlight) + " " +
                               Colorize(joker.CountedName(static_cast<double>(jokerPrice)), highlight) + "</nobr>";
    const std::int64_t cards = model.CurrentCardPrice();
    const std::string weaponCards =
        cards < 1
            ? std::string()
            : ScriptLocalization::and_() + " <nobr>" + Colorize(Formatter::Amount(cards), highlight) + " " +
                  Colorize(Formatter::WeaponTokenName(model.Data().WeaponId, static_cast<double>(cards)), highlight) +
                  "</nobr>";
    return FormatText(ScriptLocalization::weaponSmith_unlock_joker(), jokers, weaponCards);
}

// Aims one row above the selected level, so that the next step is in view: level 3 scrolls to row
// 4. From the last row on there is no such row and Row would throw, so the view goes to the end
// instead.
void WeaponSmithForgeTree::ScrollToCurrentRow() {
    const int level = _panelModel.SelectedStatIndex().Value().Level;
    WeaponSmithPanelViewBase& view = ForgeView();
    WeaponUpgradeTreeView& tree = view.HeroWeaponTree();
    if (level >= tree.Rows())
        view.UpgradeScrollRect().SetNormalizedPosition(1);
    else
        view.UpgradeScrollRect().ScrollTo(tree.Row(level + 1).GetNode().Require<Widget>());
    view.UpgradeScrollRect().StopMovement();
}

// Ends the subscriptions but leaves the views as drawn. Both lifetimes can be filled again for the
// next weapon.
void WeaponSmithForgeTree::ClearSelection() {
    _selectedWeaponLifetime.Clear();
    _selectedStatLifetime.Clear();
}

void WeaponSmithOfferVariantPanelPresenter::Initialize() {
    _trigger.OpenWeaponFromOffer()
        .Subscribe([this](WeaponId weapon) {
            // Selects the weapon first, as that call returns the model to show. The scroll has to
            // follow, because SetupTree resets the position.
            OnItemOpenTrigger(_panelModel.SetSelectedWeapon(weapon));
            ScrollToCurrentRow();
        })
        .AddTo(Lifetime());
}

} // namespace brackwold
