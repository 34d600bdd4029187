/*
 * Checks coroutine tasks: when they start and resume, who ends them, and what becomes of results,
 * failures and cancellation. Worker supplies owned coroutines that mark their progress in a trace,
 * the Tasks fixture supplies a FrameLoop, and the tests move frames on by hand to see what happens
 * before and after each step.
 */
#include "base/frame/frame_loop.h"
#include "base/lifetime/disposer.h"
#include "base/log/log.h"
#include "base/tasks/task.h"
#include "base/tasks/waits.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

class Worker : public TaskOwner {
public:
    explicit Worker(std::string& trace) : _trace(trace) {}

    Task<int> Work(Task<> wait) {
        // Runs whenever the coroutine's frame is destroyed, finished or not. It captures the
        // string and not the Worker, since the Worker may already be going away.
        const Finally cleanUp([&trace = _trace] { trace += "~"; });
        _trace += "<";
        co_await wait;
        _trace += ">";
        co_return 7;
    }

    Task<> EndItselfHalfway() {
        co_await NextFrame();
        // Ending the tasks does not cut off the code that is running; the coroutine goes on to its
        // next wait and is not resumed from there.
        EndTasks();
        _trace += "still running";
        co_await NextFrame();
        _trace += ", but not resumed";
    }

    Task<> Poll(std::function<bool()> condition) { co_await AwaitUntil(std::move(condition)); }

    Task<> FailInFrames(int count) {
        co_await AwaitFrames(count);
        throw std::runtime_error("broken");
    }

private:
    std::string& _trace;
};

Task<> FailNextFrame() {
    co_await NextFrame();
    throw std::runtime_error("broken");
}

struct Tasks : testing::Test {
    FrameLoop Loop;
    std::string Trace;
};

} // namespace

TEST_F(Tasks, RunAtOnceAndResumeWhenWhatTheyAwaitIsDone) {
    Worker worker(Trace);
    const TaskCompletionSource<> gate;
    const Task<int> task = worker.Work(gate.GetTask());
    EXPECT_EQ(Trace, "<");

    // Setting the result resumes Work at once, with no frame in between. The gate settles once, so
    // the later cancel is turned down.
    EXPECT_TRUE(gate.TrySetResult());
    EXPECT_FALSE(gate.TrySetCanceled());
    EXPECT_EQ(Trace, "<>~");
    EXPECT_EQ(task.Result(), 7);
}

TEST_F(Tasks, DieWithTheirOwnerAndCancelWhoeverAwaitsThem) {
    std::string outerTrace;
    Worker outer(outerTrace);
    auto inner = std::make_unique<Worker>(Trace);
    const Task<int> waiting = outer.Work(IgnoreResult(inner->Work(NextFrame())));
    int polls = 0;
    // The condition does not come true, so polls just counts the checks: one at the start, and
    // none after inner is gone.
    inner->Poll([&] { return ++polls < 0; }).Forget();

    inner.reset();
    EXPECT_EQ(Trace, "<~");
    // The cancellation reaches the outer task with the next frame, not from inside the destructor.
    EXPECT_EQ(outerTrace, "<");

    Loop.Step();
    EXPECT_EQ(Trace, "<~");
    EXPECT_EQ(polls, 1);
    EXPECT_TRUE(waiting.IsCanceled());
}

TEST_F(Tasks, MayEndTheirOwnOwner) {
    Worker worker(Trace);
    worker.EndItselfHalfway().Forget();
    Loop.Advance(1);
    EXPECT_EQ(Trace, "still running");

    // A task started after EndTasks runs to its first wait and is then ended, which gives "<~".
    worker.Work(NextFrame()).Forget();
    EXPECT_EQ(Trace, "still running<~");
}

