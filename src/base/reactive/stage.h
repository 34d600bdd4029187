#pragma once

#include "base/reactive/stream_core.h"

#include <functional>
#include <memory>
#include <utility>

namespace brackwold::detail {

/// The middle of a subscription: handles values in its own way, and passes errors and completion on.
class Stage final : public Sink {
public:
    using NextHandler = std::function<void(const void*)>;

    /// Subscribes a new stage on behalf of `out`. A completion handler takes the place of passing completion on.
    static SinkPtr Attach(const SourcePtr& source, const SinkPtr& out, NextHandler onNext,
                          std::function<void()> onCompleted = nullptr) {
        SinkPtr stage = Make(out, std::move(onNext), std::move(onCompleted));
        source->Subscribe(stage);
        return stage;
    }

    /// The first half of Attach, for a stage that must be known before its first value arrives.
    static SinkPtr Make(const SinkPtr& out, NextHandler onNext, std::function<void()> onCompleted) {
        const auto stage = std::make_shared<Stage>();
        stage->_out = out;
        stage->_onNext = std::move(onNext);
        stage->_onCompleted = std::move(onCompleted);
        out->AddUpstream(stage);
        return stage;
    }

    static NextHandler Forward(const SinkPtr& out) {
        return [out](const void* value) { out->Next(value); };
    }

private:
    void OnNext(const void* value) override { _onNext(value); }
    void OnError(const std::exception_ptr& error) override { _out->Fail(error); }
    void OnCompleted() override { _onCompleted ? _onCompleted() : _out->Complete(); }

    SinkPtr _out;
    NextHandler _onNext;
    std::function<void()> _onCompleted;
};

} // namespace brackwold::detail
