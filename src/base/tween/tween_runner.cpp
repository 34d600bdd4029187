#include "base/tween/tween_runner.h"

#include "base/frame/frame_loop.h"
#include "base/log/log.h"

namespace brackwold {

TweenRunner& TweenRunner::Current() {
    static std::weak_ptr<TweenRunner> latest;
    FrameLoop& loop = FrameLoop::Current();
    std::shared_ptr<TweenRunner> runner = latest.lock();
    if (!runner || &runner->_loop != &loop) {
        latest = runner = std::make_shared<TweenRunner>(loop);
        // The subscription is what keeps the runner, and it lasts as long as the loop.
        std::ignore = loop.Every(FramePhase::LateUpdate).Subscribe([runner](Unit) { runner->Advance(); });
    }
    return *runner;
}

Timeline& TweenRunner::Add(std::unique_ptr<Timeline> timeline) {
    return *_timelines.emplace_back(std::move(timeline));
}

std::vector<Handle<Timeline>> TweenRunner::LinkedTo(const Tracked& object) const {
    std::vector<Handle<Timeline>> linked;
    for (const std::unique_ptr<Timeline>& timeline : _timelines) {
        if (!timeline || timeline->IsNested || timeline->IsDead())
            continue;
        if (const auto& link = timeline->Settings.Link; link && link->Get() == &object)
            linked.emplace_back(*timeline);
    }
    return linked;
}

void TweenRunner::Advance() {
    // Those that callbacks add have their first step in the next frame, so a chain of instant tweens cannot hang.
    for (std::size_t i = 0, count = _timelines.size(); i < count; ++i) {
        Timeline& timeline = *_timelines[i];
        if (timeline.IsNested || !timeline.IsPlaying())
            continue;
        const TimelineSettings& settings = timeline.Settings;
        const float seconds = _loop.DeltaTime(settings.IsUnscaled ? TimeType::Unscaled : TimeType::Scaled);
        RunGuarded("Tween", [&] { timeline.Seek(timeline.Time() + seconds * settings.TimeScale, true); });
    }
    ClearAwayDead();
}

void TweenRunner::ClearAwayDead() {
    // Waiters resume here and not inside Kill, which is often called halfway through taking their world apart.
    for (std::size_t i = 0, count = _timelines.size(); i < count; ++i) {
        if (!_timelines[i]->IsDead())
            continue;
        const std::unique_ptr<Timeline> dead = std::move(_timelines[i]);
        dead->Kill();
        dead->ReleaseWaiters();
    }
    std::erase(_timelines, nullptr);
}

} // namespace brackwold
