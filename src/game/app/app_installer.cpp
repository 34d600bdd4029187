/*
 * Registers the app's configs and services in a container, in three groups that the caller
 * installs. Configs are bound by a key, and most services as a single instance behind an
 * interface, so the choice of implementation is made here and not where a service is used.
 */
#include "game/app/app_installer.h"

#include "engine/assets/config.h"
#include "game/app/audio/audio_service.h"
#include "game/app/links/deep_link_service.h"
#include "game/app/pause/pause_service.h"
#include "game/app/platform/desktop_platform.h"
#include "game/app/platform/preferences_manager.h"
#include "game/app/probes/fps_provider.h"
#include "game/app/review/dummy_in_app_review.h"
#include "game/app/scenes/loading_screen_config.h"
#include "game/app/scenes/scene_management_service.h"
#include "game/app/scenes/screen_transition_service.h"
#include "game/app/vibration/vibration_service.h"
#include "game/localisation/localization_service.h"

namespace brackwold {

void InstallPlatform(Container& container) {
    BindConfig<AppConfig>(container, "app/app");
    // One object serves both interfaces, so whatever state it holds is shared between them.
    container.BindInterfacesAsSingleTo<DesktopPlatform, IEnvironmentProvider, IPlatformProvider>();
    container.BindInterfacesAsSingleTo<PreferencesManager>();
}

void InstallCoreServices(Container& container) {
    BindConfig<LoadingScreenConfig>(container, "app/loading_screen");
    BindConfig<AudioConfig>(container, "app/audio");
    container.BindInterfacesAsSingleTo<SceneManagementService, ISceneManagementService>();
    // The constructor of `AudioService` puts the saved volumes on the mixer, so they take effect
    // only once the service exists. It should not wait for the first sound.
    container.BindInterfacesAsSingleTo<AudioService, IAudioService>().NonLazy();
    container.BindInterfacesAsSingleTo<PauseService, IPauseService>();
    container.BindInterfacesAsSingleTo<ScreenTransitionService, IScreenTransitionService>();
}

void InstallDeviceServices(Container& container) {
    container.BindInterfacesAsSingleTo<FPSProvider, IFPSProvider>();
    // Callers see only `IInAppReviewService`, so another implementation can be bound on this line
    // without touching them.
    container.BindInterfacesAsSingleTo<DummyInAppReview, IInAppReviewService>();
    container.BindInterfacesAsSingleTo<VibrationService, IVibrationService>();
    container.BindInterfacesAsSingleTo<LocalizationService, ILocalizationService>();
    container.BindInterfacesAsSingleTo<DeepLinkService, IDeepLinkService>();
}

} // namespace brackwold
