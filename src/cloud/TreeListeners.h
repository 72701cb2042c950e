#pragma once
// The listeners of the tree, across all sessions, and the events a change
// makes for them. Value listeners get the node's value at once and again
// after every write at, above or below it (removal included: null). Child
// listeners get each existing child in key order at once, then each child
// that appears. Events are made right after each write inside the group and
// sent after its commit, so every client sees them in the same order. An
// event too large for a client to take (Limits::MaxMessageBytes) is never
// sent: a listen of such a node fails TooLarge, and a listener whose node
// grows past it ends with a cancel event. Service thread only.

#include "cloud/wire/Message.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace Tamarind::Cloud {

class Session;
class Store;

class TreeListeners {
public:
    using Emit = std::function<void(const std::shared_ptr<Session>&, std::string)>;
    explicit TreeListeners(Store& store) : store(store) {}

    // Registers (replacing one of the same id in the session) and emits the present state.
    void Add(const std::shared_ptr<Session>& session, std::uint64_t id, ListenKind kind, const TreePath& path,
             const Emit& emit);
    void Remove(const std::shared_ptr<Session>& session, std::uint64_t id);
    void RemoveSession(const std::shared_ptr<Session>& session);
    // Ends, with a cancel event, each listener of the session whose node
    // mayRead now refuses (its user changed or signed out).
    void Recheck(const std::shared_ptr<Session>& session, const std::function<bool(const TreePath&)>& mayRead,
                 const Emit& emit);
    // After a write at path.
    void Changed(const TreePath& path, const Emit& emit);
    std::size_t Count() const { return listeners.size(); }

private:
    struct Listener {
        // The transport owns its sessions; a listener of one that is gone ends.
        std::weak_ptr<Session> session;
        std::uint64_t id = 0;
        ListenKind kind = ListenKind::Value;
        TreePath path;
        std::set<std::string> children; // child listeners: the children reported so far
    };
    std::string Checked(std::string event) const;
    void Refresh(Listener& listener, const std::shared_ptr<Session>& session, const Emit& emit);
    void ChildAppeared(Listener& listener, const std::shared_ptr<Session>& session, const std::string& key,
                       const Emit& emit);

    Store& store;
    std::map<std::uint64_t, Listener> listeners; // by order of registration
    std::uint64_t nextOrder = 1;
};

} // namespace Tamarind::Cloud
