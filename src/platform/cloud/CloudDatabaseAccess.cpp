/*
 * Looks up the installed bundle on each call, so a replaced database is picked up next time; the
 * returned reference is valid only while the bundle keeps that database.
 */
#include "platform/cloud/CloudDatabaseAccess.h"

#include "platform/Services.h"
#include "platform/cloud/CloudDatabase.h"
#include "platform/cloud/CloudError.h"

namespace Tamarind::CloudDatabaseAccess {

Platform::CloudDatabase& Database()
{
    auto* services = Platform::Services::Current();
    if (!services || !services->Database)
        throw Platform::CloudError(Platform::CloudErrorCode::Unavailable, "no cloud database is installed");
    return *services->Database;
}

} // namespace Tamarind::CloudDatabaseAccess
