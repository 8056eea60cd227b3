#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>
#include <utility>

namespace street::testing {

// Runs `work` on a thread of its own and gives its result (or throws what it threw). A call that is
// still running after `limit` is a hang: it cannot be stopped from outside, so the test program
// ends at once with a message that names it, instead of waiting for the test runner's timeout.
// The limit guards against a hang only: make it far longer than the slowest sanitizer run needs.
template <typename Work>
auto FinishesWithin(std::chrono::seconds limit, const std::string &what, Work work)
{
    std::packaged_task task(std::move(work));
    auto result = task.get_future();
    std::thread runner(std::move(task));
    if (result.wait_for(limit) != std::future_status::ready) {
        std::fprintf(stderr, "HANG: %s did not finish within %lld s\n", what.c_str(),
                     static_cast<long long>(limit.count()));
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    runner.join();
    return result.get();
}

} // namespace street::testing
