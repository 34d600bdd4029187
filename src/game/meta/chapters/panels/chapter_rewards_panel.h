/*
 * Splits the chapter's panel into passive views and one presenter. The two views add nothing but
 * pointers to their parts, which start as null and are listed in COMPONENT. The presenter holds
 * references to configs, to the main screen's models and to a pool of enemy views, and its private
 * methods divide the content into unlocks, repeated rewards and enemies.
 */
#pragma once

#include "engine/canvas/image.h"
#include "engine/scene/i_view_pool.h"
#include "engine/text/label.h"
#include "game/meta/rewards/tiles/reward_item_view.h"
#include "game/run/level/views/i_wave_progress_bar.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/widgets/speech_bubble.h"

namespace brackwold {

// Declarations are enough here, since the presenter keeps these types by reference only.
class EnemyAppearanceConfig;
class IMainScreenButtons;
class IMainScreenChapterModel;
class ItemCatalog;
struct AreaConfig;
struct EnemyCollectionConfig;
struct PowerUpsConfig;

/// An enemy or a boss, which names itself when tapped.
class ChapterOverviewEnemyView final : public ReactiveButton {
public:
    Image* Frame = nullptr;
    Image* Preview = nullptr;
    SpeechBubbleView* EnemyName = nullptr;

    COMPONENT(ChapterOverviewEnemyView, Frame, Preview, EnemyName);
};

class ChapterInfoOverviewPanelView final : public PanelView {
public:
    Label* ChapterText = nullptr;
    Label* TopWaveText = nullptr;
    IWaveProgressBar* Waves = nullptr;
    Node* OneTimeGroup = nullptr;
    Node* OneTimeRewards = nullptr;
    Node* RepeatedRewards = nullptr;
    Node* Enemies = nullptr;

    COMPONENT(ChapterInfoOverviewPanelView, ChapterText, TopWaveText, Waves, OneTimeGroup, OneTimeRewards,
              RepeatedRewards, Enemies);
};

/// Tells what the selected chapter holds: its waves, its rewards and its enemies. It pays nothing.
class ChapterRewardsPanelPresenter final : public PanelPresenter<ChapterInfoOverviewPanelView> {
public:
    void Initialize() override;

private:
    void OnBeforeOpen() override;
    void ShowUnlocks(int chapter);
    void ShowRepeatedRewards();
    // Takes finished sprites and a name instead of an enemy's id, so the caller has to look these
    // up first, for a normal enemy and a boss alike.
    void ShowEnemy(const SpriteRef& preview, const std::string& name, const SpriteRef& frame);
    // Returns the tile by reference, so that the caller can go on to fill it.
    RewardItemView& AddTile(Node* parent);

    const AreaConfig& _areas = Inject();
    const EnemyAppearanceConfig& _appearances = Inject();
    const EnemyCollectionConfig& _enemies = Inject();
    const ItemCatalog& _catalog = Inject();
    const PowerUpsConfig& _powerUps = Inject();
    IMainScreenButtons& _buttons = Inject();
    IMainScreenChapterModel& _selection = Inject();
    IViewPool<ChapterOverviewEnemyView>& _enemyViews = Inject();
};

} // namespace brackwold
