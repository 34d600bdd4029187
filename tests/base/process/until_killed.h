#pragma once

#include <csignal>
#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brackwold {

/// Runs the work in a copy of this process, which reports a number each time it has finished a step, and kills that
/// copy the given time after its first report. Gives the last number it reported. The work never returns.
inline int LastReportBeforeKill(const std::function<void(const std::function<void(int)>& report)>& work,
                                int microseconds) {
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("No pipe");
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("No process");
    if (child == 0) {
        work([report = ends[1]](int number) {
            if (write(report, &number, sizeof number) < 0)
                _exit(1);
        });
        _exit(1);
    }
    close(ends[1]);
    int reported = 0;
    EXPECT_GT(read(ends[0], &reported, sizeof reported), 0);
    usleep(static_cast<useconds_t>(microseconds));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(ends[0], &reported, sizeof reported) > 0) {
    }
    close(ends[0]);
    return reported;
}

} // namespace brackwold
