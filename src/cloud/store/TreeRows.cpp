/*
 * Converts between a JSON tree and rows of leaf path and scalar text. Flatten walks a value down
 * to its leaves, and Bytes measures the same rows through it; Assemble rebuilds the tree and then
 * turns densely numbered objects into arrays. ChildRange gives the path bounds that select a
 * node's descendants.
 */
#include "cloud/store/TreeRows.h"

#include <nlohmann/json.hpp>

namespace Tamarind::Cloud::TreeRows {

using nlohmann::json;

// For "a/b" this gives "a/b/", "a/b0" and 4, so "a/b/c" is cut to "c". The siblings "a/b-x" and
// "a/bc" fall outside, as '-' sorts before '/' and 'c' after '0'.
Range ChildRange(const std::string& path)
{
    // Keys never start with a control character, and every UTF-8 byte is
    // below 0xff, so these bounds take in every row of the root.
    if (path.empty()) return {"\x01", "\xff", 0};
    return {path + '/', path + '0', path.size() + 1};
}

void Flatten(const json& value, const std::string& base,
             const std::function<void(const std::string&, const std::string&)>& emit)
{
    auto childPath = [&](const std::string& key) { return base.empty() ? key : base + '/' + key; };
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) Flatten(*it, childPath(it.key()), emit);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) Flatten(value[i], childPath(std::to_string(i)), emit);
    } else if (!value.is_null()) {
        // Strings keep their JSON quotes, so "1" and 1 stay distinct when parsed back. Invalid
        // UTF-8 is replaced instead of making dump throw.
        emit(base, value.dump(-1, ' ', false, json::error_handler_t::replace));
    }
}

std::size_t Bytes(const json& value, const std::string& base, std::size_t skip)
{
    std::size_t bytes = 0;
    Flatten(value, base, [&](const std::string& path, const std::string& leaf) {
        // The min keeps the unsigned subtraction from wrapping. For {"b": true} under "a" with
        // skip 2, the path "a/b" counts 1 and "true" 4, so 5 in all.
        bytes += path.size() - std::min(skip, path.size()) + leaf.size();
    });
    return bytes;
}

namespace {
// Dense integer keys 0..n-1 read back as the array they were written as.
void Arrays(json& node)
{
    if (!node.is_object()) return;
    for (auto& child : node) Arrays(child);
    std::size_t n = node.size();
    // With n keys in the object, finding 0 to n-1 proves there are no others. Keys "0" and "2"
    // stay an object, so an array with a null in the middle reads back as one.
    for (std::size_t i = 0; i < n; ++i)
        if (!node.contains(std::to_string(i))) return;
    json array = json::array();
    for (std::size_t i = 0; i < n; ++i) array.push_back(std::move(node[std::to_string(i)]));
    node = std::move(array);
}
} // namespace

json Assemble(const std::vector<std::pair<std::string, std::string>>& rows)
{
    json root;
    for (auto& [path, text] : rows) {
        json leaf = json::parse(text, nullptr, false);
        if (path.empty()) {
            root = std::move(leaf);
            continue;
        }
        json* at = &root;
        std::size_t start = 0;
        while (true) {
            auto slash = path.find('/', start);
            auto key = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            // Turns a fresh null, or a scalar set by an earlier row, into an object so that it can
            // take the key.
            if (!at->is_object()) *at = json::object();
            at = &(*at)[key];
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        *at = std::move(leaf);
    }
    Arrays(root);
    return root;
}

} // namespace Tamarind::Cloud::TreeRows
