/*
 * Builds the armory and the bestiary, section by section, as pooled tiles under a header with a
 * filler behind them. Each section reads tuning for its entries and the model or the saved records
 * for their state, and gives its tiles small callbacks that either collect a waiting reward or ask
 * the trigger for a detail panel. Hero weapons, notifications, bounty stars, forge stars and the
 * bestiary's meters follow their sources through subscriptions bound to the presenter's lifetime;
 * the other tiles take their discovery state when they are spawned and change their look on
 * collecting.
 */
#include "game/meta/collection/panels/collection_panel_presenter.h"

#include "base/reactive/combine.h"
#include "engine/canvas/progress_bar.h"
#include "game/economy/item_catalog.h"
#include "game/enemies/enemy_collection_config.h"
#include "game/localisation/script_localization.h"
#include "game/meta/collection/collection_enemy_item_persistence.h"
#include "game/meta/collection/enemy_appearance_config.h"
#include "game/meta/collection/i_armory_item_info_panel_trigger.h"
#include "game/meta/collection/i_collection_model.h"
#include "game/meta/collection/i_collection_persistence.h"
#include "game/meta/main_screen/i_main_screen_buttons.h"
#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/meta/weapon_smith/i_weapon_smith_item_model.h"
#include "game/modes/arena/i_arena_schedule.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/pickups/breakable_item_config.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/widgets/speech_bubble.h"

