/*
 * Writes a report's JSON as one new child of the reports node, suspending until the database
 * answers; a failure surfaces at the co_await, in the caller's task.
 */
#include "online/repositories/ReportRepository.h"

#include "online/repositories/Guid.h"
#include "platform/cloud/CloudDatabase.h"
#include "platform/cloud/CloudDatabaseAccess.h"

namespace Tamarind {

Engine::Task<void> ReportRepository::Send(ReportModel reportModel)
{
    auto reference = CloudDatabaseAccess::Database().Reference(root).Child(Guid::NewGuid());
    co_await reference.SetRawJsonValue(reportModel.ToJson());
}

} // namespace Tamarind
