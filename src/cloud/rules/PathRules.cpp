/*
 * Decides reads and writes by walking a list of path patterns. Allows tests whether the caller has
 * the access level at all, Matches whether the pattern covers the path, and a rule grants only
 * when both hold. Rules add up: none can take away what another grants, apart from create-only
 * rules, which CheckWrite tests separately against the stored data. GrantingRule and GrantedNode
 * give the rule behind a write and the node its limits apply to.
 */
#include "cloud/rules/PathRules.h"

#include "cloud/wire/ServiceError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdint>

namespace Tamarind::Cloud {

using nlohmann::json;

namespace {
constexpr const char* OwnerSegment = "$uid";
// A word report is a handful of short fields; anything near this is no report.
constexpr std::size_t ReportMaxBytes = 1024;

// Whether the pattern's first pattern.size() keys match path's.
bool Matches(const PathRule& rule, const TreePath& path, const Caller& caller, Access access)
{
    // A pattern covers its own node and what is below, not what is above: "reports/$id" does not
    // match the path "reports".
    if (rule.Pattern.size() > path.size()) return false;
    for (std::size_t i = 0; i < rule.Pattern.size(); ++i) {
        auto& segment = rule.Pattern[i];
        if (segment.starts_with('$')) {
            // The id is compared only for Owner access. With "remoteProgress/$uid", the path
            // remoteProgress/u1/x matches for caller u1 and not for u2; with another access level
            // "$uid" is a plain wildcard.
            if (segment == OwnerSegment && access == Access::Owner && path[i] != caller.UserId) return false;
            continue;
        }
        if (segment != path[i]) return false;
    }
    return true;
}

bool Allows(Access access, const Caller& caller)
{
    switch (access) {
    case Access::Anyone: return true;
    case Access::Player:
    // For Owner this is only half of the test: it asks for a signed-in caller, and Matches then
    // compares the id.
    case Access::Owner: return !caller.UserId.empty();
    case Access::Nobody: return false;
    }
    return false;
}

Access ParseAccess(const json& value)
{
    // A field left out of the rule arrives here as null, so what is not stated is not granted. A
    // misspelled word is an error instead of a silent Nobody.
    if (value.is_null()) return Access::Nobody;
    if (value == "nobody") return Access::Nobody;
    if (value == "owner") return Access::Owner;
    if (value == "player") return Access::Player;
    if (value == "anyone") return Access::Anyone;
    BadInput(fmt::format("Unknown access {} in the rules.", value.dump()));
}

// Empty segments are skipped, so "/a//$uid/" gives the keys a and $uid. An empty text gives an
// empty pattern, which matches every path, so such a rule covers the whole tree.
TreePath ParsePattern(const std::string& text)
{
    TreePath pattern;
    for (std::size_t start = 0; start <= text.size();) {
        auto slash = text.find('/', start);
        auto key = text.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!key.empty()) {
            // "$name" is a wildcard; any other segment must be a real key.
            if (!key.starts_with('$') && !IsValidTreeKey(key)) BadInput(fmt::format("Invalid rule path \"{}\".", text));
            pattern.push_back(key);
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return pattern;
}

// Calls fn(nodePath) for each existing node below base (from its value) that
// matches the pattern's remaining segments.
void ForEachBelow(const json& value, TreePath& at, const TreePath& pattern,
                  const std::function<void(const TreePath&)>& fn)
{
    // The length of at is also the depth reached, so at must start as base's path. It is extended
    // before each descent and cut back after, and the caller gets it back unchanged.
    if (at.size() == pattern.size()) {
        fn(at);
        return;
    }
    if (!value.is_structured()) return;
    auto& segment = pattern[at.size()];
    auto visit = [&](const std::string& key, const json& child) {
        at.push_back(key);
        ForEachBelow(child, at, pattern, fn);
        at.pop_back();
    };
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it)
            if (segment.starts_with('$') || segment == it.key()) visit(it.key(), *it);
    } else {
        for (std::size_t i = 0; i < value.size(); ++i)
            if (segment.starts_with('$') || segment == std::to_string(i)) visit(std::to_string(i), value[i]);
    }
}

// The node at path[from..] inside value, through objects and arrays alike
// (a node whose keys are 0..n-1 reads back as an array); null when absent.
const json& Below(const json& value, const TreePath& path, std::size_t from)
{
    // Static because a reference to it is returned and must outlive the call.
    static const json null;
    const json* at = &value;
    for (std::size_t i = from; i < path.size(); ++i) {
        if (at->is_object()) {
            auto it = at->find(path[i]);
            if (it == at->end()) return null;
            at = &*it;
        } else if (at->is_array()) {
            auto& key = path[i];
            std::size_t index = 0;
            auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
            // Only the usual spelling of an index counts: "0" and "12" do, "01" and "1x" do not.
            // An empty key already fails in from_chars, so key[0] is not reached for it.
            bool plain = ec == std::errc() && end == key.data() + key.size() && (key == "0" || key[0] != '0');
            if (!plain || index >= at->size()) return null;
            at = &(*at)[index];
        } else {
            return null;
        }
    }
    return *at;
}
} // namespace

