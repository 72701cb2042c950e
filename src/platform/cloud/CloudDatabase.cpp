/*
 * Gives tree nodes as references, each a database pointer with a path, whose operations forward to
 * that database. The constructor normalizes through JoinPath, so an invalid path throws there and
 * a stored path has no leading, trailing or doubled slash. Key and Parent rely on this when they
 * cut at the last slash. The pointer does not own the database, which must outlive its references.
 */
#include "platform/cloud/CloudDatabase.h"

#include "platform/cloud/CloudPath.h"

#include <nlohmann/json.hpp>

namespace Tamarind::Platform {

DatabaseReference CloudDatabase::Root() { return DatabaseReference(*this, ""); }
DatabaseReference CloudDatabase::Reference(const std::string& path) { return DatabaseReference(*this, path); }

DatabaseReference::DatabaseReference(CloudDatabase& database, const std::string& path)
    : database(&database), path(JoinPath("", path))
{}

std::string DatabaseReference::Key() const
{
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

DatabaseReference DatabaseReference::Child(const std::string& relativePath) const
{
    return DatabaseReference(*database, JoinPath(path, relativePath));
}

DatabaseReference DatabaseReference::Parent() const
{
    // Without a slash the path is a single key or already the root, and both give the root:
    // "game/abc" yields "game", "game" yields "".
    auto slash = path.rfind('/');
    return DatabaseReference(*database, slash == std::string::npos ? std::string() : path.substr(0, slash));
}

DatabaseReference DatabaseReference::Push() const { return Child(database->NewPushKey()); }

Engine::Task<void> DatabaseReference::SetValue(const nlohmann::json& value) const { return database->Set(path, value); }

ListenerId DatabaseReference::OnValueChanged(DatabaseListener listener) const
{
    return database->ListenValue(path, std::move(listener));
}

ListenerId DatabaseReference::OnChildAdded(DatabaseListener listener) const
{
    return database->ListenChildAdded(path, std::move(listener));
}

} // namespace Tamarind::Platform
