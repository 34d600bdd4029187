/*
 * Fills the arena's two panels, the one that explains the mode and the one from which a stage is
 * entered. The first is refreshed just before it opens, from the featured weapon of the current
 * arena. The second is driven by tapped tiles: it looks up the stage in the events configuration,
 * writes all its parts and opens itself last. What it subscribes for a tile goes into a disposer
 * that the next tile empties, so that handlers of different stages never pile up.
 */
#include "game/modes/arena/ui/arena_stage_panels.h"

#include "base/format/format_text.h"
#include "base/text/decoration.h"
#include "engine/scene/node.h"
#include "game/app/logging/i_logger.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/heroes/hero_panel_triggers.h"
#include "game/modes/adventure/panels/adventure_reward_entry_view.h"
#include "game/modes/arena/i_arena_mode_config.h"
#include "game/modes/arena/i_arena_model.h"
#include "game/online/event_hub/i_event_hub_notification_model.h"
#include "game/powerups/effects_config.h"
#include "game/powerups/weapon_id_extensions.h"
#include "game/run/level/i_level_starter_model.h"
#include "game/run/modifiers/modifier_formatter.h"
#include "game/run/modifiers/modifiers_preset_config.h"
#include "game/ui/format/formatter.h"
#include "game/ui/format/item_formatter.h"

