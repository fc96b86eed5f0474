/*
 * Tests read_profile_file and read_gear_file, which give a file's bytes as a string or a FileError
 * with a reason. The fixture makes a fresh temporary directory for each test and removes it
 * afterwards. file_of writes a file of a chosen size made of spaces. The tests check each reader's
 * byte bound exactly at the limit and one byte past it, that bytes come back unchanged, and that a
 * folder, a missing path, a FIFO or a device are refused with a reason naming what they are.
 */
#include "profile/profile_file.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif
#include <fstream>
#include <string>

namespace ocravel {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class ProfileFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The random seed and the test name keep the directories of different tests and runs
        // apart.
        dir = fs::temp_directory_path() /
              ("profile_file_test_" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path file_of(std::uintmax_t size) const {
        fs::path path = dir / "profile.json";
        // The temporary ofstream is destroyed at the end of the statement, so the file is flushed
        // and closed before the path is returned.
        std::ofstream(path, std::ios::binary) << std::string(size, ' ');
        return path;
    }
    // Gives the error reason, or a note with the byte count, so a failed check shows what the read
    // actually returned.
    static std::string reason(const std::variant<std::string, FileError>& read) {
        const auto* error = std::get_if<FileError>(&read);
        return error ? error->reason
                     : "(read " + std::to_string(std::get<0>(read).size()) + " bytes)";
    }
    fs::path dir;
};

// The gear file has a bound of its own: what a profile may not be, the gear file may.
TEST_F(ProfileFile, GearFileHasItsOwnLargerBound) {
    // Twice the profile bound is too large for a profile but within the gear bound.
    const fs::path two_mib = file_of(2 * PROFILE_MAX_BYTES);
    EXPECT_TRUE(std::holds_alternative<std::string>(read_gear_file(two_mib)));
    EXPECT_TRUE(std::holds_alternative<FileError>(read_profile_file(two_mib)));
    const auto at_limit = read_gear_file(file_of(GEAR_MAX_BYTES));
    ASSERT_TRUE(std::holds_alternative<std::string>(at_limit)) << reason(at_limit);
    EXPECT_EQ(std::get<std::string>(at_limit).size(), 16'777'216u);
    // One byte past the gear bound is refused, and the reason quotes both the size and the bound.
    EXPECT_EQ(reason(read_gear_file(file_of(GEAR_MAX_BYTES + 1))),
              "it is too large to be a gear file (16777217 bytes; a gear file has at most "
              "16777216)");
}

TEST_F(ProfileFile, ReadsUpToTheLimitAndRefusesOneByteMore) {
    const auto at_limit = read_profile_file(file_of(PROFILE_MAX_BYTES));
    ASSERT_TRUE(std::holds_alternative<std::string>(at_limit)) << reason(at_limit);
    EXPECT_EQ(std::get<std::string>(at_limit).size(), 1'048'576u);

    EXPECT_EQ(reason(read_profile_file(file_of(PROFILE_MAX_BYTES + 1))),
              "it is too large to be a profile (1048577 bytes; a profile has at most 1048576)");
    // A far larger file gets the same message with its own size, which suggests refusal by size
    // rather than by reading up to the bound.
    EXPECT_EQ(reason(read_profile_file(file_of(50'000'000))),
              "it is too large to be a profile (50000000 bytes; a profile has at most 1048576)");
}

TEST_F(ProfileFile, GivesTheBytesUnchanged) {
    const fs::path path = dir / "crlf.json";
    // The s suffix keeps the bytes after the embedded NUL. The text also has CRLF line ends and a
    // JSON escape, which must all come back unchanged, undecoded and unconverted.
    const std::string bytes = "{\r\n    \"F-stop\": \"\\u03bc\"\r\n}\0x"s;
    std::ofstream(path, std::ios::binary) << bytes;
    const auto read = read_profile_file(path);
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << reason(read);
    EXPECT_EQ(std::get<std::string>(read), bytes);
}

TEST_F(ProfileFile, RefusesWhatIsNotARegularFileBeforeOpeningIt) {
    EXPECT_EQ(reason(read_profile_file(dir)), "it is a folder, not a file");
    // rfind(prefix, 0) == 0 checks only that the reason starts with the prefix, since the rest
    // comes from the system.
    EXPECT_EQ(reason(read_profile_file(dir / "missing.json")).rfind("it cannot be opened: ", 0),
              0u);
#ifndef _WIN32  // Windows has neither FIFOs in the file system nor /dev
    // Opening a FIFO with no writer would wait forever: the test hangs if it is opened.
    const fs::path fifo = dir / "pipe.json";
    // mode 0600 lets the owner read and write the FIFO; a return of 0 means it was made.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(reason(read_profile_file(fifo)), "it is a pipe (FIFO), not a file");
    EXPECT_EQ(reason(read_profile_file("/dev/zero")), "it is a device, not a file");
#endif
}

}  // namespace
}  // namespace ocravel
