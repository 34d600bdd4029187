/*
 * Describes the selected chapter: its title, waves, rewards and enemies. OnBeforeOpen reads it all
 * anew from the chapter selection, so a change of selection shows at the next opening. Reward
 * tiles are destroyed and built again each time, while enemy tiles come from a pool and are tied
 * to OpenDisposer. Unlocks and one-time rewards share one row, and the repeated rewards have their
 * own.
 */
#include "game/meta/chapters/panels/chapter_rewards_panel.h"

#include "base/text/decoration.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "game/economy/currency_type_extensions.h"
#include "game/economy/item_catalog.h"
#include "game/enemies/enemy_collection_config.h"
#include "game/localisation/script_localization.h"
#include "game/meta/chapters/area_config.h"
#include "game/meta/chapters/chapter_data.h"
#include "game/meta/collection/enemy_appearance_config.h"
#include "game/meta/main_screen/chapter_card/i_main_screen_chapter_model.h"
#include "game/meta/main_screen/i_main_screen_buttons.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/level/level_config.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/formatter.h"

namespace brackwold {

void ChapterRewardsPanelPresenter::Initialize() {
    _buttons.Add<ChapterInfoOverviewPanelView>(MainScreenButtonId::ChapterRewards);
}

void ChapterRewardsPanelPresenter::OnBeforeOpen() {
    ChapterInfoOverviewPanelView& view = View();
    const GameMode mode = _selection.SelectedChapter().Value().Mode;
    const int chapter = _selection.SelectedChapter().Value().Chapter;
    const ChapterData& data = _selection.GetSelectedChapterData();
    const IChapterProgressPersistence& progress = _selection.GetSelectedChapterProgress();
    // Only the chapter that the player currently stands at shows a top wave and, in Normal, its
    // unlocks. Chapters before or after it show neither.
    const bool isNextToBeat = chapter == progress.CurrentChapter().Value();

    // The title counts within the area, so chapter 14 in an area that starts at 11 is shown as 4.
    const std::string title = fmt::format("{0} - {1} {2}", _areas.GetAreaData(chapter).Name(),
                                          ScriptLocalization::chapter(), _areas.GetChapterNumberInArea(chapter));
    view.ChapterText->SetText(Colorize(title, Colors::BattlePassYellow));
    view.Waves->Setup(*data.LevelConfig);
    view.TopWaveText->SetActive(isNextToBeat);
    view.TopWaveText->SetText(
        Formatter::TopWave(progress.HighestWaveNumberCompleted(), data.LevelConfig->LevelWaveCount()));

    view.OneTimeGroup->SetActive(!progress.IsOneTimeRewardCollectedInChapter(chapter));
    // Must come before ShowUnlocks, which adds to this same row: cleared later, the unlocks would
    // be lost, and without clearing, tiles would pile up with each opening.
    view.OneTimeRewards->DestroyChildren();
    if (mode == GameMode::Normal && isNextToBeat)
        ShowUnlocks(chapter);
    // Amounts of the same item are added up before the check, so entries of 50 and 30 make one
    // tile of 80, and a sum of 0 makes none.
    for (const ItemDto& reward : SumById(data.OneTimeRewards)) {
        if (reward.Amount > 0)
            AddTile(view.OneTimeRewards).ShowItem(_catalog.GetItem(reward.Id), reward.Amount);
    }
    ShowRepeatedRewards();

    const EnemiesInChapter cast = _appearances.GetEnemiesInChapter(chapter, mode);
    for (const EnemyNormalType type : cast.Enemies) {
        const CollectionEnemyData& enemy = _enemies.Enemy(type);
        ShowEnemy(enemy.PreviewSpriteReference, enemy.Name(), enemy.IsElite ? "ui/tile_orange" : "ui/tile_purple");
    }
    for (const EnemyBossType type : cast.Bosses)
        ShowEnemy(_enemies.Boss(type).PreviewSpriteReference, _enemies.Boss(type).Name(), "ui/tile_red");
}

void ChapterRewardsPanelPresenter::ShowUnlocks(int chapter) {
    // A chapter without an entry unlocks nothing, and the row then holds only its items.
    const PowerUpsChapterUnlock* unlocks = _powerUps.PowerUpsUnlockPerChapter.Find(chapter);
    if (!unlocks)
        return;
    for (const PowerUpsUnlockMapping& unlock : unlocks->UnlockMappings) {
        // The cast gives both branches of the conditional a common base type. Whatever is not a
        // tome is looked up as a weapon.
        const PowerUpData& powerUp = unlock.ItemType == PowerUpType::Tome
                                         ? static_cast<const PowerUpData&>(_powerUps.GetTomeConfig(unlock.TomeId))
                                         : _powerUps.GetWeaponConfig(unlock.WeaponId);
        RewardItemView& tile = AddTile(View().OneTimeRewards);
        tile.SetIcon(powerUp.Icon);
        tile.SetTitle(ScriptLocalization::unlock());
        tile.SetTooltip(powerUp.Name());
    }
}

void ChapterRewardsPanelPresenter::ShowRepeatedRewards() {
    Node* tiles = View().RepeatedRewards;
    tiles->DestroyChildren();
    const ChapterData& data = _selection.GetSelectedChapterData();
    for (const ItemDto& reward : data.RewardsPerWave) {
        // Shows what a full run pays, not a single wave: 5 a wave over 10 waves reads as 50. The
        // bonus wave is left out of the count. Entries are not merged here, so an item listed
        // twice gets two tiles.
        if (const std::int64_t total = reward.Amount * data.LevelConfig->LevelWaveCountWithOutBonus(); total > 0)
            AddTile(tiles).ShowItem(_catalog.GetItem(reward.Id), total);
    }
    if (!data.IsHard)
        return;
    // These keys are not read from RewardsPerWave. Their tiles are fixed and promise up to one of
    // each, where the tiles above show a computed total.
    for (const CurrencyType key : {CurrencyType::ChestKeySilver, CurrencyType::ChestKeyGolden}) {
        RewardItemView& tile = AddTile(tiles);
        tile.SetIcon(_catalog.GetCurrencyConfig(key).Icon);
        tile.SetTitle(Formatter::UpToDescription("1"));
        tile.SetTooltip(Formatter::UpToDescription("1 " + ToCurrencyName(key)));
    }
}

void ChapterRewardsPanelPresenter::ShowEnemy(const SpriteRef& preview, const std::string& name,
                                             const SpriteRef& frame) {
    ChapterOverviewEnemyView& view = _enemyViews.Spawn(OpenDisposer(), View().Enemies);
    view.Frame->SetSprite(frame);
    view.Preview->SetSprite(preview);
    view.EnemyName->SetText(name);
    // The name stays hidden until the tile is clicked. It is hidden again on each spawn, since a
    // pooled tile may have been used before.
    view.EnemyName->SetVisible(false);
    // The handler hangs on the same disposer as the spawned tile, so a tile that returns to the
    // pool doesn't carry old handlers into its next use.
    view.OnButtonClicked().Subscribe([&view] { view.EnemyName->Trigger(); }).AddTo(OpenDisposer());
}

// Makes a new tile on each call and clears nothing, so the caller has to empty the row first.
RewardItemView& ChapterRewardsPanelPresenter::AddTile(Node* parent) {
    return parent->Instantiate("meta/chapters/reward_tile").Require<RewardItemView>();
}

} // namespace brackwold