namespace brackwold {

namespace {

// The flip of the hint bubbles in SetupEnemyTile also counts on four tiles per row, so the two
// have to change together.
constexpr int TilesPerRow = 4;
constexpr float HintSeconds = 4;

int AmountOfMissingSlots(int tiles) {
    return TilesPerRow - tiles % TilesPerRow;
}

/// Undiscovered, a gift while its discovery reward waits, or discovered.
template <typename Look>
void ShowDiscovery(CollectionItemView& tile, bool isDiscovered, bool isCollected, const SpriteRef& undiscovered,
                   const Look& discovered) {
    // Whether the reward was collected matters only after discovery. The type of the discovered
    // look selects the overload of SetDiscovered: a sprite for the armory, a figure for the
    // bestiary. The undiscovered look takes a sprite in both cases.
    if (!isDiscovered)
        tile.SetUndiscovered(undiscovered);
    else if (isCollected)
        tile.SetDiscovered(discovered);
    else
        tile.SetGift();
}

} // namespace

void CollectionPanelPresenter::Initialize() {
    // One badge on the main screen's button stands for both halves of the collection: it shows
    // while either the armory or the bestiary has something new.
    const Observable<bool> news =
        CombineLatest([](bool armory, bool bestiary) { return armory || bestiary; }, _model.ArmoryNotificationVisible(),
                      _model.BestiaryNotificationVisible());
    _buttons.Add<CollectionPanelView>(MainScreenButtonId::Collection, {.Notification = news});
}

// The order of the calls is the order in which the sections are added to their two parents, the
// armory's first and then the bestiary's. The speech bubbles are updated last, when all the tiles
// exist.
void CollectionPanelPresenter::InitializeView() {
    _resourceBars.Create(View().HudResources(), Lifetime());
    SetupButtons();
    SpawnHeroWeapons();
    SpawnHeroWeaponsEvolutions();
    SpawnWeapons();
    SpawnEvolutions();
    SpawnTomes();
    SpawnPickUps();
    SpawnBestiaryBosses();
    SpawnBestiary();
    View().SpeechBubble2Group().UpdateSpeechBubbles();
}

Task<> CollectionPanelPresenter::OpenAsync() {
    co_await PanelPresenter::OpenAsync();
    // While the panel is open, coin and gem rewards head for this panel's own resource bar.
    // CloseAsync takes the override back.
    _rewardTargets.OverrideTargetsToBar(View().HudResources(), {CurrencyType::Coins, CurrencyType::Gems});
    const auto allDiscovered = [](const auto& discoveries) {
        // The tables hold pointers to live properties, so this reads the state at the moment of
        // opening. An empty table counts as fully discovered.
        return std::ranges::all_of(discoveries, [](const auto& entry) { return entry.second->Value(); });
    };
    View().ComingSoon(allDiscovered(_model.IsDiscoveredByWeaponId()) && allDiscovered(_model.IsDiscoveredByTomeId()));
}

Task<> CollectionPanelPresenter::CloseAsync() {
    // The reward targets go back before the closing is awaited, so the override does not last
    // through it.
    _rewardTargets.CancelOverrides();
    co_await PanelPresenter::CloseAsync();
    // Rewards may have been collected while the panel was open. Refreshing after it has closed
    // brings the badges and the bounty progress in line with the records.
    _model.UpdateNotificationState();
}

void CollectionPanelPresenter::SetupButtons() {
    CollectionPanelView& view = View();
    // The view starts on the armory, and the two buttons then switch between the halves. Both
    // halves are already built, so switching only changes what is visible.
    view.BestiaryActive(false);
    view.BestiaryButton().OnButtonClicked().Subscribe([&view] { view.BestiaryActive(true); }).AddTo(Lifetime());
    view.ArmoryButton().OnButtonClicked().Subscribe([&view] { view.BestiaryActive(false); }).AddTo(Lifetime());
    _model.ArmoryNotificationVisible()
        .Subscribe([&view](bool visible) { view.ArmoryNotificationVisible(visible); })
        .AddTo(Lifetime());
    _model.BestiaryNotificationVisible()
        .Subscribe([&view](bool visible) { view.BestiaryNotificationVisible(visible); })
        .AddTo(Lifetime());
}

// Meters are off by default, because the armory's sections have none; SpawnBestiaryHeader turns
// them on again for its own.
ArmorySectionHeaderView& CollectionPanelPresenter::SpawnHeader(const std::string& text, Node& parent) {
    ArmorySectionHeaderView& header = _headers.Spawn(&parent);
    header.ShowProgress(false);
    header.SetText(text);
    return header;
}

// The progress comes as a function and not as a value, so that each change of BountyProgress reads
// the current numbers for this section. With 3 of 10 kinds discovered, the left meter has the
// range 0 to 10, the value 3 and the matching text.
void CollectionPanelPresenter::SpawnBestiaryHeader(const std::string& text,
                                                   std::function<const EnemyBountyProgress&()> progress) {
    ArmorySectionHeaderView& header = SpawnHeader(text, View().BestiaryContent());
    header.LeftTittleText(ScriptLocalization::collection_discovered_title());
    header.RightTittleText(ScriptLocalization::collection_bounties_title());
    header.ShowProgress(true);
    _model.BountyProgress()
        .Subscribe([&header, progress = std::move(progress)] {
            const EnemyBountyProgress& now = progress();
            header.LeftSlider().SetRange(0, static_cast<float>(now.Enemies));
            header.LeftSlider().SetValue(static_cast<float>(now.EnemiesDiscovered));
            header.LeftText(Formatter::XoutY(now.EnemiesDiscovered, now.Enemies));
            header.RightSlider().SetRange(0, static_cast<float>(now.EnemiesBounties));
            header.RightSlider().SetValue(static_cast<float>(now.EnemiesBountiesCompleted));
            header.RightText(Formatter::XoutY(now.EnemiesBountiesCompleted, now.EnemiesBounties));
        })
        .AddTo(Lifetime());
}

void CollectionPanelPresenter::AddFiller(int tiles, Node& parent) {
    View().AddComingSoonSlot(AmountOfMissingSlots(tiles), parent, _fillers);
}

CollectionItemView& CollectionPanelPresenter::SpawnTile(Node& parent) {
    return _tiles.Spawn(&parent);
}

const SpriteRef& CollectionPanelPresenter::IconOf(WeaponId weapon) const {
    return _catalog.GetPowerUp(weapon).Icon;
}

// The click handler shared by the armory's and the bestiary's tiles, except for the hero weapons.
// IsCollected is asked anew on each click: the first click on a gift collects it and reveals the
// entry, and the next one opens the details. This check also keeps Collect from being called
// twice, which would throw. With alwaysShow set, the tile never tries to collect.
void CollectionPanelPresenter::SetupShowOrClaim(CollectionItemView& tile, const TileActions& actions, bool alwaysShow) {
    tile.Button()
        .OnButtonClicked()
        .Subscribe([&tile, actions, alwaysShow] {
            if (alwaysShow || actions.IsCollected()) {
                actions.Show();
                return;
            }
            actions.Collect();
            actions.ShowCollected(tile);
        })
        .AddTo(Lifetime());
}

// Serves hero weapons and their evolutions. The state, the reward and the picture belong to id,
// while the details open for shownId, which is the base weapon when the tile is an evolution.
CollectionItemView& CollectionPanelPresenter::SetupHeroWeaponTile(WeaponId id, WeaponId shownId, Node& parent) {
    CollectionItemView& tile = SpawnTile(parent);
    tile.GetNode().SetName(fmt::format("collection_{}", id));
    const SpriteRef& icon = IconOf(id);
    IWeaponPersistence& record = _persistence.GetWeapon(id);
    const ReactiveProperty<bool>& discovered = *_model.IsDiscoveredByWeaponId().GetValue(id);
    // Nothing else here sets the tile's first look, so it comes through this subscription, as does
    // the change when the weapon is discovered later. The icon is captured by value, so the
    // handler does not depend on the reference above.
    discovered
        .Subscribe([&tile, &record, icon](bool isDiscovered) {
            ShowDiscovery(tile, isDiscovered, record.CollectedReward().Value(), icon, icon);
            tile.Stars(-1);
        })
        .AddTo(Lifetime());
    tile.Button()
        .OnButtonClicked()
        .Subscribe([this, id, shownId, &tile, &record, &discovered, icon] {
            // A reward is waiting only if the weapon is discovered and not yet collected. Both are
            // read at the click, so a tile that was undiscovered when spawned can still be claimed
            // later. In the other cases, undiscovered included, the click opens the details.
            if (!record.CollectedReward().Value() && discovered.Value()) {
                _model.Collect(id);
                tile.SetDiscovered(icon);
            } else {
                _trigger.Show(shownId);
            }
        })
        .AddTo(Lifetime());
    SetupForgeTreeStars(id, tile);
    return tile;
}

void CollectionPanelPresenter::SpawnHeroWeapons() {
    Node& content = View().ArmoryContent();
    SpawnHeader(ScriptLocalization::hero_weapons(), content);
    for (const auto& [weapon, hero] : _model.HeroWeaponsToHeroId()) {
        // Only base weapons get the featured mark looked up here; the tiles of evolutions are
        // spawned without this step.
        SetupFeaturedMark(weapon, SetupHeroWeaponTile(weapon, weapon, content));
    }
    AddFiller(static_cast<int>(_model.HeroWeaponsToHeroId().Count()), content);
}

void CollectionPanelPresenter::SpawnHeroWeaponsEvolutions() {
    Node& content = View().ArmoryContent();
    int shown = 0;
    for (const auto& [evolution, hero] : _model.HeroWeaponsEvolutionsToHeroId()) {
        const WeaponId base = _model.EvolutionToWeaponType().GetValue(evolution);
        // The base weapon's forge model decides whether an evolution is listed at all, apart from
        // whether the player has discovered it.
        if (!_forge.GetWeapon(base).IsWeaponEvolutionUnlocked())
            continue;
        // The header waits for the first evolution that passes the check. When none does, the
        // section leaves neither a header nor a filler behind.
        if (shown++ == 0)
            SpawnHeader(ScriptLocalization::hero_weapons() + " " + ScriptLocalization::evolution(), content);
        SetupHeroWeaponTile(evolution, base, content);
    }
    if (shown > 0)
        AddFiller(shown, content);
}

// Common setup for weapons, evolutions and tomes. Discovery is read once by the caller and passed
// in, and the featured mark starts switched off; SpawnWeapons sets it afterwards where it applies.
CollectionItemView& CollectionPanelPresenter::SetupItemBehaviour(bool isDiscovered, const SpriteRef& icon,
                                                                 const TileActions& actions, Node& parent) {
    CollectionItemView& tile = SpawnTile(parent);
    tile.IsFeatured(false);
    const bool isCollected = actions.IsCollected();
    ShowDiscovery(tile, isDiscovered, isCollected, icon, icon);
    // The stars of Stars stand for claimed bounty tiers, which only enemies have, so -1 hides them
    // all here.
    tile.Stars(-1);
    // Undiscovered entries have nothing to collect, and collected ones must not be collected
    // again, so both go straight to the details. Only a waiting gift takes the other path.
    SetupShowOrClaim(tile, actions, !isDiscovered || isCollected);
    return tile;
}

void CollectionPanelPresenter::SpawnWeapons() {
    Node& content = View().ArmoryContent();
    SpawnHeader(ScriptLocalization::weapons(), content);
    // Only the keys of the unlock table are used here: they define which weapons this section
    // lists and in which order.
    for (const auto& [weapon, chapter] : _powerUps.WeaponToUnlockChapter) {
        IWeaponPersistence& record = _persistence.GetWeapon(weapon);
        const SpriteRef& icon = IconOf(weapon);
        CollectionItemView& tile =
            SetupItemBehaviour(_model.IsDiscoveredByWeaponId().GetValue(weapon)->Value(), icon,
                               {.IsCollected = [&record] { return record.CollectedReward().Value(); },
                                .Show = [this, weapon] { _trigger.Show(weapon); },
                                .Collect = [this, weapon] { _model.Collect(weapon); },
                                .ShowCollected = [icon](CollectionItemView& view) { view.SetDiscovered(icon); }},
                               content);
        tile.GetNode().SetName(fmt::format("collection_{}", weapon));
        // Has to follow SetupItemBehaviour, which switches the featured mark off.
        SetupFeaturedMark(weapon, tile);
        SetupForgeTreeStars(weapon, tile);
    }
    AddFiller(static_cast<int>(_powerUps.WeaponToUnlockChapter.Count()), content);
}

void CollectionPanelPresenter::SpawnEvolutions() {
    Node& content = View().ArmoryContent();
    SpawnHeader(ScriptLocalization::evolutions(), content);
    for (const auto& [weapon, chapter] : _powerUps.WeaponToUnlockChapter) {
        // The section mirrors the one for weapons, one evolution for each base weapon. Discovery,
        // record and reward are those of the evolution, but the details open for the base weapon.
        const WeaponId evolution = _powerUps.GetWeaponConfig(weapon).Evolution;
        IWeaponPersistence& record = _persistence.GetWeapon(evolution);
        const SpriteRef& icon = IconOf(evolution);
        CollectionItemView& tile =
            SetupItemBehaviour(_model.IsDiscoveredByWeaponId().GetValue(evolution)->Value(), icon,
                               {.IsCollected = [&record] { return record.CollectedReward().Value(); },
                                .Show = [this, weapon] { _trigger.Show(weapon); },
                                .Collect = [this, evolution] { _model.Collect(evolution); },
                                .ShowCollected = [icon](CollectionItemView& view) { view.SetDiscovered(icon); }},
                               content);
        tile.GetNode().SetName(fmt::format("collection_{}", evolution));
    }
    AddFiller(static_cast<int>(_powerUps.WeaponToUnlockChapter.Count()), content);
}

void CollectionPanelPresenter::SpawnTomes() {
    Node& content = View().ArmoryContent();
    SpawnHeader(ScriptLocalization::tomes(), content);
    for (const auto& [tome, chapter] : _powerUps.TomeToUnlockChapter) {
        // The record is captured by reference in the callback below, so a click sees whether the
        // reward has been collected by then and not how it stood at spawning.
        ITomePersistence& record = _persistence.GetTome(tome);
        // Every tome's item has the one book for its icon; the tome's own picture tells them apart, as in a chest.
        const SpriteRef& icon = _powerUps.GetTomeConfig(tome).Icon;
        CollectionItemView& tile =
            SetupItemBehaviour(_model.IsDiscoveredByTomeId().GetValue(tome)->Value(), icon,
                               {.IsCollected = [&record] { return record.CollectedReward().Value(); },
                                .Show = [this, tome] { _trigger.Show(tome); },
                                .Collect = [this, tome] { _model.Collect(tome); },
                                .ShowCollected = [icon](CollectionItemView& view) { view.SetDiscovered(icon); }},
                               content);
        tile.GetNode().SetName(fmt::format("collection_{}", tome));
    }
    AddFiller(static_cast<int>(_powerUps.TomeToUnlockChapter.Count()), content);
}

void CollectionPanelPresenter::SpawnPickUps() {
    Node& content = View().ArmoryContent();
    SpawnHeader(ScriptLocalization::power_ups(), content);
    for (const auto& [type, item] : _breakables.ItemsById) {
        CollectionItemView& tile = SpawnTile(content);
        tile.GetNode().SetName(fmt::format("collection_{}", type));
        const bool isDiscovered = _persistence.GetIsDiscovered(type);
        const bool isCollected = _persistence.GetIsCollected(type);
        // Undiscovered pick-ups share the picture that the bestiary uses for unknown enemies, so
        // the tile does not give away what it hides.
        ShowDiscovery(tile, isDiscovered, isCollected, _enemies.UndiscoveredEnemy, item.PreviewSprite);
        tile.Stars(-1);
        // Other armory tiles open their details even when undiscovered. These do not: the button
        // is off, and the loop moves on without adding a click handler.
        tile.Button().SetInteractable(isDiscovered);
        if (!isDiscovered) {
            // Takes back the grey that SetUndiscovered applied, as the shared picture is meant to
            // appear in full colour and opacity.
            tile.SetMaterial(false);
            continue;
        }
        const SpriteRef icon = item.PreviewSprite;
        SetupShowOrClaim(tile,
                         {.IsCollected = [this, type] { return _persistence.GetIsCollected(type); },
                          .Show = [this, type] { _trigger.Show(type); },
                          .Collect = [this, type] { _model.Collect(type); },
                          .ShowCollected = [icon](CollectionItemView& view) { view.SetDiscovered(icon); }},
                         isCollected);
    }
    AddFiller(static_cast<int>(_breakables.ItemsById.Count()), content);
}

// Common setup for bosses, elites and regular enemies. The notification and the stars follow the
// record through subscriptions, while discovery is read once and decides what a click does: a
// discovered enemy collects or shows its details, an undiscovered one only gives a hint. The index
// is the tile's place within its section and serves the direction of that hint.
CollectionItemView& CollectionPanelPresenter::SetupEnemyTile(CollectionEnemyItemPersistence& record,
                                                             const FigureRef& figure, EnemyId enemy, int index,
                                                             const TileActions& actions, Node& parent) {
    CollectionItemView& tile = SpawnTile(parent);
    const bool isDiscovered = record.IsDiscovered();
    record.ShowNotification().Subscribe([&tile](bool visible) { tile.NotificationVisible(visible); }).AddTo(Lifetime());
    ShowDiscovery(tile, isDiscovered, record.IsRewardCollected(), _enemies.UndiscoveredEnemy, figure);
    // The number of the highest claimed tier picks the star group, so a tile without claimed
    // tiers, at 0, shows none.
    record.HighestCollectedBounty().Subscribe([&tile](int claimed) { tile.Stars(claimed); }).AddTo(Lifetime());
    if (isDiscovered) {
        SetupShowOrClaim(tile, actions, record.IsRewardCollected());
    } else {
        SpeechBubbleView& hint = tile.SpeechBubbleHint();
        hint.SetText(_appearances.GetAppearanceText(enemy));
        // The bubbles in the right half of a row are flipped: indices 0 and 1 give 0 and stay
        // normal, 2 and 3 give 1 and flip, and 4 and 5 begin the next row as normal again.
        hint.SetFlipped((index / 2) % 2 == 1);
        tile.Button().OnButtonClicked().Subscribe([&hint] { hint.Trigger(HintSeconds); }).AddTo(Lifetime());
        tile.SetMaterial(false);
    }
    // Undiscovered enemies stay clickable, unlike undiscovered pick-ups, since the click is what
    // brings up the hint.
    tile.Button().SetInteractable(true);
    return tile;
}

void CollectionPanelPresenter::SpawnBestiaryBosses() {
    Node& content = View().BestiaryContent();
    // The written return type matters. Without it the lambda would return a copy, and the
    // std::function would hand out a reference to a temporary that is already gone.
    SpawnBestiaryHeader(ScriptLocalization::collection_bosses_header(),
                        [this]() -> const EnemyBountyProgress& { return _model.BountyProgress().Value().Bosses; });
    int index = 0;
    for (const auto& [type, boss] : _enemies.BossesByType) {
        CollectionEnemyItemPersistence& record = _persistence.GetBoss(type);
        // The trigger passes on the address of what it is given, so the callback keeps a pointer
        // to the config's own entry. A copy captured in the lambda would give the detail panel an
        // address that dies with the lambda.
        const CollectionBossData* data = &boss;
        CollectionItemView& tile = SetupEnemyTile(record, boss.Figure, EnemyId::Boss(type), index++,
                                                  {.IsCollected = [&record] { return record.IsRewardCollected(); },
                                                   .Show = [this, data] { _trigger.Show(*data); },
                                                   .Collect = [this, type] { _model.Collect(type); },
                                                   .ShowCollected =
                                                       [&record, figure = boss.Figure](CollectionItemView& view) {
                                                           // The figure is revealed only if the record confirms
                                                           // the reward after Collect has run; otherwise the
                                                           // tile keeps its gift look.
                                                           if (record.IsRewardCollected())
                                                               view.SetDiscovered(figure);
                                                       }},
                                                  content);
        tile.GetNode().SetName(fmt::format("bestiary_{}", type));
    }
    // By now index has been raised once for each tile, so it is also the number of tiles in the
    // section.
    AddFiller(index, content);
}

// Splits the enemies in one pass and keeps the config's order within each group. Elites come
// first, right after the bosses. The vectors hold pointers into the config, so no entry is copied.
void CollectionPanelPresenter::SpawnBestiary() {
    std::vector<const CollectionEnemyData*> elites;
    std::vector<const CollectionEnemyData*> regulars;
    for (const auto& [type, enemy] : _enemies.EnemiesById)
        (enemy.IsElite ? elites : regulars).push_back(&enemy);
    SpawnEnemies(elites, ScriptLocalization::elite(), true);
    SpawnEnemies(regulars, ScriptLocalization::collection_enemies_header(), false);
}

void CollectionPanelPresenter::SpawnEnemies(const std::vector<const CollectionEnemyData*>& enemies,
                                            const std::string& header, bool isElite) {
    Node& content = View().BestiaryContent();
    // The flag picks this section's share of the progress, so the elites' header and the regular
    // enemies' header show separate numbers from the same property.
    SpawnBestiaryHeader(header, [this, isElite]() -> const EnemyBountyProgress& {
        return _model.BountyProgress().Value().GetEnemyBountyProgress(isElite);
    });
    int index = 0;
    for (const CollectionEnemyData* enemy : enemies) {
        // The catalogue that supplies these entries must also be known to the persistence, as
        // GetEnemy throws for a kind that it lacks.
        CollectionEnemyItemPersistence& record = _persistence.GetEnemy(enemy->Type);
        const EnemyNormalType type = enemy->Type;
        CollectionItemView& tile = SetupEnemyTile(record, enemy->Figure, EnemyId::Normal(type), index++,
                                                  {.IsCollected = [&record] { return record.IsRewardCollected(); },
                                                   .Show = [this, enemy] { _trigger.Show(*enemy); },
                                                   .Collect = [this, type] { _model.Collect(type); },
                                                   .ShowCollected =
                                                       [&record, figure = enemy->Figure](CollectionItemView& view) {
                                                           if (record.IsRewardCollected())
                                                               view.SetDiscovered(figure);
                                                       }},
                                                  content);
        tile.GetNode().SetName(fmt::format("bestiary_{}", type));
    }
    AddFiller(index, content);
}

void CollectionPanelPresenter::SetupFeaturedMark(WeaponId weapon, CollectionItemView& tile) {
    // The featured weapon is read once, when the tile is set up; there is no subscription here, so
    // the mark does not follow a later change.
    tile.IsFeatured(_arena.LatestFeaturedWeapon().Value() == weapon);
}

// Gives the number of forge stars for a weapon, or -1 when none should show: the forge is not
// enabled for it, the weapon or its forge is still locked, or no level has been bought.
int CollectionPanelPresenter::ForgeStars(WeaponId weapon) const {
    const WeaponData& data = _powerUps.GetWeaponConfig(weapon);
    if (!data.ForgeEnabled)
        return -1;
    // The forge belongs to the base weapon, so an evolution is mapped to its base first and shows
    // that weapon's levels.
    const WeaponId owner =
        data.WeaponType == WeaponType::Evolution ? _powerUps.EvolutionToBaseWeaponId.GetValue(weapon) : weapon;
    const IWeaponSmithItemModel& model = _forge.GetWeapon(owner);
    if (!model.IsWeaponUnlocked() || !model.IsWeaponForgeUnlocked())
        return -1;
    int level = 0;
    // Counts the unbroken run of bought levels from 1 upwards. With levels 1, 2 and 4 bought the
    // result is 2, because the loop stops at the missing 3. The test against MaxLevel comes first,
    // so no level beyond it is asked for.
    while (level < model.MaxLevel() && model.IsLevelBought(level + 1))
        ++level;
    return level > 0 ? level : -1;
}

// Forge stars are kept apart from the bounty stars and have their own roots on the tile. The
// levels watched are those of the owner, found in the same way as in ForgeStars, so buying one for
// the base weapon also updates a tile of its evolution.
void CollectionPanelPresenter::SetupForgeTreeStars(WeaponId weapon, CollectionItemView& tile) {
    const WeaponData& data = _powerUps.GetWeaponConfig(weapon);
    const WeaponId owner =
        data.WeaponType == WeaponType::Evolution ? _powerUps.EvolutionToBaseWeaponId.GetValue(weapon) : weapon;
    _persistence.GetWeapon(owner)
        .WeaponsmithLevels()
        .ObserveCountChanged(true)
        .Subscribe([this, weapon, &tile] { tile.WeaponForgeLevelStars(ForgeStars(weapon)); })
        .AddTo(Lifetime());
}

} // namespace brackwold
