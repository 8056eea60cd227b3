// Times a start of the program, from the process start to the first street shown, beside a bare
// Qt window of the same size, both under the offscreen platform; or on a real X server:
//   xvfb-run -a env STARTUP_PLATFORM=xcb build/bin/startup_bench
#include "bench/programrun.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <unistd.h>

namespace {

// The time from starting the program to its window shown with its content, as the program
// reports it; the counter cpu_ms is the program's own CPU time to its end, steadier than the clock
// on a busy machine.
void RunToShown(benchmark::State &state, const char *program)
{
    double cpuMs = 0;
    for (auto _ : state) {
        const bench::ProgramRun run = bench::RunProgram({program}, bench::ProgramOutput::Moment);
        if (run.peakKiB < 0) {
            state.SkipWithError("the program failed");
            return;
        }
        state.SetIterationTime(run.reportedMs / 1e3);
        cpuMs += run.cpuMs;
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}

void BM_StartOrvane(benchmark::State &state)
{
    RunToShown(state, ORVANE_STARTUP_PROGRAM);
}

void BM_StartBareWindow(benchmark::State &state)
{
    RunToShown(state, BARE_STARTUP_PROGRAM);
}

} // namespace

BENCHMARK(BM_StartOrvane)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_StartBareWindow)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char **argv)
{
    const char *platform = std::getenv("STARTUP_PLATFORM");
    setenv("QT_QPA_PLATFORM", platform != nullptr ? platform : "offscreen", 1);
    unsetenv("QT_QPA_PLATFORMTHEME");
    // The window records itself in the profile; keep that out of the user's own.
    char profile[] = "/tmp/orvane-bench-XXXXXX";
    if (mkdtemp(profile)) {
        setenv("XDG_CONFIG_HOME", profile, 1);
        setenv("XDG_STATE_HOME", profile, 1);
        setenv("XDG_RUNTIME_DIR", profile, 1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
