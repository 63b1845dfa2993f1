// Any bytes given as a map text: the reader never crashes, keeps exactly the records it says
// it keeps, and reads back what it writes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.hpp"
#include "world/save_data.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (eng::Log::SetEcho(false), eng::Log::SetCapacity(64), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SaveDataReadReport report;
    const SaveData map = SaveData::FromJson(text, &report);
    if (report.skipped < 0 || report.skipped > report.records) std::abort();
    if (static_cast<int>(map.jsonBlocks.size()) != report.records - report.skipped) std::abort();
    SaveDataReadReport again;
    const SaveData copy = SaveData::FromJson(map.ToJson(), &again);
    if (!again.parsed || again.skipped != 0 || !(copy.jsonBlocks == map.jsonBlocks)) std::abort();
    eng::Log::Clear();
    return 0;
}