TEST_F(Tasks, LogAFailureOnlyIfNobodySeesIt) {
    const LogCapture log;
    const Task<> watched = FailNextFrame();
    // Of the three tasks, this one alone is logged: watched still has a holder to see its error,
    // and a cancelled wait is no failure.
    FailNextFrame().Forget();
    AwaitSeconds(5, CancellationToken::Canceled()).Forget();
    Loop.Step();

    EXPECT_THROW(watched.Result(), std::runtime_error);
    EXPECT_EQ(log.Errors, std::vector<std::string>{"Task failed: broken"});
}

// A wait that its token ended no longer wants the task; the task's owner keeps it running, and its later failure is
// no one's to report.
TEST_F(Tasks, ATaskThatACancelledWaitLeftBehindFailsUnreported) {
    const LogCapture log;
    Worker worker(Trace);
    TransientDisposer cycle;
    const Task<> waiting = WithCancellation(worker.FailInFrames(3), cycle.Token());
    cycle.Clear();
    for (int frame = 0; frame < 5; ++frame)
        Loop.Step();

    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_EQ(log.Errors, std::vector<std::string>{});
}

TEST_F(Tasks, WaitsFollowTheirOwnClocks) {
    constexpr float Frame = 1.0f / 16;
    // AwaitSeconds(0) is done at once even with a cancelled token. At half speed, 4 frames' worth
    // of game time takes 8 frames. At 1/8 speed a frame brings 1/128 s, and the physics step is
    // reached in the third.
    const struct {
        std::function<Task<>()> Start;
        float TimeScale;
        int Frames;
    } cases[] = {
        {[] { return AwaitSeconds(0, CancellationToken::Canceled()); }, 1, 0},
        {[] { return AwaitSeconds(4 * Frame); }, 1, 4},
        {[] { return AwaitSeconds(4 * Frame); }, 0.5f, 8},
        {[] { return AwaitUnscaledSeconds(4 * Frame); }, 0, 4},
        {[] { return AwaitFrames(3); }, 0, 3},
        {[] { return NextPhysicsStep(); }, 0.125f, 3},
        {[] { return WhenAll({AwaitFrames(5), AwaitFrames(2)}); }, 1, 5},
        {[] { return IgnoreResult(WhenAny({AwaitFrames(5), AwaitFrames(2)})); }, 1, 2},
    };
    for (const auto& each : cases) {
        FrameLoop loop;
        loop.SetTimeScale(each.TimeScale);
        const Task<> wait = each.Start();
        // The cap makes a wait that never ends fail the test instead of hanging it.
        while (!wait.IsCompleted() && loop.FrameCount() < 100)
            loop.Step(Frame);
        EXPECT_EQ(loop.FrameCount(), each.Frames);
        EXPECT_FALSE(wait.IsCanceled());
    }
}

TEST_F(Tasks, CancellationArrivesLaterAndBeatsAResultThatCameAfterIt) {
    TransientDisposer cycle;
    Subject<int> numbers;
    const Task<int> next = FirstValue(numbers, cycle.Token());
    const Task<int> never = FirstValue(Observable<int>::Never(), cycle.Token());
    const Task<> timed = AwaitSeconds(0.001f, cycle.Token());

    cycle.Clear();
    EXPECT_FALSE(never.IsCompleted());
    // The value arrives after the cancellation but before the frame that delivers it; the
    // cancellation still wins.
    numbers.OnNext(1);
    Loop.Step();
    EXPECT_TRUE(next.IsCanceled());
    EXPECT_TRUE(never.IsCanceled());
    EXPECT_TRUE(timed.IsCanceled());
    EXPECT_EQ(FirstValue(numbers.StartWith(4)).Result(), 4);
    EXPECT_FALSE(numbers.HasObservers());
}

TEST_F(Tasks, TimedSourcesCancelThemselves) {
    const CancellationTokenSource source;
    CancelAfter(source, 1);
    Loop.Advance(0.9f);
    EXPECT_FALSE(source.IsCancellationRequested());
    Loop.Advance(0.2f);
    EXPECT_TRUE(source.IsCancellationRequested());
}

} // namespace brackwold
