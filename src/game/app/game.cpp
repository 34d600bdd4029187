#include "game/app/game.h"

#include "base/tasks/waits.h"
#include "engine/application.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "game/app/app_config.h"
#include "game/app/platform/preferences_manager.h"
#include "game/app/scenes/scene_management_service.h"
#include "game/app/scopes/context_installers.h"
#include "game/app/startup/boot_screen_view.h"
#include "game/app/startup/gdpr_panel_view.h"
#include "game/app/startup/savegame_notice_view.h"
#include "game/online/user/i_user_info_service.h"
#include "game/online/user/user_consent_service.h"
#include "game/persistence/i_savegame_service.h"
#include "game/services/analytics/i_analytics_service.h"

namespace brackwold {

Game::Game(Engine& engine, GameOptions options) : _options(std::move(options)), _scope(&engine.Services()) {
    Scene::Open(_scope, "Root");
    _scope.BindInterfacesToInstance(_options);
    InstallRootContext(_scope);
    if (_options.QuickStart)
        _scope.Resolve<PreferencesManager>().SetGdprAccepted(true);
    auto& boot = Scene::Of(_scope).Instantiate<BootScreenView>("app/boot_screen");
    _start = LoadNormal(&boot);
    _start.Forget();
}

Game::~Game() {
    _scope.Resolve<Application>().NotifyQuitting();
    EndTasks();
    _scope.Dispose();
    // What has ended is released with the frame, and may refer to the scope until then.
    FrameLoop::Current().EndFrame();
}

Task<> Game::LoadNormal(BootScreenView* bootScreen) {
    BootScreenView& boot = *bootScreen;
    boot.IdText->SetText(_scope.Resolve<AppConfig>().GetVersion() + " " +
                         EscapeRichText(_scope.Resolve<IUserInfoService>().GetUserId()));

    // No service is started before the player has agreed. The time the player takes to answer is no loading time.
    const auto& time = _scope.Resolve<FrameLoop>();
    const double questionsBegan = time.Time(TimeType::Real);
    co_await boot.GdprPanel->Initialize();
    const CancellationTokenSource patience;
    CancelAfter(patience, UserConsentService::PatienceSeconds);
    co_await _scope.Resolve<UserConsentService>().RequestConsent(patience.Token());
    const double answering = time.Time(TimeType::Real) - questionsBegan;

    // The boot screen gets drawn before the slow part.
    co_await AwaitFrames(2);
    _scope.Start();
    // Said before the first save, which follows the first scene.
    if (const std::optional<StorageNotice> notice = _scope.Resolve<ISavegameService>().StartNotice()) {
        _isAskingAboutTheSavegame = true;
        co_await boot.SavegameNotice->Tell(notice);
        _isAskingAboutTheSavegame = false;
    }
    auto& scenes = _scope.Resolve<SceneManagementService>();
    co_await scenes.LoadInitialScene(boot.Cover);
    const auto loadingSeconds = static_cast<float>(time.Time(TimeType::Real) - answering);
    if (Container* savegameScope = scenes.SavegameScope())
        savegameScope->Resolve<IAnalyticsService>().StartUpLoadingTime(loadingSeconds);
}

} // namespace brackwold
