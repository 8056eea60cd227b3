#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <unistd.h>

namespace reliability {

// What the kernel counts for this process, read from /proc.

// Resident memory now, in bytes (/proc/self/statm).
inline std::int64_t ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::int64_t sizePages = 0;
    std::int64_t residentPages = -1;
    statm >> sizePages >> residentPages;
    return residentPages * ::sysconf(_SC_PAGESIZE);
}

// The highest resident memory since the start or the last ResetPeakResident(), in bytes.
inline std::int64_t PeakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stoll(line.substr(6)) * 1024;
    }
    return -1;
}

// Starts the peak over from the memory resident now.
inline void ResetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Bytes handed to this process by read() calls so far, cached or not (rchar of /proc/self/io).
inline std::int64_t BytesRead()
{
    std::ifstream io("/proc/self/io");
    for (std::string line; std::getline(io, line);) {
        if (line.starts_with("rchar:"))
            return std::stoll(line.substr(6));
    }
    return -1;
}

} // namespace reliability
