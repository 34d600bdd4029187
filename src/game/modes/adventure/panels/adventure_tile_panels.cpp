/*
 * Fills and opens the adventure's panels for a stage, a chest and a hero to free, and its info
 * panel. The first three listen to the same stream of opened tiles and each picks its own type.
 * The chest and hero panels remember the tile at opening, because their claim buttons are wired
 * once and later report progress for that tile. The info panel is not tied to a tile and follows
 * the state of the adventure instead.
 */
#include "game/modes/adventure/panels/adventure_tile_panels.h"

#include "base/format/format_text.h"
#include "base/text/decoration.h"
#include "engine/scene/node.h"
#include "engine/scene/template_ref.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/economy/transaction_data.h"
#include "game/localisation/script_localization.h"
#include "game/meta/heroes/hero_panel_triggers.h"
#include "game/meta/rewards/i_chest_reward_trigger.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/adventure/panels/adventure_reward_entry_view.h"
#include "game/modes/adventure/shrine/i_adventure_shrine_model.h"
#include "game/online/event_hub/i_event_hub_notification_model.h"
#include "game/powerups/effects_config.h"
#include "game/run/level/i_level_starter_model.h"
#include "game/run/modifiers/modifier_formatter.h"
#include "game/run/modifiers/modifiers_preset_config.h"
#include "game/run/player/heroes/hero_unlockable_effect_data.h"
#include "game/run/player/heroes/i_hero_core_skill_model.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/formatter.h"
#include "game/ui/format/item_formatter.h"

