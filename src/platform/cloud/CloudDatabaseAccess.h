#pragma once
// The installed cloud database, for the repositories of every room. Throws
// CloudError(Unavailable) when the game runs without one.

namespace Tamarind::Platform {
class CloudDatabase;
}

namespace Tamarind::CloudDatabaseAccess {

Platform::CloudDatabase& Database();

} // namespace Tamarind::CloudDatabaseAccess
