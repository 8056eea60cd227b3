// Times a whole start of the program, process start to the first street shown, beside a bare
// Qt window of the same size, both under the offscreen platform.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

void RunToEnd(benchmark::State &state, const char *program)
{
    for (auto _ : state) {
        pid_t child = 0;
        char *const argv[] = {const_cast<char *>(program), nullptr};
        if (posix_spawn(&child, program, nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start the program");
            return;
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program failed");
            return;
        }
    }
}

void BM_StartOrvane(benchmark::State &state)
{
    RunToEnd(state, ORVANE_STARTUP_PROGRAM);
}

void BM_StartBareWindow(benchmark::State &state)
{
    RunToEnd(state, BARE_STARTUP_PROGRAM);
}

} // namespace

BENCHMARK(BM_StartOrvane)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartBareWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    unsetenv("QT_QPA_PLATFORMTHEME");
    // The window records itself in the profile; keep that out of the user's own.
    char profile[] = "/tmp/orvane-bench-XXXXXX";
    if (mkdtemp(profile))
        setenv("XDG_CONFIG_HOME", profile, 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
