/*
 * Counts heap allocations through the address sanitizer's hooks, to show that publishing values
 * and running tweens allocate nothing once everything is subscribed.
 */
#include "base/reactive/combine.h"
#include "base/reactive/frame_streams.h"
#include "base/reactive/reactive_property.h"
#include "base/tween/tween.h"

#include <gtest/gtest.h>

// The sanitizer's allocator can be watched without replacing it, so this runs in that build only.
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>

namespace brackwold {
namespace {

// Global because the hooks are plain function pointers and cannot capture anything.
int allocations = 0;

int CountAllocations(const std::function<void()>& action) {
    // The static local installs the hooks once, however often this function is called; a second
    // installation would count allocations twice.
    [[maybe_unused]] static const int hooked = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, std::size_t) { ++allocations; }, [](const volatile void*) {});
    const int before = allocations;
    action();
    return allocations - before;
}

} // namespace

TEST(Allocation, PublishingAndRunningTweensNeedNoMemory) {
    FrameLoop loop;
    ReactiveProperty<int> health;
    ReactiveProperty<float> shield;
    int heard = 0;
    const auto total = CombineLatest([](int left, float right) { return left + right; }, health, shield);
    (void)total.DistinctUntilChanged().DebounceToEndOfFrame().Subscribe([&] { ++heard; });
    (void)CombineLatestNonAlloc(health, shield).Subscribe([&] { ++heard; });
    (void)Tween::Value(0.0f, 1.0f, 10, [&](float value) { shield.Set(value); });
    // Subscriptions and this first frame stay outside the measurement.
    loop.Step();

    EXPECT_EQ(CountAllocations([&] {
                  health.Set(5);
                  loop.Advance(1);
              }),
              0);
    // Guards against a zero that comes from nothing having been published.
    EXPECT_GT(heard, 100);
    // Subscribing does allocate, which proves that the hooks are counting.
    EXPECT_GT(CountAllocations([&] { (void)health.Subscribe([] {}); }), 0);
}

} // namespace brackwold
#endif
