/*
 * Keeps the signed-in user in a JSON file whose session token is encrypted with a separate key
 * file. Save seals the token and writes the record; Load reverses that and answers nullopt when a
 * step fails. Both get the key through Key, so either one may create the key file. Disk errors are
 * logged and swallowed here: a caller sees a missing user, not an exception from Save.
 */
#include "cloud/client/StoredUser.h"

#include "cloud/wire/Base64.h"
#include "cloud/wire/ServiceError.h"
#include "engine/Log.h"
#include "platform/DataDir.h"

#include <nlohmann/json.hpp>
#include <sodium.h>

namespace Tamarind::Cloud {

using nlohmann::json;

StoredUser::StoredUser(std::filesystem::path dataDir) : dataDir(std::move(dataDir)) {}

bool StoredUser::Present() const
{
    std::error_code ec;
    return !dataDir.empty() && std::filesystem::exists(dataDir / FileName, ec);
}

// Only a damaged key file is handled here. Any other failure, including one from the second
// LoadOrCreateSecret, leaves as an exception and is caught in Load or Save. After a replacement
// the token in the user file no longer opens, so Load answers nullopt until the next Save.
SecretKey StoredUser::Key() const
{
    auto file = dataDir / KeyFileName;
    try {
        return LoadOrCreateSecret(file);
    } catch (const DamagedFileError& e) {
        // Without this a new account would be made on every start: what the
        // old key sealed is lost either way.
        Engine::Log::Warning("[CloudClient] {} A new key is made.", e.what());
        std::error_code ec;
        std::filesystem::remove_all(file, ec);
        return LoadOrCreateSecret(file);
    }
}

std::optional<StoredUserRecord> StoredUser::Load() const
{
    if (dataDir.empty() || !std::filesystem::exists(dataDir / FileName)) return std::nullopt;
    try {
        auto file = json::parse(Platform::DataDir::ReadFile(dataDir / FileName));
        auto key = Key();
        auto sealed = DecodeBase64(file.at("token").get<std::string>());
        // The decoded bytes are nonce, then MAC, then ciphertext: 24 + 16 bytes before the token's
        // own length. The check comes first because the subtraction below is unsigned and would
        // wrap for shorter input. 140 sealed bytes give a token of 100.
        if (!sealed || sealed->size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return std::nullopt;
        std::string token(sealed->size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
        if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(token.data()),
                                       sealed->data() + crypto_secretbox_NONCEBYTES,
                                       sealed->size() - crypto_secretbox_NONCEBYTES, sealed->data(), key.data()) != 0)
            return std::nullopt;
        return StoredUserRecord{file.at("uid").get<std::string>(), file.value("name", ""),
                                file.value("anonymous", true), std::move(token)};
    } catch (const std::exception& e) {
        Engine::Log::Warning("[CloudClient] The stored cloud user cannot be read: {}", e.what());
        return std::nullopt;
    }
}

void StoredUser::Save(const StoredUserRecord& user) const
{
    if (dataDir.empty()) return;
    try {
        auto key = Key();
        std::vector<std::uint8_t> sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + user.Token.size());
        // Each Save draws a new random nonce, since the key stays the same and secretbox must not
        // use one nonce twice with a key. It is stored in front, where Load looks for it.
        randombytes_buf(sealed.data(), crypto_secretbox_NONCEBYTES);
        crypto_secretbox_easy(sealed.data() + crypto_secretbox_NONCEBYTES,
                              reinterpret_cast<const unsigned char*>(user.Token.data()), user.Token.size(),
                              sealed.data(), key.data());
        json file = {{"uid", user.UserId},
                     {"name", user.DisplayName},
                     {"anonymous", user.Anonymous},
                     {"token", EncodeBase64(sealed)}};
        Platform::DataDir::WriteFileAtomically(dataDir / FileName, file.dump(2));
    } catch (const std::exception& e) {
        Engine::Log::Warning("[CloudClient] The cloud user cannot be kept: {}", e.what());
    }
}

void StoredUser::Clear() const
{
    if (dataDir.empty()) return;
    std::error_code ec;
    // The key file stays, so the next Save seals with the same key. A file that is already gone is
    // no error.
    std::filesystem::remove(dataDir / FileName, ec);
}

} // namespace Tamarind::Cloud
