/*
 * Keeps provider accounts in one JSON file, as an object with an array per provider, or in a plain
 * list in memory when there is no folder. Both calls take the same lock, so a Keep's read, change
 * and write cannot interleave with another call on this object. Failures on disk are logged and
 * not passed on, so a sign-in goes on even if its account could not be stored.
 */
#include "cloud/client/InstallAccounts.h"

#include "engine/Log.h"
#include "platform/DataDir.h"
#include "platform/SecretBox.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Tamarind::Cloud {

using nlohmann::json;

namespace {
// Parses without exceptions: broken text gives a discarded value, which fails the object test like
// any other wrong shape. A missing file is normal and logs nothing.
json ReadAll(const std::filesystem::path& file)
{
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return json::object();
    auto all = json::parse(Platform::DataDir::ReadFile(file), nullptr, false);
    if (!all.is_object()) {
        Engine::Log::Warning("[CloudClient] The install's provider accounts cannot be read; none are kept");
        return json::object();
    }
    return all;
}
} // namespace

InstallAccounts::InstallAccounts(std::filesystem::path dataDir) : dataDir(std::move(dataDir)) {}

std::vector<InstallAccount> InstallAccounts::List(const std::string& provider) const
{
    std::lock_guard lock(mutex);
    std::vector<InstallAccount> out;
    if (dataDir.empty()) {
        for (auto& [kept, account] : memory)
            if (kept == provider) out.push_back(account);
        return out;
    }
    try {
        auto all = ReadAll(dataDir / FileName);
        auto list = all.value(provider, json::array());
        if (!list.is_array()) return out;
        Platform::SecretBox box(dataDir / Platform::SecretBox::KeyFileName);
        for (auto& entry : list) {
            if (!entry.is_object()) continue;
            auto credential = box.Open(entry.value("credential", ""));
            // One credential that does not open drops just its own entry.
            if (!credential) continue;
            out.push_back({entry.value("subject", ""), entry.value("name", ""), std::move(*credential)});
        }
    } catch (const std::exception& e) {
        // Accounts gathered before the exception are still returned.
        Engine::Log::Warning("[CloudClient] The install's provider accounts cannot be read: {}", e.what());
    }
    return out;
}

void InstallAccounts::Keep(const std::string& provider, const InstallAccount& account)
{
    std::lock_guard lock(mutex);
    if (dataDir.empty()) {
        std::erase_if(memory,
                      [&](auto& kept) { return kept.first == provider && kept.second.Subject == account.Subject; });
        memory.emplace_back(provider, account);
        return;
    }
    try {
        auto file = dataDir / FileName;
        auto all = ReadAll(file);
        auto old = all.value(provider, json::array());
        json list = json::array();
        // Leaves out the account's earlier entry and appends it anew: A, B followed by A again
        // becomes B, A.
        if (old.is_array())
            for (auto& entry : old)
                if (entry.is_object() && entry.value("subject", "") != account.Subject) list.push_back(entry);
        Platform::SecretBox box(dataDir / Platform::SecretBox::KeyFileName);
        list.push_back(
            {{"subject", account.Subject}, {"name", account.Name}, {"credential", box.Seal(account.Credential)}});
        // Replaces this provider's array alone; the others are written back as read.
        all[provider] = std::move(list);
        Platform::DataDir::WriteFileAtomically(file, all.dump(2));
    } catch (const std::exception& e) {
        Engine::Log::Warning("[CloudClient] The provider account cannot be kept on this install: {}", e.what());
    }
}

} // namespace Tamarind::Cloud
