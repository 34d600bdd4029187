/*
 * Registers what a running level needs in the container it is given: the reward config, the coin
 * rush bar template, the wave-complete panel, and the models and presenters of the run. Other
 * classes reach most of these through the interfaces named in the bindings, so a class can be
 * exchanged here without touching its users.
 */
#include "game/run/level/level_installer.h"

#include "engine/assets/config.h"
#include "engine/scene/scene_bindings.h"
#include "game/meta/chapters/backgrounds/level_background_presenter.h"
#include "game/meta/chapters/backgrounds/level_background_provider.h"
#include "game/meta/chapters/chapter_scaling_model.h"
#include "game/run/level/level_announcer.h"
#include "game/run/level/level_asset_provider.h"
#include "game/run/level/level_info_provider.h"
#include "game/run/level/level_model.h"
#include "game/run/level/level_performance_marker_sender.h"
#include "game/run/level/level_presenter.h"
#include "game/run/level/level_revive_model.h"
#include "game/run/level/level_reward_model.h"
#include "game/run/level/test_playground_preset.h"
#include "game/run/level/views/coin_rush_bar_presenter.h"
#include "game/run/level/views/coin_rush_bar_view.h"
#include "game/run/level/views/wave_complete_panel_presenter.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallLevel(Container& container) {
    BindConfig<LevelRewardConfig>(container, "run/level_rewards");
    BindTemplate<CoinRushBarView>(container, "run/level/coin_rush_bar");
    // LevelModel takes its mode, chapter and waves from this interface, so both have to be bound
    // in a scope where the model can find them.
    container.BindInterfacesAsSingleTo<LevelInfoProvider, ILevelInfoProvider>();
    container.BindInterfacesAsSingleTo<LevelAssetProvider, ILevelAssetProvider>();
    container.BindInterfacesAsSingleTo<CoinRushBarPresenter>();
    BindPanel<WaveCompletePanelPresenter>(container, "run/level/wave_complete_panel");
    container.BindInterfacesAsSingleTo<LevelBackgroundProvider, ILevelBackgroundProvider>();
    container.BindInterfacesAsSingleTo<LevelBackgroundPresenter, ILevelBackgroundPresenter>();
    container.BindInterfacesAsSingleTo<LevelPerformanceMarkerSender>();
    container.BindInterfacesAsSingleTo<LevelRewardModel, ILevelRewardModel>();
    container.BindInterfacesAsSingleTo<LevelReviveModel, ILevelReviveModel>();
    // Both interfaces lead to the same single object, so a change made through ICheatLevelModel
    // acts on the run that is being played.
    container.BindInterfacesAsSingleTo<LevelModel, ILevelModel, ICheatLevelModel>();
    container.BindInterfacesAsSingleTo<LevelAnnouncer>();
    // Bound whatever the mode is. LevelPresenter applies the preset only in
    // GameMode::TestPlayground.
    container.BindInterfacesAsSingleTo<TestPlaygroundPreset>();
    container.BindInterfacesAsSingleTo<LevelPresenter, ILevelPresenter>();
    container.BindInterfacesAsSingleTo<ChapterScalingModel, IChapterScalingModel, ICheatChapterScalingModel>();
}

} // namespace brackwold
