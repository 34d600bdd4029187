#pragma once

#include "engine/scene/template_ref.h"
#include "game/meta/rewards/chests/i_chest_animation.h"
#include "game/run/game_mode.h"
#include "game/run/results/loot_tiles.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class DoubleRewardsView;
class IAudioService;
class Image;
class Label;
struct AnimationConfig;

/// The result of a boss-event fight, which has no chest.
class ChapterCompleteBossEventView final : public Component {
public:
    Label* TimeText = nullptr;
    Label* DamageTitleText = nullptr;
    Label* DamageText = nullptr;
    Label* BossLevelText = nullptr;
    Node* HighScoreGroup = nullptr;
    /// Takes the place of the new best when the event ended during the fight, whose score then counts nowhere.
    Node* EventFinishedGroup = nullptr;

    COMPONENT(ChapterCompleteBossEventView, TimeText, DamageTitleText, DamageText, BossLevelText, HighScoreGroup,
              EventFinishedGroup);
};

/// Where tiles come to rest: centred rows that shrink together until they fit.
struct TileLayout {
    float Scale = 1;
    /// From the middle of the area.
    std::vector<Vec2> Places;

    static TileLayout Fit(int count, Vec2 area, float cellSize);
};

/// A medal over a chest. The medal gives way to the tiles that fly out of the chest.
class ChapterCompletePanelView final : public PanelView {
public:
    IChestAnimation* Chest = nullptr;
    /// The whole screen behind the other buttons.
    ReactiveButton* OpenChestButton = nullptr;
    ReactiveButton* InfoButton = nullptr;
    ReactiveButton* AdventurePassButton = nullptr;
    DoubleRewardsView* Offers = nullptr;
    ChapterCompleteBossEventView* BossEventGroup = nullptr;
    Label* TapToContinueTxt = nullptr;
    Node* TutorialBubble = nullptr;

    /// The new text of an animated change comes with the tiles.
    void SetTitle(const std::string& text, bool animate);
    /// A chapter shows its number, and anything else the icon of its mode.
    void ShowMedal(GameMode mode, std::optional<int> chapterNumber);
    /// None hides the counter.
    void SetRemainingChests(int count);
    void ShowKillCount(GameMode mode, const std::string& title, const std::string& value);

    /// Takes away the medal and the tiles.
    void ClearRewards();
    void ShowRewards(const std::vector<LootTile>& tiles);
    void FastForwardAnimation();

private:
    const AnimationConfig& _animationConfig = Inject();
    IAudioService& _audio = Inject();
    Label* _title = nullptr;
    /// The banner that holds the title, which goes and comes back with it.
    Node* _ribbon = nullptr;
    Node* _medal = nullptr;
    Label* _chapterNumberText = nullptr;
    Image* _modeIcon = nullptr;
    Node* _remainingChestsRoot = nullptr;
    Label* _remainingChestsText = nullptr;
    Node* _killCountGrp = nullptr;
    Image* _killCountIcon = nullptr;
    Label* _killCountText = nullptr;
    Widget* _rewardsRoot = nullptr;
    TemplateRef _rewardItemTemplate;
    Tween _titleAnimation;
    std::vector<Tween> _rewardItemSequences;

    COMPONENT(ChapterCompletePanelView, Chest, OpenChestButton, InfoButton, AdventurePassButton, Offers, BossEventGroup,
              TapToContinueTxt, TutorialBubble, _title, _ribbon, _medal, _chapterNumberText, _modeIcon,
              _remainingChestsRoot, _remainingChestsText, _killCountGrp, _killCountIcon, _killCountText, _rewardsRoot,
              _rewardItemTemplate);
};

} // namespace brackwold
