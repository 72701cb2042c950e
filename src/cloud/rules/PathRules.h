#pragma once
// PathRules: who may read and write which nodes. A rule is a path pattern
// ("remoteProgress/$uid"), an access level for reading and one for writing,
// and optionally create-only (a write there is refused once the node
// exists). A "$name" segment matches any key; "$uid" also binds it, and
// Owner access then asks that it is the caller's own user id.
//
// A grant at a node holds for everything below it, and what no rule grants
// is refused; a create-only node that exists refuses every write at or
// below it, whichever rule granted it. The operator passes every rule. Refusals throw ServiceError
// (PermissionDenied) with the database's own text.

#include "cloud/wire/TreePath.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Tamarind::Cloud {

enum class Access { Nobody, Owner, Player, Anyone };

struct PathRule {
    TreePath Pattern;
    Access Read = Access::Nobody;
    Access Write = Access::Nobody;
    bool CreateOnly = false;
    // The most the granted node may hold (measured as the subtree quota is),
    // below the service's quota; 0: only the service's.
    std::size_t MaxBytes = 0;
    // Each write it grants makes a new record that counts against the
    // writer's daily allowance (Rate::NewRecord).
    bool Counted = false;
};

// Who is asking: a signed-in user's id (empty: nobody signed in), or the operator.
struct Caller {
    std::string UserId;
    bool Operator = false;
};

class PathRules {
public:
    PathRules() = default;
    explicit PathRules(std::vector<PathRule> rules) : rules(std::move(rules)) {}

    // The game's rules: own records for their user only, published content
    // read-only, everything else refused.
    static PathRules Default();
    // From JSON: [{"path": "...", "read": "owner", "write": "nobody", "createOnly": false,
    // "maxBytes": 0, "counted": false}, ...]; access is "nobody", "owner", "player" or
    // "anyone". Throws ServiceError(InvalidArgument).
    static PathRules FromJson(const nlohmann::json& rules);

    bool MayRead(const Caller& caller, const TreePath& path) const;
    void CheckRead(const Caller& caller, const TreePath& path) const;
    // exists(path) tells whether a node is there now, for create-only rules,
    // including those at nodes below path that the write would replace.
    void CheckWrite(const Caller& caller, const TreePath& path, const nlohmann::json& value,
                    const std::function<nlohmann::json(const TreePath&)>& read) const;
    // The node of the rule that grants the caller writing path (a prefix of
    // path, such as remoteProgress/<uid>): what a subtree quota is held on.
    // Throws the refusal when no rule grants it.
    TreePath GrantedNode(const Caller& caller, const TreePath& path) const;
    // The rule that grants it, or the refusal.
    const PathRule& GrantingRule(const Caller& caller, const TreePath& path) const;

private:
    const PathRule* WriteGrant(const Caller& caller, const TreePath& path) const;

    std::vector<PathRule> rules;
};

} // namespace Tamarind::Cloud
