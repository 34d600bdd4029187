/*
 * Saves at initialisation, on pause and quit, after waves and transactions have gone quiet, on
 * disposal and when the timer expires. The timer is started again after each expiry, and
 * FollowScene cancels it in Gameplay and starts it afresh in Main.
 */
#include "game/persistence/savegame_save_scheduler.h"

#include "base/reactive/combine.h"
#include "game/app/time/i_dispatcher.h"
#include "game/economy/i_transaction_processor.h"
#include "game/persistence/i_savegame_service.h"
#include "game/run/events/i_game_events_model.h"

namespace brackwold {

void SavegameSaveScheduler::Initialize() {
    const auto save = [this] { _savegame.Save(); };
    save();
    Merge(_dispatcher.OnApplicationPauseEnter(), _dispatcher.OnApplicationQuit()).Subscribe(save).AddTo(_disposer);
    // A wave and all that it pays out cost one save, and so does a burst of transactions.
    Merge(_events.OnWaveComplete().AsUnit(), _transactions.OnTransactionCompleted().AsUnit())
        .DebounceFrames(QuietFrames)
        .Subscribe(save)
        .AddTo(_disposer);
    _scenes.OnSceneInitialized().Subscribe([this](SceneIndex scene) { FollowScene(scene); }).AddTo(_disposer);
    _disposer.OnDisposal(save);

    _timer.OnExpire()
        .Subscribe([this] {
            _savegame.Save();
            // Started after the save, so the next 60 seconds count from the end of it.
            _timer.StartFromNow(SaveIntervalInSeconds);
        })
        .AddTo(_disposer);
    _timer.StartFromNow(SaveIntervalInSeconds);
}

void SavegameSaveScheduler::FollowScene(SceneIndex scene) {
    // Other scenes leave the timer as it stands.
    if (scene == SceneIndex::Main)
        _timer.StartFromNow(SaveIntervalInSeconds);
    else if (scene == SceneIndex::Gameplay)
        _timer.Cancel();
}

} // namespace brackwold
