/*
 * Presents a JSON tree as snapshots, each a key, a shared root and a pointer into that root. The
 * public constructors make a new root; Child and Children walk down from the current node and hand
 * the same root on, so the JSON itself is not copied. A JSON null counts as absent at every level.
 */
#include "platform/cloud/DataSnapshot.h"

#include "platform/cloud/CloudPath.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Tamarind::Platform {

namespace {
// Absent snapshots share this one null, so Value can return a reference even without a node.
const nlohmann::json& Null()
{
    static const nlohmann::json null;
    return null;
}

const nlohmann::json* Descend(const nlohmann::json* node, const std::string& key)
{
    if (!node) return nullptr;
    if (node->is_object()) {
        auto it = node->find(key);
        return it == node->end() ? nullptr : &*it;
    }
    if (node->is_array()) {
        // Arrays stand for nodes keyed "0", "1", ...
        std::size_t index = 0;
        for (char c : key) {
            // Giving up once index passes the size keeps a long run of digits from overflowing it.
            if (c < '0' || c > '9' || index > node->size()) return nullptr;
            index = index * 10 + static_cast<std::size_t>(c - '0');
        }
        // Only the plain form of a number matches: in an array of 12, "7" finds an element, while
        // "07", "" and "12" do not.
        if (key.empty() || (key.size() > 1 && key[0] == '0') || index >= node->size()) return nullptr;
        return &(*node)[index];
    }
    return nullptr;
}
} // namespace

DataSnapshot::DataSnapshot() = default;

DataSnapshot::DataSnapshot(std::string key, const nlohmann::json& value)
    : DataSnapshot(std::move(key), nlohmann::json(value))
{}

DataSnapshot::DataSnapshot(std::string key, nlohmann::json&& value) : key(std::move(key))
{
    if (value.is_null()) return;
    root = std::make_shared<const nlohmann::json>(std::move(value));
    node = root.get();
}

// node must point into root. A JSON null becomes a null pointer here, so Exists needs only a
// pointer test.
DataSnapshot::DataSnapshot(std::string key, std::shared_ptr<const nlohmann::json> root, const nlohmann::json* node)
    : key(std::move(key)), root(std::move(root)), node(node && !node->is_null() ? node : nullptr)
{}

bool DataSnapshot::Exists() const { return node != nullptr; }

const nlohmann::json& DataSnapshot::Value() const { return node ? *node : Null(); }

std::string DataSnapshot::RawJson() const { return Value().dump(); }

DataSnapshot DataSnapshot::Child(std::string_view path) const
{
    const nlohmann::json* at = node;
    std::string last = key;
    // After a failed step Descend passes nullptr on while last still advances, so a missing "a/b"
    // gives an absent snapshot with the key "b".
    for (auto& k : SplitPath(path)) {
        at = Descend(at, k);
        last = k;
    }
    return DataSnapshot(last, root, at);
}

std::size_t DataSnapshot::ChildrenCount() const
{
    if (!node || !(node->is_object() || node->is_array())) return 0;
    // [null, 5, null] counts as 1, in step with what Children returns.
    return static_cast<std::size_t>(std::count_if(node->begin(), node->end(), [](auto& v) { return !v.is_null(); }));
}

std::vector<DataSnapshot> DataSnapshot::Children() const
{
    std::vector<DataSnapshot> out;
    if (!node) return out;
    if (node->is_object()) {
        for (auto it = node->begin(); it != node->end(); ++it)
            if (!it->is_null()) out.push_back(DataSnapshot(it.key(), root, &*it));
        // nlohmann::json iterates an object in plain string order, so the database's order needs
        // this sort.
        std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return KeyLess(a.Key(), b.Key()); });
    } else if (node->is_array()) {
        for (std::size_t i = 0; i < node->size(); ++i)
            if (!(*node)[i].is_null()) out.push_back(DataSnapshot(std::to_string(i), root, &(*node)[i]));
    }
    return out;
}

} // namespace Tamarind::Platform
