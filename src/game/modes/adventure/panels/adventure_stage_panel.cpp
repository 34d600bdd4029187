/*
 * Opens the panel of a stage when its tile is opened on the map. The tile's settings give the
 * goal, reward and looks, while the preset's modifiers are joined with the active shrine blessings
 * for display. Most of the view is written once per opening; the price on the play button and the
 * event badge follow their sources while the subscriptions live. Playing hands copies of the tile,
 * preset and blessings to the level starter.
 */
#include "game/modes/adventure/panels/adventure_stage_panel.h"

#include "base/format/format_text.h"
#include "base/text/decoration.h"
#include "engine/scene/node.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/heroes/hero_panel_triggers.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/adventure/panels/adventure_reward_entry_view.h"
#include "game/modes/adventure/shrine/i_adventure_shrine_model.h"
#include "game/online/event_hub/i_event_hub_notification_model.h"
#include "game/powerups/effects_config.h"
#include "game/run/level/i_level_starter_model.h"
#include "game/run/modifiers/modifier_formatter.h"
#include "game/run/modifiers/modifiers_preset_config.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/formatter.h"
#include "game/ui/format/item_formatter.h"

namespace brackwold {

void AdventureStageEnterPanelPresenter::Initialize() {
    // This subscription outlasts the openings; each level tile that comes through it rebuilds the
    // panel.
    _trigger.OnTileOpened()
        .Filter([](const AdventureOpenedTile& tile) { return tile.Type == AdventureTileType::Level; })
        .Subscribe([this](const AdventureOpenedTile& tile) { OpenForTile(tile); })
        .AddTo(Lifetime());
}

void AdventureStageEnterPanelPresenter::OpenForTile(const AdventureOpenedTile& opened) {
    // Drops the last stage's handlers before new ones are added, or the play button would also
    // start the stage shown before.
    _tileDisposer.Clear();
    const AdventureTileSettings* tile = _model.TryGetTile(opened.Id);
    // The type is checked again on the settings, as the filter saw only the type carried by the
    // event. An unknown tile or another type opens nothing.
    if (!tile || tile->TileType != AdventureTileType::Level)
        return;
    AdventureStageEnterPanelView& view = View();
    const std::string adventureId = _model.AdventureId();
    const SerializedModifierSettings& modifiers = _presets.GetModifier(tile->ModifiersPresetId);
    const std::vector<StatModifierSettings> blessings = _shrines.GetAllActiveModifiers();

    // Blessings are merged into a copy, for display only. The preset stays unchanged, and the
    // level starter receives preset and blessings apart.
    SerializedModifierSettings shown = modifiers;
    shown.StatModifiers.insert(shown.StatModifiers.end(), blessings.begin(), blessings.end());
    // Any one of the three lists is enough: a preset with only custom modifiers still shows the
    // section.
    const bool hasModifiers =
        !shown.StatModifiers.empty() || !shown.DynamicHazardModifiers.empty() || !shown.CustomModifiers.empty();
    view.ModifiersRoot->SetActive(hasModifiers);
    if (hasModifiers) {
        const ModifierFormatter::ModifierTexts texts = ModifierFormatter::GetModifiersText(_effects, shown);
        view.Blessings->SetText(texts.Blessings);
        // Each text is switched by itself, so a stage with curses and no blessings shows only the
        // curses.
        view.Blessings->GetNode().SetActive(!texts.Blessings.empty());
        view.Curses->SetText(texts.Curses);
        view.Curses->GetNode().SetActive(!texts.Curses.empty());
    }
    view.Goal->SetText(FormatText(
        ScriptLocalization::survive_for_x(),
        Colorize(Formatter::ShortTime(tile->ChapterData.TotalDuration()), Color{1, 235.0f / 255, 4.0f / 255, 1})));

    // The view is kept between openings, so the last stage's reward has to go before the new one
    // is added.
    view.Rewards->DestroyChildren();
    const ItemList rewards = _rewards.ReplaceDTOs(tile->ChapterData.OneTimeRewards, ScalableMethod::GameRewards, true);
    view.RewardGroup->SetActive(!rewards.empty());
    if (!rewards.empty()) {
        // Only the first reward gets a tile; a list of two still shows one.
        const ItemDto& reward = rewards.front();
        const ItemData& item = _catalog.GetItem(reward.Id);
        // The tile's tap handler belongs to the panel's open disposer, not to the disposer of the
        // stage.
        AdventureRewardEntryView& entry = AdventureRewardEntryView::Add(*view.Rewards, OpenDisposer());
        // With a pass the amount is written twice, not summed: a reward of 50 reads as 50 followed
        // by a coloured +50.
        std::string text = Formatter::Amount(static_cast<double>(reward.Amount));
        // A pass doubles a stage's rewards.
        if (_persistence.IsAnyAdventurePassActive())
            text +=
                " +" + Colorize(Formatter::Amount(static_cast<double>(reward.Amount)), Colors::AdventurePassActiveText);
        entry.Setup(item.Icon, text, Formatter::GetItemDtoNameAndDescription(item, reward.Amount).Name);
    }

    view.FlagImage->SetSprite(tile->IsHard ? _config.MapConfig.FlagHard : _config.MapConfig.FlagNormal);
    view.HeaderImage->SetSprite(SpriteRef(tile->IsHard ? "ui/panel_header_red" : "ui/panel_header_blue"));
    view.FlavourText->SetText(tile->IsHard ? ScriptLocalization::adventure_flavour_text_hard()
                                           : ScriptLocalization::adventure_flavour_text_normal());
    view.Name->SetText(tile->IsHard ? ScriptLocalization::adventure_tile_name_horde_stronghold()
                                    : ScriptLocalization::adventure_tile_name_horde_outpost());
    view.Stage->SetText(Colorize(Formatter::StageX(_model.GetStageNumberForTileRow(opened.Id)),
                                 tile->IsHard ? Colors::AdventureHard : Colors::AdventureNormal));
    // The values are dropped because PlayButtonText reads the current ones itself; the streams
    // only say when to write the text again.
    CombineLatest([](std::int64_t, std::int64_t, AdventurePassType) { return Unit{}; },
                  _currencies.GetCurrency(CurrencyType::AdventureTicket), _currencies.GetCurrency(CurrencyType::Gems),
                  _persistence.AdventurePassState())
        .Subscribe([this] { View().PlayText->SetText(PlayButtonText()); })
        .AddTo(_tileDisposer);
    view.HeroesButton->OnButtonClicked().Subscribe([this] { _quickSwap.OpenForAll(); }).AddTo(_tileDisposer);
    // The handler runs after this method has returned, so it copies all it needs. Capturing the
    // modifiers, here a reference, by value copies the preset, and settings copies the tile behind
    // the pointer.
    view.PlayButton->OnButtonClicked()
        .Subscribe([this, adventureId, id = opened.Id, settings = *tile, modifiers, blessings] {
            _levelStarter.TryPlayAdventure({adventureId, id, 0, settings, blessings}, modifiers);
        })
        .AddTo(_tileDisposer);
    // A stage that cannot be selected is still described in full; only this root is switched off.
    view.CanEnterRoot->SetActive(opened.CanSelect);
    // The adventure's badge of the event hub: something waits to be done in it.
    view.NotificationGroup->SetActive(false);
    // Find gives a pointer to the stored pointer, or null when the mode has no entry; the badge
    // then stays off as set above.
    if (IFeatureNotificationModel* const* badge = _hubBadges.FeaturesNotification().Find(GameMode::Adventure))
        (*badge)
            ->ShowNotification()
            .Subscribe([this](bool shows) { View().NotificationGroup->SetActive(shows); })
            .AddTo(_tileDisposer);
    // A pass doubles a stage's rewards, and the reward says so.
    const bool hasPass = _persistence.IsAnyAdventurePassActive();
    view.PremiumRewardOutline->SetActive(hasPass);
    view.RewardTitle->SetColor(hasPass ? Colors::AdventurePassActiveText : Colors::AdventureTitleNormal);
    Open();
}

// A Diamond pass plays without a price. Otherwise a ticket price is shown when at least one ticket
// is held, and a gem price when none is.
std::string AdventureStageEnterPanelPresenter::PlayButtonText() const {
    if (_persistence.AdventurePassState().Value() == AdventurePassType::Diamond)
        return ScriptLocalization::play();
    const std::int64_t tickets = _currencies.GetCurrency(CurrencyType::AdventureTicket).Value();
    std::string price;
    if (tickets < 1) {
        // The cost depends on how many tickets were already bought with gems, so it is asked for
        // anew each time.
        const int gems = _config.GetPlayGemsCost(_persistence.TicketsBoughtWithGems().Value());
        price = Formatter::Currency(gems, CurrencyType::Gems, true);
        // Strictly less: at a cost of 20, holding 19 gems turns the price red and holding 20 does
        // not.
        if (_currencies.GetCurrency(CurrencyType::Gems).Value() < gems)
            price = Colorize(price, Colors::RedNoMoney);
    } else {
        price = Formatter::Currency(static_cast<double>(_config.OneLevelPaymentTicket.Amount),
                                    CurrencyType::AdventureTicket, true);
    }
    return ScriptLocalization::play() + "\n" + price;
}

} // namespace brackwold
