/*
 * Gives the device an id that stays the same between starts. A stored id is used if it passes the
 * format check; otherwise random bytes are written out as hexadecimal and saved before the id is
 * returned, so no caller gets an id that was not stored.
 */
#include "platform/DeviceId.h"

#include "engine/Log.h"
#include "platform/DataDir.h"

#include <sodium.h>

#include <stdexcept>
#include <system_error>

namespace Tamarind::Platform {

namespace {
constexpr const char* DeviceIdFile = "device-id";
constexpr std::size_t DeviceIdBytes = 16;
} // namespace

bool IsValidDeviceId(const std::string& text)
{
    // With the length fixed at 32, an empty or cut-off file fails here.
    if (text.size() != DeviceIdBytes * 2) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string LoadOrCreateDeviceId(const DataDir& dataDir)
{
    auto path = dataDir.Resolve(DeviceIdFile);
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        // A file that cannot be read is treated like one with bad content: both fall through to a
        // new id.
        try {
            auto text = DataDir::ReadFile(path);
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
            if (IsValidDeviceId(text)) return text;
        } catch (const DataPathError&) {}
        Engine::Log::Warning("The device id file was damaged; a new id is made.");
    }
    if (sodium_init() < 0) throw DataPathError("The random source is not available.");
    unsigned char bytes[DeviceIdBytes];
    randombytes_buf(bytes, sizeof bytes);
    char hex[DeviceIdBytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    std::string id = hex;
    // The line end added here is stripped again on reading, before the length is checked.
    DataDir::WriteFileAtomically(path, id + "\n");
    return id;
}

} // namespace Tamarind::Platform
