#pragma once
// RecordedUserIdRepository: which device identity a cloud user belongs to,
// recorded at "recordedUserId/<cloud user id>" after every start-up sign-in,
// so that support actions, the server clock and match entries filed under
// the device identity stay reachable from every cloud user it ever had.

#include "engine/Task.h"

#include <string>

namespace Tamarind {

class RecordedUserIdRepository {
public:
    static constexpr const char* Node = "recordedUserId";

    // Writes recordedUserId as text under the current user's id. A failed
    // write is logged and the task still completes: the record is a
    // convenience for support, never a reason to fail a sign-in.
    static Engine::Task<void> Update(std::string currentUserId, std::string recordedUserId);
};

} // namespace Tamarind
