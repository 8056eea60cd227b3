#pragma once

#include "street/failure.h"
#include "tests/support/street/finishes_within.h"
#include "tests/support/street/temp_data_file.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace street::testing {

// A path a reader of files must refuse, and a part of the reason its failure must give.
struct RefusedPath {
    std::string name;
    // "folder", "fifo" (a named pipe with no writer), "large" (100 MiB) and "missing" are made in
    // a scratch folder; anything else is the path itself.
    std::string path;
    std::string reason;
};

// Paths that name something, but no regular file.
inline const std::vector<RefusedPath> kNotAFile = {
    {"Folder", "folder", "folder"},
    {"NamedPipe", "fifo", "not a regular file"},
    {"Device", "/dev/zero", "not a regular file"},
};

// What every reader of files refuses, as it reads regular files only; `more` adds a reader's own.
inline std::vector<RefusedPath> NotRegularFiles(const std::vector<RefusedPath> &more = {})
{
    std::vector<RefusedPath> paths = kNotAFile;
    paths.push_back({"Missing", "missing", "No such file"});
    paths.push_back({"EmptyPath", "", "no file named"});
    paths.insert(paths.end(), more.begin(), more.end());
    return paths;
}

inline std::string RefusedPathName(const ::testing::TestParamInfo<RefusedPath> &info)
{
    return info.param.name;
}

// Makes the path of `refused` in `folder`, as a file named `fileName` where it makes one.
inline std::string MakeRefusedPath(const RefusedPath &refused, const std::filesystem::path &folder,
                                   const std::string &fileName)
{
    if (refused.path == "folder")
        return folder.string();
    if (refused.path == "missing")
        return (folder / "a folder with a long name" / fileName).string();
    const std::string path = (folder / fileName).string();
    if (refused.path == "fifo") {
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    } else if (refused.path == "large") {
        std::ofstream(path) << "Dock Ward\r\n";
        std::filesystem::resize_file(path, 100 * 1024 * 1024); // sparse: takes no disk
    } else {
        return refused.path;
    }
    return path;
}

// Checks that `open(path)` refuses the path of `refused` as a file that cannot be opened, naming
// the whole path and the reason. Refusing must not wait (for a pipe's writer): a call that has
// not returned after a minute ends the test program.
template <typename Open>
void ExpectRefused(const RefusedPath &refused, const std::string &fileName, Open open)
{
    const street_data_test::TempDataFile folder("");
    const std::string path = MakeRefusedPath(refused, folder.folder(), fileName);
    const std::optional<Failure> failure = FinishesWithin(
        std::chrono::seconds(60), "the refusal of " + path, [&]() -> std::optional<Failure> {
            try {
                open(path);
            } catch (const Failure &failure) {
                return failure;
            }
            return std::nullopt;
        });
    ASSERT_TRUE(failure) << "opened " << path;
    EXPECT_EQ(failure->kind(), FailureKind::FileCannotBeOpened);
    EXPECT_NE(failure->description().find(refused.reason), std::string::npos)
        << failure->description();
    EXPECT_NE(failure->description().find("\"" + path + "\""), std::string::npos)
        << "the whole path: " << failure->description();
}

} // namespace street::testing
