// The gear file's decoder: for any bytes, the gear or why it is damaged, never a crash or an
// escaping exception; and the gear it reads, written and read again, is the same gear.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "profile/gear_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto decoded = ocravel::decode_gear(bytes);
    const auto* gear = std::get_if<ocravel::Gear>(&decoded);
    if (!gear) {
        return 0;
    }
    for (const auto ending : {ocravel::LineEnding::Lf, ocravel::LineEnding::CrLf}) {
        const auto again = ocravel::decode_gear(ocravel::encode_gear(*gear, ending));
        const auto* reread = std::get_if<ocravel::Gear>(&again);
        if (!reread || !(*reread == *gear)) {
            std::abort();
        }
    }
    return 0;
}
