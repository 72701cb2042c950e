/*
 * Works out which listeners a write concerns and hands their event texts to the caller's emit. Add
 * registers a listener and sends its first state through Refresh; Changed compares the written
 * path with each listener's path and sends a whole value, looks at one child, or refreshes. Events
 * are built from what the store holds at the call, so the write has to be in the store before
 * Changed runs. Value and child events pass Checked, whose ServiceError makes Add fail and makes
 * Changed end the listener.
 */
#include "cloud/TreeListeners.h"

#include "cloud/Session.h"
#include "cloud/store/Store.h"
#include "cloud/wire/Limits.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tamarind::Cloud {

using nlohmann::json;

namespace {
// The replace handler writes bad UTF-8 as replacement characters; the default handler would throw
// in the middle of a change.
std::string ValueText(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

// The same text as the event object dumped whole (its keys in order), made
// from a value written out once for every listener of the node.
std::string ValueEventFromText(std::uint64_t id, const std::string& valueText)
{
    // valueText must already be JSON, as it is spliced in unquoted: id 7 and null give
    // {"event":"value","listen":7,"value":null}.
    std::string event = R"({"event":"value","listen":)";
    event += std::to_string(id);
    event += R"(,"value":)";
    event += valueText;
    event += '}';
    return event;
}

std::string CancelEvent(std::uint64_t id, ErrorCode code, std::string_view error)
{
    return json{{"event", "cancel"}, {"listen", id}, {"code", CodeName(code)}, {"error", error}}.dump(
        -1, ' ', false, json::error_handler_t::replace);
}
std::string ChildEvent(std::uint64_t id, const std::string& key, const json& value)
{
    return json{{"event", "child"}, {"listen", id}, {"key", key}, {"value", value}}.dump(
        -1, ' ', false, json::error_handler_t::replace);
}
} // namespace

void TreeListeners::Add(const std::shared_ptr<Session>& session, std::uint64_t id, ListenKind kind,
                        const TreePath& path, const Emit& emit)
{
    // An id names at most one listener in a session; a replaced one moves to the end of the order.
    Remove(session, id);
    auto& listener = listeners[nextOrder++];
    listener.session = session;
    listener.id = id;
    listener.kind = kind;
    listener.path = path;
    // The entry is in the map before its first events go out, so a failure has to take it out
    // again.
    try {
        Refresh(listener, session, emit);
    } catch (...) {
        Remove(session, id);
        throw;
    }
}

std::string TreeListeners::Checked(std::string event) const
{
    if (event.size() > Limits::MaxMessageBytes)
        throw ServiceError(ErrorCode::TooLarge,
                           fmt::format("The node is too large to send ({} bytes; a message holds at most {}).",
                                       event.size(), Limits::MaxMessageBytes));
    return event;
}

namespace {
// Compares ownership, not pointers, so it needs no lock and still works once the session has
// expired.
bool Same(const std::weak_ptr<Session>& a, const std::shared_ptr<Session>& b)
{
    return !a.owner_before(b) && !b.owner_before(a);
}
} // namespace

void TreeListeners::Remove(const std::shared_ptr<Session>& session, std::uint64_t id)
{
    std::erase_if(listeners, [&](auto& entry) { return Same(entry.second.session, session) && entry.second.id == id; });
}

void TreeListeners::RemoveSession(const std::shared_ptr<Session>& session)
{
    std::erase_if(listeners,
                  [&](auto& entry) { return Same(entry.second.session, session) || entry.second.session.expired(); });
}

void TreeListeners::Recheck(const std::shared_ptr<Session>& session,
                            const std::function<bool(const TreePath&)>& mayRead, const Emit& emit)
{
    // emit runs while the map is being walked, so it must not add or remove listeners.
    std::erase_if(listeners, [&](auto& entry) {
        auto& listener = entry.second;
        if (!Same(listener.session, session) || mayRead(listener.path)) return false;
        emit(session, CancelEvent(listener.id, ErrorCode::PermissionDenied, PermissionDeniedText));
        return true;
    });
}

void TreeListeners::Refresh(Listener& listener, const std::shared_ptr<Session>& session, const Emit& emit)
{
    if (listener.kind == ListenKind::Value) {
        emit(session, Checked(ValueEventFromText(listener.id, ValueText(store.Read(listener.path)))));
        return;
    }
    auto keys = store.ChildKeys(listener.path);
    // Events follow TreeKeyLess order, which the plain string order of the set below need not
    // match.
    std::sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return TreeKeyLess(a, b); });
    std::set<std::string> present(keys.begin(), keys.end());
    // A child that went away and comes back is new again.
    std::erase_if(listener.children, [&](auto& key) { return !present.contains(key); });
    // With a and b reported and b and c present, a is forgotten, b stays silent and c is sent.
    for (auto& key : keys)
        if (!listener.children.contains(key)) ChildAppeared(listener, session, key, emit);
}

void TreeListeners::ChildAppeared(Listener& listener, const std::shared_ptr<Session>& session, const std::string& key,
                                  const Emit& emit)
{
    auto childPath = listener.path;
    childPath.push_back(key);
    // Noted before the size check; if that throws, the callers drop the whole listener, and this
    // set with it.
    listener.children.insert(key);
    emit(session, Checked(ChildEvent(listener.id, key, store.Read(childPath))));
}

void TreeListeners::Changed(const TreePath& path, const Emit& emit)
{
    // Listeners on one node share its read and its text.
    std::map<TreePath, std::string> values;
    std::erase_if(listeners, [](auto& entry) { return entry.second.session.expired(); });
    std::vector<std::uint64_t> ended;
    for (auto& [order, listener] : listeners) {
        auto session = listener.session.lock();
        if (!session) continue;
        // For a listener at rooms/a, a write at rooms/a/x/y is below, one at rooms or rooms/a is
        // at or above, and one at rooms/b is skipped.
        bool below = IsPrefixOf(listener.path, path) && path.size() > listener.path.size();
        bool atOrAbove = IsPrefixOf(path, listener.path);
        if (!below && !atOrAbove) continue;
        try {
            if (listener.kind == ListenKind::Value) {
                auto cached = values.find(listener.path);
                if (cached == values.end())
                    cached = values.emplace(listener.path, ValueText(store.Read(listener.path))).first;
                emit(session, Checked(ValueEventFromText(listener.id, cached->second)));
            } else if (below) {
                // Being below means path is longer, so this index exists. It names the direct
                // child the write went through: x for a write at rooms/a/x/y.
                auto& key = path[listener.path.size()];
                auto childPath = listener.path;
                childPath.push_back(key);
                bool exists = store.Exists(childPath);
                if (exists && !listener.children.contains(key)) ChildAppeared(listener, session, key, emit);
                else if (!exists) listener.children.erase(key);
            } else {
                // A write here or higher can add and remove many children at once, so the whole
                // set is compared.
                Refresh(listener, session, emit);
            }
        } catch (const ServiceError& e) {
            // The client could not take it: the listener ends, and says why.
            emit(session, CancelEvent(listener.id, e.Code(), e.what()));
            // Erasing inside the loop would invalidate its iterator, so the keys are kept until it
            // ends.
            ended.push_back(order);
        }
    }
    for (auto order : ended) listeners.erase(order);
}

} // namespace Tamarind::Cloud
