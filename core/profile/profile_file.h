#pragma once
// Reading a profile file from disk, bounded: a profile is small, so a large file, a
// directory, a FIFO or a device is refused before it can take memory or wait forever.
// The window and the command line read profiles through this one function.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

namespace ocravel {

// The largest file read as a profile; one byte more is refused.
inline constexpr std::uintmax_t PROFILE_MAX_BYTES = 1'048'576;

struct FileError {
    std::string reason;  // what is wrong, for "Could not load the profile <path>: <reason>"
};

// The largest gear file: room for thousands of rows, far beyond any bench, yet bounded.
inline constexpr std::uintmax_t GEAR_MAX_BYTES = 16 * 1'048'576;

// The bytes of the regular file at `path` (at most `max_bytes` of them), or why it cannot be
// `what` ("a profile"). Anything that is not a regular file is refused before it is opened.
std::variant<std::string, FileError> read_bounded_file(const std::filesystem::path& path,
                                                       std::uintmax_t max_bytes,
                                                       std::string_view what);

// The same for a profile (PROFILE_MAX_BYTES) and for the gear file (GEAR_MAX_BYTES).
std::variant<std::string, FileError> read_profile_file(const std::filesystem::path& path);
std::variant<std::string, FileError> read_gear_file(const std::filesystem::path& path);

}  // namespace ocravel
