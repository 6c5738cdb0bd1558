#pragma once
// A folder of the running test's own under the system's temporary folder.

#include <filesystem>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

// <temp>/<Prefix>-<test name>-<pid>, empty: a folder left by an earlier run is cleared.
// The fixture removes it when the test ends.
inline std::filesystem::path FreshTestFolder(const std::string& Prefix)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        (Prefix + "-" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
         std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