namespace brackwold {

namespace {

// The tap handler refers to the new tile, so the disposer must drop it no later than the tile is
// destroyed.
AdventureRewardEntryView& AddRewardTile(Node* parent, IDisposer& disposer) {
    auto& entry = parent->Instantiate("modes/adventure/reward_tile").Require<AdventureRewardEntryView>();
    entry.Button->OnButtonClicked().Subscribe([&entry] { entry.Tooltip->Trigger(); }).AddTo(disposer);
    return entry;
}

} // namespace

void AdventureStageEnterPanelPresenter::Initialize() {
    _trigger.OnTileOpened()
        .Filter([](const AdventureOpenedTile& tile) { return tile.Type == AdventureTileType::Level; })
        .Subscribe([this](const AdventureOpenedTile& tile) { OpenForTile(tile); })
        .AddTo(Lifetime());
}

void AdventureStageEnterPanelPresenter::OpenForTile(const AdventureOpenedTile& opened) {
    // Comes before anything is subscribed: the buttons are the same objects at each opening, and
    // an old play handler would start the earlier stage as well.
    _tileDisposer.Clear();
    const AdventureTileSettings* tile = _model.TryGetTile(opened.Id);
    // Settings are looked up by id and may be missing, so both their presence and their type are
    // checked before use.
    if (!tile || tile->TileType != AdventureTileType::Level)
        return;
    AdventureStageEnterPanelView& view = View();
    const std::string adventureId = _model.AdventureId();
    const SerializedModifierSettings& modifiers = _presets.GetModifier(tile->ModifiersPresetId);
    // Taken once per opening; the list shown and the list handed over at play are the same.
    const std::vector<StatModifierSettings> blessings = _shrines.GetAllActiveModifiers();

    // A copy, so adding the blessings does not alter the shared preset. The preset itself goes to
    // the level starter without them.
    SerializedModifierSettings shown = modifiers;
    shown.StatModifiers.insert(shown.StatModifiers.end(), blessings.begin(), blessings.end());
    const bool hasModifiers =
        !shown.StatModifiers.empty() || !shown.DynamicHazardModifiers.empty() || !shown.CustomModifiers.empty();
    // The two texts inside are written only when there is something to show; otherwise the section
    // is off and old texts do not matter.
    view.ModifiersRoot->SetActive(hasModifiers);
    if (hasModifiers) {
        const ModifierFormatter::ModifierTexts texts = ModifierFormatter::GetModifiersText(_effects, shown);
        view.Blessings->SetText(texts.Blessings);
        view.Blessings->GetNode().SetActive(!texts.Blessings.empty());
        view.Curses->SetText(texts.Curses);
        view.Curses->GetNode().SetActive(!texts.Curses.empty());
    }
    view.Goal->SetText(FormatText(
        ScriptLocalization::survive_for_x(),
        Colorize(Formatter::ShortTime(tile->ChapterData.TotalDuration()), Color{1, 235.0f / 255, 4.0f / 255, 1})));

    view.Rewards->DestroyChildren();
    // Shown amounts are those the calculator returns, not the raw ones in the settings.
    const ItemList rewards = _rewards.ReplaceDTOs(tile->ChapterData.OneTimeRewards, ScalableMethod::GameRewards, true);
    view.RewardGroup->SetActive(!rewards.empty());
    if (!rewards.empty()) {
        // The check above makes front() valid; further rewards in the list get no tile.
        const ItemDto& reward = rewards.front();
        const ItemData& item = _catalog.GetItem(reward.Id);
        AdventureRewardEntryView& entry = AddRewardTile(view.Rewards, OpenDisposer());
        // The bonus stands beside the base amount: 100 with a pass reads as 100 and a coloured
        // +100, not as 200.
        std::string text = Formatter::FormattedNumber(static_cast<double>(reward.Amount));
        // A pass doubles a stage's rewards.
        if (_persistence.IsAnyAdventurePassActive())
            text += " +" + Colorize(Formatter::FormattedNumber(static_cast<double>(reward.Amount)),
                                    Colors::AdventurePassActiveText);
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
    // Tickets, gems and the pass each change the button's text, so a change in one of them
    // rebuilds it; the combined value itself carries nothing.
    CombineLatest([](std::int64_t, std::int64_t, AdventurePassType) { return Unit{}; },
                  _currencies.GetCurrency(CurrencyType::AdventureTicket), _currencies.GetCurrency(CurrencyType::Gems),
                  _persistence.AdventurePassState())
        .Subscribe([this] { View().PlayText->SetText(PlayButtonText()); })
        .AddTo(_tileDisposer);
    view.HeroesButton->OnButtonClicked().Subscribe([this] { _quickSwap.OpenForAll(); }).AddTo(_tileDisposer);
    // Holds copies of the tile, the preset and the blessings, since the click comes long after the
    // local pointer and references are gone.
    view.PlayButton->OnButtonClicked()
        .Subscribe([this, adventureId, id = opened.Id, settings = *tile, modifiers, blessings] {
            _levelStarter.TryPlayAdventure({adventureId, id, 0, settings, blessings}, modifiers);
        })
        .AddTo(_tileDisposer);
    view.CanEnterRoot->SetActive(opened.CanSelect);
    // The adventure's badge of the event hub: something waits to be done in it.
    view.NotificationGroup->SetActive(false);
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

// Diamond is checked first, so neither tickets nor gems matter with that pass and the button
// carries no second line.
std::string AdventureStageEnterPanelPresenter::PlayButtonText() const {
    if (_persistence.AdventurePassState().Value() == AdventurePassType::Diamond)
        return ScriptLocalization::play();
    const std::int64_t tickets = _currencies.GetCurrency(CurrencyType::AdventureTicket).Value();
    std::string price;
    // Gems are the price only at zero tickets; from one ticket on the button shows the ticket
    // price.
    if (tickets < 1) {
        const int gems = _config.GetPlayGemsCost(_persistence.TicketsBoughtWithGems().Value());
        price = Formatter::Currency(gems, CurrencyType::Gems, false, true);
        // Having exactly the cost is enough: with a cost of 30, 30 gems keep the usual colour and
        // 29 turn it red.
        if (_currencies.GetCurrency(CurrencyType::Gems).Value() < gems)
            price = Colorize(price, Colors::RedNoMoney);
    } else {
        price = Formatter::Currency(static_cast<double>(_config.OneLevelPaymentTicket.Amount),
                                    CurrencyType::AdventureTicket, false, true);
    }
    return ScriptLocalization::play() + "\n" + price;
}

void AdventureChestPanelPresenter::Initialize() {
    _trigger.OnTileOpened()
        .Filter([](const AdventureOpenedTile& tile) { return tile.Type == AdventureTileType::Chest; })
        .Subscribe([this](const AdventureOpenedTile& tile) { OpenForTile(tile); })
        .AddTo(Lifetime());
}

void AdventureChestPanelPresenter::InitializeView() {
    // Wired once for the life of the presenter. Claim reads the tile and payout stored by the
    // latest opening, so the handler needs no renewal.
    View().ClaimButton->OnButtonClicked().Subscribe([this] { Claim(); }).AddTo(Lifetime());
}

void AdventureChestPanelPresenter::OpenForTile(const AdventureOpenedTile& opened) {
    // Sets the button for this opening, which also brings it back after Claim has hidden it. A
    // chest that cannot be selected shows its contents without the button.
    View().ClaimButton->SetVisible(opened.CanSelect);
    const AdventureTileSettings* tile = _model.TryGetTile(opened.Id);
    if (!tile || tile->TileType != AdventureTileType::Chest)
        return;
    // Kept for Claim. The list stored here is both shown and paid out, so the player gets the
    // payout the panel was built from.
    _tile = opened.Id;
    _payout = _rewards.ReplaceDTOs(tile->ChestPayout, ScalableMethod::GameRewards, true);
    View().Rewards->DestroyChildren();
    // Unlike the stage panel, which shows the first reward only, each item of the payout gets its
    // own tile.
    for (const ItemDto& item : _payout) {
        const ItemData& data = _catalog.GetItem(item.Id);
        AddRewardTile(View().Rewards, OpenDisposer())
            .Setup(data.Icon, std::to_string(item.Amount),
                   Formatter::GetItemDtoNameAndDescription(data, item.Amount).Name);
    }
    Open();
}

void AdventureChestPanelPresenter::Claim() {
    Close();
    // Hidden before the payout, so a further tap while the panel is closing finds no button to
    // claim with again.
    View().ClaimButton->SetVisible(false);
    // The transaction's result, not the stored payout, goes to the reward display, which thus
    // shows what was granted.
    const ItemList granted = _transactions.Process(TransactionData::AdventureChest(_payout), true, true, true);
    _chestRewards.DisplayAdventureChestRewards(granted);
    // Marks the remembered tile as passed, with its stage number and the running adventure, after
    // the payout has been processed.
    _persistence.UpdateProgress(_tile, _model.GetStageNumberForTileRow(_tile), _model.AdventureId(), false);
}

void AdventureHeroPanelPresenter::Initialize() {
    _trigger.OnTileOpened()
        .Filter([](const AdventureOpenedTile& tile) { return tile.Type == AdventureTileType::HeroUnlock; })
        .Subscribe([this](const AdventureOpenedTile& tile) { OpenForTile(tile); })
        .AddTo(Lifetime());
}

// Null when no adventure runs or its hero is not among the known ones. Find returns a pointer to
// the stored pointer, so the inner one is read only after the outer is checked.
IHeroModel* AdventureHeroPanelPresenter::CurrentHero() const {
    const AdventureSettings* adventure = _model.CurrentAdventure();
    IHeroModel* const* hero = adventure ? _heroes.Heroes().Find(adventure->Hero()) : nullptr;
    return hero ? *hero : nullptr;
}

void AdventureHeroPanelPresenter::InitializeView() {
    AdventureHeroPanelView& view = View();
    view.HeroDetailsButton->OnButtonClicked()
        .Subscribe([this] {
            // Looked up at the click, not captured when wiring, since these handlers outlive one
            // adventure. With no hero the tap does nothing and the panel stays open.
            if (IHeroModel* hero = CurrentHero()) {
                Close();
                _heroPanel.ShowHero(*hero, true, false);
            }
        })
        .AddTo(Lifetime());
    view.ClaimHeroButton->OnButtonClicked().Subscribe([this] { Claim(); }).AddTo(Lifetime());
}

void AdventureHeroPanelPresenter::OpenForTile(const AdventureOpenedTile& opened) {
    // The hero is read at each opening: the adventure, and with it the hero, may have changed since the last.
    IHeroModel* hero = CurrentHero();
    // Without a hero there is nothing to show, so the panel stays closed and the remembered tile
    // is left as it was.
    if (!hero)
        return;
    _selectedTile = opened.Id;
    // Claim checks this again, so a tile that was not yet reached cannot be claimed even if the
    // handler runs.
    _tileReached = opened.CanSelect;
    SetupHeroDetails(*hero);
    AdventureHeroPanelView& view = View();
    // Saved outranks the rest: the text then says claimed even if the tile is not reached. After
    // that comes the stage still to reach, and last continue for an owned hero or claim for a new
    // one.
    const bool saved = _persistence.IsHeroSaved();
    // An owned hero is not freed again, but the way on must not end at its tile: the player moves on.
    if (saved)
        view.ClaimText->SetText(ScriptLocalization::already_claimed());
    else if (!_tileReached)
        view.ClaimText->SetText(
            FormatText(ScriptLocalization::adventure_reach_stage(), _model.GetStageNumberForTileRow(opened.Id)));
    else
        view.ClaimText->SetText(hero->IsUnlocked().Value() ? ScriptLocalization::continue_()
                                                           : ScriptLocalization::claim());
    // An owned hero that is not yet saved here leaves the button active: it reads continue, and
    // Claim moves the player on without unlocking again.
    view.ClaimHeroButton->SetInteractable(_tileReached && !saved);
    Open();
}

void AdventureHeroPanelPresenter::SetupHeroDetails(IHeroModel& hero) {
    AdventureHeroPanelView& view = View();
    view.HeroCageImage->SetSprite(hero.Data().HeroPortrait);
    view.HeroNameText->SetText(hero.Data().Name());
    view.DescriptionText->SetText(hero.Data().DescriptionWithoutDifficulty());
    // Skills are rebuilt at each opening, as the next hero may have others or a different number
    // of them.
    view.HeroAbilityIconViews->DestroyChildren();
    for (const IHeroCoreSkillModel* skill : hero.CoreSkills()) {
        const HeroUnlockableEffectData& effect = skill->EffectData();
        auto& icon =
            view.HeroAbilityIconViews->Instantiate("modes/adventure/hero_skill").Require<AdventureHeroSkillView>();
        // The frame alone sets an ultimate skill apart: yellow for it, blue for the others.
        icon.Frame->SetSprite(SpriteRef(effect.IsUltimate() ? "ui/tile_yellow" : "ui/tile_blue"));
        icon.Icon->SetSprite(effect.EffectIcon);
        icon.Level->SetText(std::to_string(skill->UnlockLevel()));
    }
}

// Frees the hero if needed, then records the progress and the saved mark. Both records are made
// for an owned hero too, or the player would stay at this tile.
void AdventureHeroPanelPresenter::Claim() {
    Close();
    // Turned off at once so a second tap during the close does not claim again; the next opening
    // decides on it anew.
    View().ClaimHeroButton->SetInteractable(false);
    IHeroModel* hero = CurrentHero();
    // The adventure may have ended since the opening. Without a hero, nothing is unlocked and no
    // progress is written.
    if (!hero || !_tileReached)
        return;
    // Guards the unlock alone, so a hero owned from elsewhere is not unlocked twice while the
    // steps below still run.
    if (!hero->IsUnlocked().Value())
        hero->Unlock();
    _persistence.UpdateProgress(_selectedTile, _model.GetStageNumberForTileRow(_selectedTile), _model.AdventureId(),
                                false);
    _persistence.SetHeroSaved();
}

void AdventureInfoPanelPresenter::InitializeView() {
    View().PlayButton->OnButtonClicked().Subscribe([this] { Close(); }).AddTo(Lifetime());
    // An adventure that ends while the panel is open gives way to the next one, or to none: the panel follows.
    _model.State()
        .Skip(1)
        .Subscribe([this](AdventureStateType) {
            // The first state is skipped and a closed panel is ignored, because OnBeforeOpen calls
            // ShowHero for each opening anyway.
            if (IsOpen())
                ShowHero();
        })
        .AddTo(Lifetime());
}

void AdventureInfoPanelPresenter::OnBeforeOpen() {
    // The button says let's go until the info counts as seen, and ok from then on; the action is
    // the same, closing the panel.
    View().ButtonText->SetText(_persistence.HasSeenAdventureInfo() ? ScriptLocalization::ok()
                                                                   : ScriptLocalization::lets_go());
    ShowHero();
}

void AdventureInfoPanelPresenter::ShowHero() {
    AdventureInfoPanelView& view = View();
    const AdventureSettings* adventure = _model.CurrentAdventure();
    IHeroModel* const* hero = adventure ? _heroes.Heroes().Find(adventure->Hero()) : nullptr;
    // Set in both directions, so a portrait hidden while no adventure ran returns with the next
    // hero.
    view.HeroImage->GetNode().SetActive(hero != nullptr);
    if (!hero) {
        // Cleared as well, or the panel would go on naming the hero of the adventure that ended.
        view.Description->SetText({});
        return;
    }
    view.HeroImage->SetSprite((*hero)->Data().HeroPortrait);
    view.Description->SetText(FormatText(ScriptLocalization::adventure_info_description(),
                                         Colorize((*hero)->Data().Name(), Colors::PowerUpHighlightColor)));
}

} // namespace brackwold