namespace brackwold {

namespace {

/// The arena's weapon name and goal figures: yellow, on one line.
std::string Highlighted(std::string_view text) {
    return NoBreak(Colorize(text, Color{1, 235.0f / 255, 4.0f / 255, 1}));
}

} // namespace

void ArenaModeInfoPanelPresenter::InitializeView() {
    View().PlayButton->OnButtonClicked().Subscribe([this] { Close(); }).AddTo(Lifetime());
}

void ArenaModeInfoPanelPresenter::OnBeforeOpen() {
    const std::optional<WeaponId> weapon = _arenaFeatureModel.FeaturedWeapon();
    // Without an arena there is no weapon to show; the panel then opens with its picture and texts
    // as they were.
    if (!weapon)
        return;
    ArenaModeInfoPanelView& view = View();
    view.WeaponImage->SetSprite(_itemCatalog.GetWeaponTokenId(*weapon).Icon);
    view.ToolTip->SetText(ToLocalizedName(*weapon));
    view.Description->SetText(ScriptLocalization::event_hub_arena_description() + " " +
                              Highlighted(ToLocalizedName(*weapon)));
}

void ArenaModeStageEnterPanelPresenter::Initialize() {
    _openTrigger.OnTileOpened().Subscribe([this](const ArenaOpenedTile& tile) { OpenForTile(tile); }).AddTo(Lifetime());
}

void ArenaModeStageEnterPanelPresenter::OpenForTile(const ArenaOpenedTile& tile) {
    // First of all, because the play button's handler carries the stage it was made for: left in
    // place, it would start the earlier stage along with the new one.
    _transientDisposer.Clear();
    const std::string arenaId = _arenaFeatureModel.ArenaId();
    const ArenaEventSettings* arena = _arenaModeConfig.EventsConfig().TryGetArenaSettings(arenaId);
    // The id comes from the stored progress, the settings from the configuration in force, so the
    // two can disagree. The panel then stays as it is and the mismatch is logged.
    if (!arena)
        return _logger.Error("No arena settings for arena id {}", arenaId);
    const ArenaRowSettings* row = arena->GetDataForStage(tile.LevelId);
    if (!row)
        return;
    ArenaModeStageEnterPanelView& view = View();
    const SerializedModifierSettings& modifiers = _presets.GetModifier(row->ModifierId);
    // Any one of the three kinds is enough to show the block. Within it, a stage with only curses
    // hides the blessings label, and the other way round.
    const bool hasModifiers = !modifiers.StatModifiers.empty() || !modifiers.DynamicHazardModifiers.empty() ||
                              !modifiers.CustomModifiers.empty();
    view.ModifiersRoot->SetActive(hasModifiers);
    if (hasModifiers) {
        const ModifierFormatter::ModifierTexts texts = ModifierFormatter::GetModifiersText(_effects, modifiers);
        view.Blessings->SetText(texts.Blessings);
        view.Blessings->GetNode().SetActive(!texts.Blessings.empty());
        view.Curses->SetText(texts.Curses);
        view.Curses->GetNode().SetActive(!texts.Curses.empty());
    }
    const int goal = _arenaModeConfig.EventsConfig().RequiredKillsCount();
    view.Goal->SetText(FormatText(ScriptLocalization::arena_goal_description(), Highlighted(Formatter::Amount(goal)),
                                  Highlighted(Formatter::ShortTime(row->ChapterData.TotalDuration()))));

    view.Rewards->DestroyChildren();
    // The list shown is the calculator's, not the raw one of the stage's settings.
    const ItemList rewards =
        _scalableRewardsCalculator.ReplaceDTOs(row->ChapterData.OneTimeRewards, ScalableMethod::GameRewards, true);
    for (const ItemDto& reward : rewards) {
        const ItemData& item = _itemCatalog.GetItem(reward.Id);
        auto& entry = view.Rewards->Instantiate("modes/adventure/reward_tile").Require<AdventureRewardEntryView>();
        // The handler may hold the entry by reference: the disposer is cleared at the top of this
        // method, before DestroyChildren removes the entries it points to.
        entry.Button->OnButtonClicked().Subscribe([&entry] { entry.Tooltip->Trigger(); }).AddTo(_transientDisposer);
        entry.Setup(item.Icon, Formatter::Amount(static_cast<double>(reward.Amount)),
                    Formatter::GetItemDtoNameAndDescription(item, reward.Amount).Name);
    }
    view.Stage->SetText(Formatter::StageX(tile.LevelId));

    const ItemDto& price = _arenaModeConfig.OneLevelPaymentTicket();
    // Stays subscribed while the tile is shown, so the price follows the player's energy: at a
    // price of 5, going from 4 energy to 5 turns it from not affordable to affordable. The price
    // is copied into the handler.
    _currencies.GetCurrency(CurrencyType::Energy)
        .Subscribe([this, price](std::int64_t energy) {
            View().PlayText->SetText(ScriptLocalization::play() + "\n" +
                                     Formatter::CanBuyWithCurrency(static_cast<double>(price.Amount),
                                                                   CurrencyType::Energy, energy >= price.Amount, true));
        })
        .AddTo(_transientDisposer);
    view.HeroesButton->OnButtonClicked()
        .Subscribe([this] { _heroQuickSwapPanelTrigger.OpenForAll(); })
        .AddTo(_transientDisposer);
    // Stage, chapter and modifiers are captured by value. The run that starts is the one the panel
    // described, even if the events configuration is replaced while the panel is open.
    view.PlayButton->OnButtonClicked()
        .Subscribe([this, stage = tile.LevelId, chapter = row->ChapterData, modifiers] {
            _levelStarterModel.TryPlayArena(stage, chapter, modifiers);
        })
        .AddTo(_transientDisposer);
    // Find gives a pointer to the stored badge, or null when the event hub has none for the arena.
    // The group must then be hidden by hand, since nothing else would undo what an earlier tile
    // showed.
    if (IFeatureNotificationModel* const* badge =
            _eventHubNotificationModel.FeaturesNotification().Find(GameMode::Arena)) {
        (*badge)
            ->ShowNotification()
            .Subscribe([this](bool shown) { View().NotificationGroup->SetActive(shown); })
            .AddTo(_transientDisposer);
    } else {
        view.NotificationGroup->SetActive(false);
    }
    view.CanEnterRoot->SetActive(tile.CanSelect);
    // Last, so that the panel appears with this tile's contents and not with the previous tile's.
    Open();
}

} // namespace brackwold
