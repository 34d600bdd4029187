/*
 * Checks easing functions, curves and tweens against values worked out by hand. The TweenTest
 * cases build tweens that mostly move _x, let XAfter advance the loop, and compare _x and the
 * letters that callbacks leave in _notes. Time passes when the loop is advanced, so a position
 * follows from the seconds added up so far.
 */
#include "base/frame/frame_loop.h"
#include "base/lifetime/disposer.h"
#include "base/log/log.h"
#include "base/records/serialization.h"
#include "base/tween/curve.h"
#include "base/tween/tween.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

class TweenTest : public testing::Test {
protected:
    TweenProperty X() {
        return {[this] { return _x; }, [this](float value) { _x = value; }};
    }
    Tween MoveTo(float goal, float seconds) { return Tween::To(X(), goal, seconds).SetEase(Ease::Linear); }
    Tween::Callback Note(const char* text) {
        return [this, text] { _notes += text; };
    }
    float XAfter(float seconds) {
        _loop.Advance(seconds);
        return std::round(_x * 1000) / 1000;
    }

    FrameLoop _loop;
    float _x = 0;
    std::string _notes;
};

TEST(Ease, MatchesTheStandardFunctionsWithoutJumps) {
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuart, 0.5f), 0.9375f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_FLOAT_EQ(Eased(Ease::OutBounce, 0.5f), 0.765625f);
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 1e-3);
    // Each ease is walked in steps of 0.001; a change of more than 0.05 in one step means that two
    // pieces of it do not meet.
    for (const Ease ease : EnumValues<Ease>())
        for (float t = 0; t < 1; t += 0.001f)
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.05) << EnumName(ease) << " at " << t;
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
    const auto curve = ParseRecord<Curve>("[[0, 0], [0.1, 1], [1.5, 1], [2, 0.5]]");
    // 0.8 lies between two keys of value 1, where the steep rise before them must not lift the
    // curve above 1.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.8f), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(curve.EvaluateFraction(1), 0.5f);
    EXPECT_FLOAT_EQ(Curve().Evaluate(0.3f), 0.3f);
    EXPECT_ANY_THROW(ParseRecord<Curve>("[[1, 0], [1, 1]]"));
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndYoyos) {
    const Tween tween =
        MoveTo(10, 1).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo).OnStepComplete(Note("s")).OnComplete(Note("c"));
    // Set during the delay, so the move runs from 2 to 10: after 1 s half a loop gives 6, and
    // after 1.75 s a quarter of the way back gives 8.
    _x = 2;
    EXPECT_EQ(XAfter(1), 6);
    EXPECT_EQ(XAfter(0.75f), 8);
    EXPECT_EQ(XAfter(0.75f), 2);
    EXPECT_EQ(_notes, "ssc");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, TheSetterDecidesWhetherValuesAreRounded) {
    std::int64_t gold = 0;
    Tween::Value(0, 1, 1, [this](float value) { _x = value; });
    // A float cannot hold this goal exactly, so the value must reach an integer setter without
    // being cut to float.
    Tween::Value(0, 5'000'000'001, 0.25f, [&](std::int64_t value) { gold = value; });
    EXPECT_EQ(XAfter(0.5f), 0.75f);
    EXPECT_EQ(gold, 5'000'000'001);
}

TEST_F(TweenTest, OnlyUnscaledTweensPlayWhileTheGameIsPaused) {
    _loop.SetTimeScale(0);
    // With SetSpeedBased the 4 means units per second, so 8 units take 2 s and 1 s covers 4.
    const Tween tween = MoveTo(8, 4).SetSpeedBased();
    EXPECT_EQ(XAfter(1), 0);
    tween.SetUnscaled();
    EXPECT_EQ(XAfter(1), 4);
}

TEST_F(TweenTest, AKeptSequenceReplaysFromItsFirstValues) {
    const Tween inner = Tween::Sequence().Append(MoveTo(0, 1)).AppendCallback(Note("c"));
    // The first move fills 0 to 1 s, the interval 1 to 2 s and inner 2 to 3 s. The joined and
    // inserted callbacks run by their time, at 0.25 s and 1.25 s, although "b" is added last.
    const Tween sequence = Tween::Sequence()
                               .Append(MoveTo(10, 1))
                               .Join(Tween::DelayedCall(0.25f, Note("a")))
                               .AppendInterval(1)
                               .Append(inner)
                               .InsertCallback(1.25f, Note("b"))
                               .KeepAlive();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(XAfter(0.5f), 5);
        EXPECT_EQ(XAfter(1), 10);
        EXPECT_EQ(XAfter(1.25f), 2.5f);
        EXPECT_EQ(XAfter(1), 0);
        EXPECT_TRUE(sequence.IsComplete());
        // Restart must return to the remembered start of 0 and not begin at this 99.
        _x = 99;
        sequence.Restart();
    }
    EXPECT_EQ(_notes, "abcabc");
    sequence.Kill();
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenTest, CompletingRunsThePendingCallbacksOfEveryLoopOnce) {
    for (const bool withCallbacks : {true, false}) {
        const Tween sequence = Tween::Sequence().AppendCallback(Note("a")).Append(MoveTo(4, 1).OnComplete(Note("b")));
        sequence.SetLoops(2).OnComplete(Note("! "));
        _loop.Step();
        // The step has already run the first "a". With callbacks, the rest of both loops adds
        // "bab" and then the sequence's own OnComplete runs; without them, that OnComplete runs
        // alone.
        sequence.Complete(withCallbacks);
        EXPECT_EQ(_x, 4);
    }
    EXPECT_EQ(_notes, "abab! a! ");
}

TEST_F(TweenTest, CallbacksMayKillOrRestartTheirOwnTweenOrThrow) {
    const LogCapture log;
    const Tween killed = Tween::Sequence();
    killed.AppendCallback([] { throw std::runtime_error("oops"); })
        .AppendCallback([&] { killed.Kill(); })
        .AppendCallback(Note("never"));
    const Tween repeated = MoveTo(1, 1);
    // The handler replaces itself while running and starts the move again: 1 s ends the first run,
    // and the other 0.5 s brings the second to 0.5.
    repeated.OnComplete([&] { repeated.OnComplete(Note("twice")).Restart(); });
    EXPECT_EQ(XAfter(1.5f), 0.5f);
    _loop.Advance(1);
    EXPECT_EQ(_notes, "twice");
    EXPECT_EQ(log.Errors.size(), 1u);
}

TEST_F(TweenTest, StopsWhereItIsWithItsLinkDisposerOrToken) {
    struct Thing : Tracked {};
    std::optional<Thing> thing(std::in_place);
    Disposer disposer;
    const CancellationTokenSource source;
    // The end of the linked object ends Wait as completed, not cancelled, and OnKill does not run.
    const Task<> linked = MoveTo(1, 1).SetLink(*thing).OnKill(Note("never")).Wait();
    const Task<> canceled = MoveTo(1, 1).Wait(source.Token());
    MoveTo(1, 1).AddTo(disposer).OnComplete(Note("never"));
    const float reached = XAfter(0.5f);
    thing.reset();
    disposer.Dispose();
    source.Cancel();
    EXPECT_FALSE(canceled.IsCompleted());
    EXPECT_EQ(XAfter(1), reached);
    EXPECT_TRUE(linked.IsCompleted() && !linked.IsCanceled());
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_EQ(_notes, "");
}

TEST_F(TweenTest, PunchesAndShakesStrayWithinTheirStrengthAndComeBack) {
    _x = 5;
    for (const bool isPunch : {true, false}) {
        float lowest = _x;
        float highest = _x;
        const Tween tween = isPunch ? Tween::PunchBy(X(), 2, 1, {.Elasticity = 0}) : Tween::ShakeBy(X(), 2, 1);
        // The handler refers to locals of this round, so the tween has to finish before the round
        // does.
        tween.OnUpdate([&] {
            lowest = std::min(lowest, _x);
            highest = std::max(highest, _x);
        });
        EXPECT_EQ(XAfter(1), 5);
        EXPECT_NEAR(highest, 6.25, 0.75);
        // With Elasticity 0 a punch does not swing back past its start, while a shake goes to both
        // sides.
        EXPECT_EQ(lowest < 4.99f, !isPunch);
    }
}

} // namespace
} // namespace brackwold
