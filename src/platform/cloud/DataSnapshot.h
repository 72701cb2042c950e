#pragma once
// DataSnapshot: what a one-time read or a listener of the realtime database
// hands over: a key and an immutable JSON value (null when the node does not
// exist). Cheap to copy; children share the value.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tamarind::Platform {

class DataSnapshot {
public:
    // An absent node.
    DataSnapshot();
    DataSnapshot(std::string key, const nlohmann::json& value);
    DataSnapshot(std::string key, nlohmann::json&& value);

    const std::string& Key() const { return key; }
    bool Exists() const;
    // null when absent.
    const nlohmann::json& Value() const;
    // The value as JSON text; "null" when absent.
    std::string RawJson() const;

    // A descendant by relative path ("players/0/name"); absent when missing.
    DataSnapshot Child(std::string_view path) const;
    bool HasChild(std::string_view path) const { return Child(path).Exists(); }
    bool HasChildren() const { return ChildrenCount() > 0; }
    std::size_t ChildrenCount() const;
    // The direct children in the database's key order (see CloudPath.h).
    std::vector<DataSnapshot> Children() const;

private:
    DataSnapshot(std::string key, std::shared_ptr<const nlohmann::json> root, const nlohmann::json* node);

    std::string key;
    std::shared_ptr<const nlohmann::json> root; // keeps node alive
    const nlohmann::json* node = nullptr;       // null: absent
};

} // namespace Tamarind::Platform
