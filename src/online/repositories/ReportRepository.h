#pragma once
// ReportRepository: sends word reports to the cloud database, each under
// "reports" and a new random GUID, so two reports of one word are two
// records. A failed write fails the task; the callers bound the wait.

#include "engine/Task.h"
#include "online/repositories/ReportModel.h"

#include <string>

namespace Tamarind {

class ReportRepository {
public:
    static constexpr const char* RootName = "reports";

    ReportRepository() = default;
    Engine::Task<void> Send(ReportModel reportModel);

private:
    std::string root = RootName;
};

} // namespace Tamarind
