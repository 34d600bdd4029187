/*
 * Animates the win panel on its presenter's orders: title, medal, counters and reward tiles.
 * ShowRewards has TileLayout::Fit work out the places, then lets the tiles grow at the chest's
 * mouth and fly there one after another. ClearRewards takes them away before the next chest. The
 * running sequences are kept in members so that they can be killed or, by FastForwardAnimation,
 * brought to their end.
 */
#include "game/run/results/chapter_complete_panel_view.h"

#include "engine/canvas/image.h"
#include "engine/scene/node_tweens.h"
#include "engine/text/label.h"
#include "game/app/audio/i_audio_service.h"
#include "game/meta/rewards/animation_config.h"
#include "game/meta/rewards/tiles/reward_item_view.h"
#include "game/run/game_mode_rules.h"
#include "game/ui/format/number_formatter.h"

namespace brackwold {

namespace {

constexpr float CellSize = 226;
constexpr int FewestColumns = 4;
constexpr float ShrinkSeconds = 0.25f;
constexpr float TileGrowSeconds = 0.2f;
constexpr float PitchStep = 0.05f;
constexpr float MedalSeconds = 0.6f;

SpriteRef IconOf(GameMode mode) {
    switch (mode) {
    case GameMode::Dungeon: return "items/dungeon";
    case GameMode::GuildMission: return "items/guild_chapter";
    case GameMode::Adventure: return "items/adventure_ticket";
    case GameMode::BossEvent: return "items/skull";
    default: return IsCampaign(mode) ? "items/check" : "icons/battle";
    }
}

// Kills the node's earlier tweens first, so that a tile or medal still growing doesn't work
// against the shrinking.
Tween Shrink(Node& node) {
    KillTweens(node);
    return TweenScale(node, 0, ShrinkSeconds).SetEase(Ease::InQuad).SetUnscaled();
}

} // namespace

TileLayout TileLayout::Fit(int count, Vec2 area, float cellSize) {
    TileLayout layout;
    if (count < 1)
        return layout;
    const auto rowsFor = [count](int columns) { return (count + columns - 1) / columns; };
    const auto cellFor = [&](int columns) { return std::min(cellSize, area.X / columns); };
    // Takes the fewest columns, from 4 up, whose rows fit the height; the area must have a height
    // above 0. For 10 tiles of 226 in 904 by 500, 4 columns need 3 rows, 678 high, which is too
    // much. With 5 columns the cells shrink to 180.8, and 2 rows take 361.6.
    int columns = FewestColumns;
    while (rowsFor(columns) * cellFor(columns) > area.Y)
        ++columns;

    const float cell = cellFor(columns);
    const int rows = rowsFor(columns);
    // Evens out the rows: 8 tiles that fit in 6 columns and 2 rows stand as 4 and 4, not 6 and 2.
    const int perRow = (count + rows - 1) / rows;
    layout.Scale = cell / cellSize;
    for (int index = 0; index < count; ++index) {
        const int row = index / perRow;
        const int inRow = std::min(perRow, count - row * perRow);
        // Offsets from the centre, the first row having the highest Y and a shorter last row
        // centred too: 5 tiles in rows of 3 and 2 put the last two at -0.5 and 0.5 cells.
        layout.Places.push_back(Vec2{index % perRow - (inRow - 1) / 2.0f, (rows - 1) / 2.0f - row} * cell);
    }
    return layout;
}

void ChapterCompletePanelView::SetTitle(const std::string& text, bool animate) {
    // Brings a change still running to its end, so that the ribbon isn't left half shrunk.
    _titleAnimation.Complete();
    if (!animate) {
        _title->SetText(text);
        return;
    }
    // The banner goes with its title: alone it would stand empty while the chest opens.
    _titleAnimation = Tween::Sequence(*this)
                          .Append(TweenScale(*_ribbon, 0, ShrinkSeconds))
                          .AppendInterval(_animationConfig.ChestItemsOpenDuration)
                          .AppendCallback([this, text] { _title->SetText(text); })
                          .Append(TweenScale(*_ribbon, 1, ShrinkSeconds))
                          .SetUnscaled();
}

void ChapterCompletePanelView::ShowMedal(GameMode mode, std::optional<int> chapterNumber) {
    _medal->SetActive(mode != GameMode::BossEvent);
    BossEventGroup->SetActive(mode == GameMode::BossEvent);
    _chapterNumberText->SetText(chapterNumber ? Formatter::Amount(*chapterNumber) : "");
    // The icon fills the medal when there is no chapter number.
    _modeIcon->SetActive(!chapterNumber);
    _modeIcon->SetSprite(IconOf(mode));
    TweenScale(*_medal, 1, MedalSeconds).From(0).SetEase(Ease::OutBack).SetUnscaled();
}

void ChapterCompletePanelView::SetRemainingChests(int count) {
    _remainingChestsRoot->SetActive(count > 0);
    _remainingChestsText->SetText(Formatter::Amount(count));
}

void ChapterCompletePanelView::ShowKillCount(GameMode mode, const std::string& title, const std::string& value) {
    _killCountGrp->SetActive(true);
    _killCountIcon->SetSprite(SpriteRef(mode == GameMode::GuildMission ? "items/watch" : "items/skull"));
    _killCountText->SetText(title + ": " + value);
}

void ChapterCompletePanelView::ClearRewards() {
    // Emptying the list as well means that FastForwardAnimation later deals with the next chest's
    // flights alone.
    for (const Tween& flight : std::exchange(_rewardItemSequences, {}))
        flight.Kill();
    Shrink(*_medal).OnComplete([this] { _medal->SetActive(false); });
    for (Node* tile : _rewardsRoot->GetNode().Children())
        Shrink(*tile).OnComplete([tile] { tile->Destroy(); });
}

void ChapterCompletePanelView::ShowRewards(const std::vector<LootTile>& tiles) {
    const TileLayout layout = TileLayout::Fit(static_cast<int>(tiles.size()), _rewardsRoot->Size(), CellSize);
    // The way from the root to the chest's mouth, in the root's own units: a distance of 10 at a
    // world scale of 0.5 becomes 20. X stands for both axes, so the scale has to be uniform.
    const Vec2 mouth = (Chest->Mouth() - _rewardsRoot->Position()) / _rewardsRoot->GetNode().WorldScale().X;
    const Ease ease = _animationConfig.ChestItemsOpenEase;
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        Node& node = _rewardsRoot->GetNode().Instantiate(_rewardItemTemplate);
        auto& tile = node.Require<RewardItemView>();
        tile.SetIcon(tiles[index].Icon);
        tile.SetTitle(tiles[index].Title);
        tile.SetTooltip(tiles[index].Tooltip);
        auto& widget = node.Require<Widget>();
        widget.SetOffset(mouth);
        node.SetLocalScale(0);
        // A tile waits its index times the delay, and its sound is 0.05 higher than the one
        // before: the third plays at a pitch of 1.1.
        _rewardItemSequences.push_back(
            Tween::Sequence(node)
                .AppendInterval(_animationConfig.ChestItemsIncrementDelay * index)
                .Append(TweenScale(node, layout.Scale, TileGrowSeconds).SetEase(ease))
                .AppendCallback(
                    [this, index] { _audio.PlaySfx(SfxClipType::ChestItemAppear, 0, 1 + PitchStep * index); })
                .Append(
                    TweenOffset(widget, layout.Places[index], _animationConfig.ChestItemsOpenDuration).SetEase(ease))
                .SetUnscaled());
    }
}

void ChapterCompletePanelView::FastForwardAnimation() {
    // Comes before the loop: if this raises OnOpened at once, the presenter adds the tiles now,
    // and their flights are completed below too.
    Chest->FinishOpening();
    _titleAnimation.Complete();
    for (const Tween& flight : _rewardItemSequences)
        flight.Complete();
}

} // namespace brackwold
