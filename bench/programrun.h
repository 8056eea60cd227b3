#pragma once

// Runs a program to its end as a benchmark's step, with what the kernel counted for it.
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace bench {

struct ProgramRun {
    long peakKiB = -1;     // peak resident memory; -1 when it could not run or failed
    double cpuMs = 0;      // user and system time: steadier than the clock on a busy machine
    double reportedMs = 0; // from the start to the moment the program reported, when asked for
};

// What a program writes on its standard output.
enum class ProgramOutput {
    Discarded,
    // The CLOCK_MONOTONIC nanoseconds of a moment it reports, such as its window being shown.
    Moment,
};

inline std::int64_t MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

inline double Milliseconds(const timeval &time)
{
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

// The environment of every program a benchmark starts: the bench's own, with the home, profile,
// state, cache and data folders in a scratch folder of this run, so the window started over and
// over neither records itself in the user's profile nor keeps its street in the user's state.
class ScratchEnvironment {
public:
    ScratchEnvironment()
    {
        std::string folder = (std::filesystem::temp_directory_path() / "orvane-bench-XXXXXX");
        if (mkdtemp(folder.data()) == nullptr)
            std::abort(); // never start a program on the user's own files
        m_folder = folder;
        const char *const scratchVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME",
                                                "XDG_CACHE_HOME", "XDG_DATA_HOME"};
        for (char **variable = environ; *variable != nullptr; ++variable) {
            const std::string_view entry(*variable);
            bool replaced = false;
            for (const char *name : scratchVariables)
                replaced = replaced || entry.starts_with(std::string(name) + "=");
            if (!replaced)
                m_entries.emplace_back(entry);
        }
        for (const char *name : scratchVariables) {
            const std::filesystem::path path = m_folder / name;
            std::filesystem::create_directory(path);
            m_entries.push_back(std::string(name) + "=" + path.string());
        }
        for (std::string &entry : m_entries)
            m_pointers.push_back(entry.data());
        m_pointers.push_back(nullptr);
    }
    ~ScratchEnvironment()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    ScratchEnvironment(const ScratchEnvironment &) = delete;
    ScratchEnvironment &operator=(const ScratchEnvironment &) = delete;

    char **variables() { return m_pointers.data(); }

private:
    std::filesystem::path m_folder;
    std::vector<std::string> m_entries;
    std::vector<char *> m_pointers;
};

inline char **ProgramEnvironment()
{
    static ScratchEnvironment environment;
    return environment.variables();
}

// Runs the program to its end, with its standard output thrown away or read for a moment.
inline ProgramRun RunProgram(std::vector<std::string> arguments,
                             ProgramOutput output = ProgramOutput::Discarded)
{
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int pipeEnds[2] = {-1, -1};
    if (output == ProgramOutput::Moment && pipe2(pipeEnds, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output == ProgramOutput::Moment)
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const std::int64_t started = MonotonicNanoseconds();
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), ProgramEnvironment());
    posix_spawn_file_actions_destroy(&actions);
    std::string reported;
    if (output == ProgramOutput::Moment) {
        close(pipeEnds[1]);
        char bytes[64];
        for (ssize_t count = 0;
             spawned == 0 && (count = read(pipeEnds[0], bytes, sizeof bytes)) > 0;)
            reported.append(bytes, static_cast<std::size_t>(count));
        close(pipeEnds[0]);
    }
    if (spawned != 0)
        return {};
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    ProgramRun run{usage.ru_maxrss, Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime)};
    if (output == ProgramOutput::Moment) {
        const long long moment = std::atoll(reported.c_str());
        if (moment <= started)
            return {};
        run.reportedMs = static_cast<double>(moment - started) / 1e6;
    }
    return run;
}

} // namespace bench
