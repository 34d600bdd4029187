/*
 * Binds the campaign's configs, the progress savegame and the single object through which the game
 * reads and changes that savegame.
 */
#include "game/meta/progress/progress_installer.h"

#include "engine/assets/config.h"
#include "game/meta/chapters/area_config.h"
#include "game/meta/chapters/campaign_rules.h"
#include "game/meta/chapters/chapter_config.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/progress_persistence.h"
#include "game/persistence/bind_savegame.h"

namespace brackwold {

void InstallProgress(Container& container) {
    BindConfig<AreaConfig>(container, "meta/areas");
    BindConfig<CampaignRules>(container, "meta/campaign");
    BindConfig<FeatureUnlockConfig>(container, "meta/feature_unlocks");
    container.BindInterfacesAsSingleTo<ChapterConfig>();
    BindSavegame<ProgressSavegame>(container);
    // Injects the AreaConfig and the ProgressSavegame bound above. It also needs
    // IFlagsPersistence, which this function does not bind, so the container must get it
    // elsewhere.
    container.BindInterfacesAsSingleTo<ProgressPersistence, IProgressPersistence>();
}

} // namespace brackwold