PathRules PathRules::Default()
{
    std::vector<PathRule> rules;
    for (auto own : {"recordedUserId", "pings", "remoteProgress"})
        rules.push_back({{own, OwnerSegment}, Access::Owner, Access::Owner, false});
    // Readable without signing in. No caller but the operator can write these, as the operator is
    // let through before the rules are looked at.
    for (auto published : {"config", "levelSetBlocks", "nextLevels", "questions"})
        rules.push_back({{published}, Access::Anyone, Access::Nobody, false});
    // Players send word reports and never see, change or take back one.
    rules.push_back({{"reports", "$id"}, Access::Nobody, Access::Player, true, ReportMaxBytes, true});
    return PathRules(std::move(rules));
}

PathRules PathRules::FromJson(const json& list)
{
    if (!list.is_array()) BadInput("The rules are a JSON list.");
    std::vector<PathRule> rules;
    for (auto& item : list) {
        if (!item.is_object() || !item.contains("path") || !item["path"].is_string())
            BadInput("A rule needs a \"path\".");
        // The default is made unsigned on purpose: the check below refuses a signed number, even
        // 0. Parsed JSON gives unsigned for 5, while -1, 1.5 and "5" are refused.
        auto maxBytes = item.value("maxBytes", json(std::uint64_t{0}));
        if (!maxBytes.is_number_unsigned()) BadInput("A rule's \"maxBytes\" is a count of bytes.");
        rules.push_back({ParsePattern(item["path"].get<std::string>()), ParseAccess(item.value("read", json())),
                         ParseAccess(item.value("write", json())), item.value("createOnly", false),
                         maxBytes.get<std::size_t>(), item.value("counted", false)});
    }
    return PathRules(std::move(rules));
}

bool PathRules::MayRead(const Caller& caller, const TreePath& path) const
{
    if (caller.Operator) return true;
    for (auto& rule : rules)
        if (Allows(rule.Read, caller) && Matches(rule, path, caller, rule.Read)) return true;
    return false;
}

void PathRules::CheckRead(const Caller& caller, const TreePath& path) const
{
    if (!MayRead(caller, path)) Refuse();
}

const PathRule* PathRules::WriteGrant(const Caller& caller, const TreePath& path) const
{
    // The first match wins, and with it come its MaxBytes, Counted and pattern length. Where two
    // rules grant the same path, their order in the list therefore decides which limits hold.
    for (auto& rule : rules)
        if (Allows(rule.Write, caller) && Matches(rule, path, caller, rule.Write)) return &rule;
    return nullptr;
}

// Caller.Operator is not looked at here or in GrantedNode, so an operator is refused unless a rule
// grants the path as for any other caller.
const PathRule& PathRules::GrantingRule(const Caller& caller, const TreePath& path) const
{
    auto* rule = WriteGrant(caller, path);
    if (!rule) Refuse();
    return *rule;
}

TreePath PathRules::GrantedNode(const Caller& caller, const TreePath& path) const
{
    auto& rule = GrantingRule(caller, path);
    // Cuts the path to the pattern's length: remoteProgress/u1/level/3 under "remoteProgress/$uid"
    // gives remoteProgress/u1. Matches has made sure that the path is long enough.
    return TreePath(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(rule.Pattern.size()));
}

// Needs a grant first, then looks at create-only nodes at or above the path, then at those below
// it. read must return the value stored now, with null for a node that is not there; value is what
// the write would put at path.
void PathRules::CheckWrite(const Caller& caller, const TreePath& path, const json& value,
                           const std::function<json(const TreePath&)>& read) const
{
    if (caller.Operator) return;
    if (!WriteGrant(caller, path)) Refuse();
    // A create-only node, once there, takes no further write, whichever rule
    // granted it; this one or one below it.
    for (auto& rule : rules) {
        // Anyone is passed so that "$uid" matches any key: the node is protected whoever writes,
        // not just against its owner.
        if (!rule.CreateOnly || !Matches(rule, path, caller, Access::Anyone)) continue;
        TreePath node(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(rule.Pattern.size()));
        if (!read(node).is_null()) Refuse();
    }
    // A write above a create-only node may not replace one that is there.
    for (auto& rule : rules) {
        if (!rule.CreateOnly || rule.Pattern.size() <= path.size()) continue;
        bool above = true;
        // Only the keys the path has are compared, so this finds patterns that could have nodes
        // under it.
        for (std::size_t i = 0; i < path.size() && above; ++i)
            above = rule.Pattern[i].starts_with('$') || rule.Pattern[i] == path[i];
        if (!above) continue;
        TreePath at = path;
        json old = read(path);
        ForEachBelow(old, at, rule.Pattern, [&](const TreePath& node) {
            // An existing node may be written back as it is. With r1 stored, a write of r1
            // unchanged plus a new r2 to "reports" passes; leaving r1 out makes it null, which
            // differs, and is refused. Both values are rooted at path, hence the start at
            // path.size().
            if (Below(value, node, path.size()) != Below(old, node, path.size())) Refuse();
        });
    }
}

} // namespace Tamarind::Cloud
