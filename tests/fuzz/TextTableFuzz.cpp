// Damaged text tables and damaged stored values: each reads as an error or a
// default, never as a crash or a read outside the bytes.

#include "core/localisation/TextTable.h"
#include "core/records/AuthResult.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "platform/Preferences.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using namespace Tamarind;

namespace {
Platform::Preferences& Store()
{
    // Built once, on the first call, and kept for the whole process: LocalStorageManager gets only
    // a raw pointer, so the static must go on owning the store.
    static auto store = [] {
        auto s = Platform::MemoryPreferences();
        LocalStorageManager::SetStore(s.get());
        return s;
    }();
    return *store;
}

void ReadTable(const std::uint8_t* data, std::size_t size)
{
    try {
        TextTable table(std::vector<std::uint8_t>(data, data + size), "fuzz");
        std::size_t total = 0;
        // Adding up the sizes also catches texts that overlap, which could each lie inside the
        // bytes and still total more than size.
        for (int i = 0; i < TextNameCount; ++i) total += table.Text(static_cast<TextNames>(i)).size();
        if (total > size) __builtin_trap(); // every text lies inside the bytes
    } catch (const TextTableError&) {}
}

// Nothing is caught here, so an exception from a read ends the run as a crash. The store outlives
// each input, but all six keys are written again before they are read.
void ReadStoredValues(const std::uint8_t* data, std::size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    auto& store = Store();
    for (const char* key : {"Language", "UsedLanguages", "AuthResult", "InstallationDate", "Level", "UserName"})
        store.SetString(key, text);
    if (size >= 4) {
        std::int32_t number;
        // Copied rather than cast, as data need not be aligned for an int.
        std::memcpy(&number, data, 4);
        store.SetInt("Level", number);
        store.SetInt("Language", number);
    }
    (void)LS::Get(SKe::Language);
    (void)LS::Get(SKe::UsedLanguages);
    (void)LS::Get(SKe::AuthResult);
    (void)LS::Get(SKe::InstallationDate);
    (void)LS::Get(SKe::Level);
    (void)LS::Get(SKe::UserName);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ReadTable(data, size);
    ReadStoredValues(data, size);
    return 0;
}
