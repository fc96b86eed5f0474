#include "profile/profile_file.h"
#include "fields/catalogue.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>

namespace ocravel {
namespace {

std::string kind_of(std::filesystem::file_type type) {
    using std::filesystem::file_type;
    switch (type) {
        case file_type::directory:
            return say("it is a folder, not a file");
        case file_type::fifo:
            return say("it is a pipe (FIFO), not a file");
        case file_type::character:
        case file_type::block:
            return say("it is a device, not a file");
        case file_type::socket:
            return say("it is a socket, not a file");
        default:
            return say("it is not a regular file");
    }
}

FileError system_error(const std::string& what, const std::error_code& code) {
    return {what + ": " + code.message()};
}

}  // namespace

std::variant<std::string, FileError> read_profile_file(const std::filesystem::path& path) {
    return read_bounded_file(path, PROFILE_MAX_BYTES, OC_TEXT("a profile"));
}

std::variant<std::string, FileError> read_gear_file(const std::filesystem::path& path) {
    return read_bounded_file(path, GEAR_MAX_BYTES, OC_TEXT("a gear file"));
}

std::variant<std::string, FileError> read_bounded_file(const std::filesystem::path& path,
                                                       std::uintmax_t max_bytes,
                                                       std::string_view what) {
    std::error_code code;
    const auto status = std::filesystem::status(path, code);
    if (code) {
        return system_error(say("it cannot be opened"), code);
    }
    if (status.type() != std::filesystem::file_type::regular) {
        return FileError{kind_of(status.type())};
    }

    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return system_error(say("it cannot be opened"),
                            std::error_code(errno, std::generic_category()));
    }
    // One byte beyond the limit tells a file of exactly the limit from a larger one, without
    // trusting a size that can change between the look and the read.
    // Read in pieces, so that a small file costs no buffer of the whole bound.
    std::string bytes;
    std::string piece(std::min<std::uintmax_t>(max_bytes + 1, 1 << 16), '\0');
    while (bytes.size() <= max_bytes && file) {
        const auto room = std::min<std::uintmax_t>(piece.size(), max_bytes + 1 - bytes.size());
        file.read(piece.data(), static_cast<std::streamsize>(room));
        bytes.append(piece.data(), static_cast<std::size_t>(file.gcount()));
    }
    if (file.bad()) {
        return system_error(say("it cannot be read"),
                            std::error_code(errno, std::generic_category()));
    }
    if (bytes.size() > max_bytes) {
        const auto size = std::filesystem::file_size(path, code);
        const std::string shown = code || size <= max_bytes
                                      ? say("more than %1", {std::to_string(max_bytes)})
                                      : std::to_string(size);
        return FileError{say("it is too large to be %1 (%2 bytes; %1 has at most %3)",
                             {say(what), shown, std::to_string(max_bytes)})};
    }
    return bytes;
}

}  // namespace ocravel
