/*
 * Writes one id under another in the cloud database and turns a failure into a log line.
 */
#include "online/repositories/RecordedUserIdRepository.h"

#include "engine/Log.h"
#include "platform/cloud/CloudDatabase.h"
#include "platform/cloud/CloudDatabaseAccess.h"

#include <nlohmann/json.hpp>

namespace Tamarind {

Engine::Task<void> RecordedUserIdRepository::Update(std::string currentUserId, std::string recordedUserId)
{
    try {
        // Awaited inside the try, so an exception from the write itself also lands in the catch
        // below.
        co_await CloudDatabaseAccess::Database().Reference(Node).Child(currentUserId).SetValue(recordedUserId);
    } catch (const std::exception& e) {
        Engine::Log::Error("[RecordedUserIdRepository] The user id of {} could not be recorded: {}", currentUserId,
                           e.what());
    }
}

} // namespace Tamarind
