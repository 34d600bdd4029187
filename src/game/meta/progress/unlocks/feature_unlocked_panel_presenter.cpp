/*
 * Plays the announcement of new features as one coroutine, started when the model raises its
 * request. It draws features from the model's queue in batches, plays the header, reveals the
 * features one after another and waits for a tap before it marks their chapters as seen. Taps
 * reach the coroutine through a single flag, which is cleared at each point where its meaning
 * changes.
 */
#include "game/meta/progress/unlocks/feature_unlocked_panel_presenter.h"

#include "base/tasks/waits.h"
#include "engine/scene/node_tweens.h"
#include "engine/text/label.h"
#include "game/app/audio/i_audio_service.h"
#include "game/localisation/script_localization.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/unlocks/i_feature_unlocked_model.h"
#include "game/meta/progress/unlocks/new_feature_view.h"

namespace brackwold {

namespace {

constexpr std::size_t MaxFeaturesPerView = 6;
constexpr float HeaderDelaySeconds = 0.125f;
constexpr float HeaderSeconds = 0.3f;

} // namespace

void FeatureUnlockedPanelPresenter::Initialize() {
    _model.ShowPanelRequested().IfTrue().Subscribe([this] { ShowAll().Forget(); }).AddTo(Lifetime());
}

void FeatureUnlockedPanelPresenter::InitializeView() {
    View()
        .RaycastBlockerCloseButton()
        ->OnButtonClicked()
        .Subscribe([this] { _skipRequested = true; })
        .AddTo(Lifetime());
}

Task<> FeatureUnlockedPanelPresenter::ShowAll() {
    while (TakeBatch()) {
        Open();
        View().ContinueHint->SetActive(false);
        co_await ShowHeader();
        // Drops a tap made during the header, which would otherwise cut short the first feature.
        _skipRequested = false;
        for (NewFeatureView* feature : _batch)
            co_await Reveal(feature);
        _skipRequested = false;
        View().ContinueHint->SetActive(true);
        co_await AwaitUntil([this] { return _skipRequested; });
        for (const int chapter : _batchChapters)
            _model.SetNewFeatureSeen(chapter);
    }
    Close();
    _model.PanelClosed();
}

bool FeatureUnlockedPanelPresenter::TakeBatch() {
    // This also runs on the final call, which finds the queue empty, so the last batch's lifetime
    // ends before the panel closes.
    _batchLifetime.Clear();
    _batch.clear();
    _batchChapters.clear();
    // Seven queued features make one batch of six and another of one, each with its own header and
    // its own tap.
    while (_batch.size() < MaxFeaturesPerView) {
        const FeatureUnlockPopUpData* feature = _model.GetNextFeatureUnlockPopUpDataFromQueue();
        if (!feature)
            break;
        _batch.push_back(&_pool.Spawn(_batchLifetime, View().Features));
        _batch.back()->Reset(*feature);
        _batchChapters.push_back(feature->Chapter);
    }
    return !_batch.empty();
}

Tween FeatureUnlockedPanelPresenter::ShowHeader() {
    View().HeaderText->SetText(_batch.size() > 1 ? ScriptLocalization::new_features()
                                                 : ScriptLocalization::new_feature());
    Node& header = *View().Header;
    header.SetLocalScale(0);
    // After a wait of 0.125 seconds, the 0.3 seconds split into 0.165 to grow, 0.06 to hold and
    // 0.075 to settle at full size.
    return Tween::Sequence(header)
        .AppendInterval(HeaderDelaySeconds)
        .AppendCallback([this] { _audio.PlaySfx(SfxClipType::HeroUpgrade); })
        .Append(TweenScale(header, 1.5f, HeaderSeconds * 0.55f).SetEase(Ease::InOutQuad))
        .AppendInterval(HeaderSeconds * 0.2f)
        .Append(TweenScale(header, 1, HeaderSeconds * 0.25f).SetEase(Ease::InOutQuint));
}

Task<> FeatureUnlockedPanelPresenter::Reveal(NewFeatureView* feature) {
    using enum NewFeatureView::Stage;
    bool skips = false;
    for (const auto stage : {Appear, LockBreak, Icon, Text}) {
        const Tween animation = feature->Play(stage);
        // The icon is the point of it all, so an earlier tap does not cut it short.
        if (!skips || stage == Icon) {
            co_await AwaitUntil([this, animation] { return _skipRequested || !animation.IsPlaying(); });
            // Taking the tap here limits it to this feature. A tap during Appear skips the wait
            // for LockBreak, but Icon is awaited and sets skips afresh, so Text plays in full
            // unless Icon was tapped too.
            skips = std::exchange(_skipRequested, false);
        }
        // Brings a stage that was cut short or not awaited to its end state before the next one
        // starts.
        animation.Complete();
    }
}

} // namespace brackwold
