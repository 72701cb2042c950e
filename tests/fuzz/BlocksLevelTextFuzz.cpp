// Damaged blocks level texts, dictionaries and hinted-level tables (they come
// from the cloud and from downloaded files): each reads as an error or as
// data, never as a crash, and a level that reads writes back to itself.

#include "content/blocks/BlocksHintedLevelData.h"
#include "content/blocks/BlocksRemoteLevelData.h"
#include "content/blocks/WordDictionary.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace Tamarind;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto level = BlocksRemoteLevelData::Deserialize(text);
        const auto again = BlocksRemoteLevelData::Deserialize(level.Serialize());
        if (again.Words != level.Words) __builtin_trap();
        for (const auto& word : level.Words)
            if (word.empty()) __builtin_trap(); // a level can always be finished
        if (level.Hint && !level.Hint->empty() && *level.Hint != "null" && again.Hint != level.Hint) __builtin_trap();
    } catch (const BlocksLevelTextError&) {}

    const WordDictionary dictionary{std::string(text)};
    if (dictionary.Count() > size) __builtin_trap();
    const auto bar = text.find('|');
    if (bar != std::string_view::npos && dictionary.Count() == 0 && text.find('\n') == std::string_view::npos &&
        text.find('\r') == std::string_view::npos) {
        // A single line whose number did not parse: nothing may be found.
        if (dictionary.Contains(text.substr(0, bar))) __builtin_trap();
    }

    try {
        (void)BlocksHintedLevelData::ParseTable(text);
    } catch (const HintedLevelError&) {}
    return 0;
}
