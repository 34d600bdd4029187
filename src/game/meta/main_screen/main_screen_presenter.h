#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "game/economy/currency_type.h"
#include "game/ui/resources/hud_resources_presenter.h"

namespace brackwold {

class IAudioService;
class IFeatureUnlockedModel;
class IMainScreenChapterModel;
class IPanelManagementService;
class IParticlesService;
class IRewardTargetsService;
class IProgressPersistence;
class ISceneManagementService;
class MainScreenView;
struct FeatureUnlockConfig;

/// What the main screen does apart from its chapter card and its feature buttons: counters, mode and music.
class MainScreenPresenter final : public IInitializable {
public:
    void Initialize() override;

private:
    void SetupRewardTargets();
    void SetupGameMode();
    void AnimateLevelRewards();
    std::int64_t Unshown(CurrencyType currency) const;

    IDisposer& _disposer = Inject();
    MainScreenView& _view = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    IAudioService& _audio = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    IFeatureUnlockedModel& _announcements = Inject();
    IHudResourcesPresenterFactory& _resourceBars = Inject();
    IMainScreenChapterModel& _chapters = Inject();
    IPanelManagementService& _panels = Inject();
    IParticlesService& _particles = Inject();
    IRewardTargetsService& _rewardTargets = Inject();
    IProgressPersistence& _progress = Inject();
    ISceneManagementService& _scenes = Inject();

    /// What the counters still owe the player of what he brought back to the main screen.
    OrderedDictionary<CurrencyType, std::int64_t> _broughtBack;
    /// The clouds of the catch-up under way.
    TransientDisposer _catchUp{_disposer};
};

} // namespace brackwold
