/*
 * Checks the order in which lifetimes end and what happens when code interferes during that end.
 * Disposal cancels the token first and then runs the registered items in order. The items under
 * test add further items, throw, or destroy the disposer that is running them. Cancellation and
 * handles are covered as the other ways of learning that something has ended.
 */
#include "base/lifetime/disposer.h"
#include "base/lifetime/handle.h"
#include "base/log/log.h"

#include <gtest/gtest.h>

namespace brackwold {

TEST(Disposer, CancelsThenDisposesInOrderAndSurvivesAFailingItem) {
    const LogCapture log;
    std::string trace;
    Disposer disposer;
    disposer.OnDisposal([&] {
        trace += "a";
        // An item added during disposal still runs, before "b" gets its turn.
        disposer.OnDisposal([&] { trace += "+"; });
    });
    disposer.OnDisposal([] { throw std::runtime_error("broken"); });
    disposer.OnDisposal([&] { trace += "b"; });
    (void)disposer.Token().Register([&] { trace += "!"; });

    disposer.Dispose();
    disposer.Dispose();

    EXPECT_EQ(trace, "!a+b");
    // The exception is logged rather than passed on, and the second Dispose adds nothing.
    EXPECT_EQ(log.Errors.size(), 1u);
    EXPECT_TRUE(disposer.Token().IsCancellationRequested());
}

TEST(Disposer, ClearBeginsANewCycleUntilTheParentEnds) {
    int disposals = 0;
    Disposer parent;
    TransientDisposer cycle(parent);
    const CancellationToken first = cycle.Token();
    // The inner item is added while Clear runs and belongs to the new cycle, so the count is still
    // 0 afterwards. The parent's end makes it 1, and the item added after that runs at once,
    // making it 2.
    cycle.OnDisposal([&] { cycle.OnDisposal([&] { ++disposals; }); });

    cycle.Clear();
    const CancellationToken second = cycle.Token();
    EXPECT_TRUE(first.IsCancellationRequested());
    EXPECT_FALSE(second.IsCancellationRequested());
    EXPECT_EQ(disposals, 0);

    parent.Dispose();
    cycle.Clear();
    cycle.OnDisposal([&] { ++disposals; });
    EXPECT_TRUE(second.IsCancellationRequested());
    EXPECT_EQ(disposals, 2);
}

TEST(Disposer, MayBeDestroyedByItsOwnItem) {
    bool reachedTheRest = false;
    auto cycle = std::make_unique<TransientDisposer>();
    cycle->OnDisposal([&] { cycle.reset(); });
    // Must still run although the item before it has destroyed the disposer.
    cycle->OnDisposal([&] { reachedTheRest = true; });
    cycle->Clear();
    EXPECT_TRUE(reachedTheRest);
}

TEST(Cancellation, LinkedSourcesFollowTheirTokensAndWithdrawnCallbacksStaySilent) {
    const CancellationTokenSource outer;
    const auto linked = CancellationTokenSource::CreateLinked({CancellationToken(), outer.Token()});
    // Cancelling a linked source does not reach back to the token it follows.
    CancellationTokenSource::CreateLinked({outer.Token()}).Cancel();
    EXPECT_FALSE(outer.IsCancellationRequested());

    int calls = 0;
    // Had the withdrawn callback run, calls would be 11 instead of 1.
    linked.Token().Register([&] { calls += 10; }).Dispose();
    (void)linked.Token().Register([&] { ++calls; });
    outer.Cancel();
    EXPECT_EQ(calls, 1);
}

TEST(Handle, StaysFalseWhenTheSlotIsUsedAgain) {
    struct Thing : Tracked {
        int Value = 7;
    };
    std::optional<Thing> thing(std::in_place);
    const Handle<Thing> old(*thing);
    EXPECT_EQ(old->Value, 7);

    // The new Thing occupies the same storage, so an address alone could not tell the old handle
    // that its object is gone.
    thing.emplace();
    EXPECT_FALSE(old);
    EXPECT_TRUE(Handle<Thing>(*thing));
    EXPECT_THROW(*old, std::logic_error);
}

} // namespace brackwold
