#include "backend/server/process_cpu.h"

#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brackwold {
namespace {

/// A child that spends that much CPU, however long a busy machine takes to give it, and has ended and been waited
/// for when this returns; gives its pid.
int RunChild(std::chrono::milliseconds spending) {
    const pid_t child = fork();
    if (child == 0) {
        const auto spent = [] {
            timespec now{};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
            return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
        };
        const auto end = spent() + spending;
        volatile unsigned spin = 0;
        while (spent() < end)
            spin = spin + 1;
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return child;
}

// What a database's backends spent still counts once they have ended, as between a bench's two readings, and a
// process that is gone has no reading at all rather than none spent.
TEST(ProcessCpuTest, EndedChildrenCountAndAGoneProcessHasNoReading) {
    const std::optional<double> before = TreeCpuSeconds(getpid());
    ASSERT_TRUE(before);
    const int child = RunChild(std::chrono::milliseconds(300));
    const std::optional<double> after = TreeCpuSeconds(getpid());
    ASSERT_TRUE(after);
    EXPECT_GE(*after - *before, 0.2) << "the child's CPU, now that it has ended";
    EXPECT_FALSE(TreeCpuSeconds(child));
}

// A database's backend may end between the opening of its stat and the reading, as the bench walks /proc: that reads as
// gone, not as an error that ends the bench.
TEST(ProcessCpuTest, AProcessThatEndsAfterItsStatIsOpenedIsGone) {
    const pid_t child = fork();
    if (child == 0) {
        pause();
        _exit(0);
    }
    std::ifstream stat("/proc/" + std::to_string(child) + "/stat");
    ASSERT_TRUE(stat);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_FALSE(ReadStatFields(stat));
}

} // namespace
} // namespace brackwold
