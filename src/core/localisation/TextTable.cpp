/*
 * Checks the whole FlexBuffers blob once, in the constructor, so that Text can index it without
 * checking its structure again. The table owns the bytes, and the views it hands out point into
 * them, so a view must not outlive its table.
 */
#include "core/localisation/TextTable.h"

#include <flatbuffers/flexbuffers.h>

#include <string>

namespace Tamarind {

TextTable::TextTable(std::vector<std::uint8_t> data, std::string_view source) : bytes(std::move(data))
{
    auto fail = [&](const std::string& reason) {
        return TextTableError("the text table " + std::string(source) + " " + reason);
    };
    // The verifier walks every offset, so the reads below stay inside the bytes.
    if (bytes.empty() || !flexbuffers::VerifyBuffer(bytes.data(), bytes.size())) throw fail("is damaged");
    auto root = flexbuffers::GetRoot(bytes);
    if (!root.IsVector()) throw fail("is no list of texts");
    auto texts = root.AsVector();
    // Keys are plain positions in the vector, so a table of another length does not fit this key
    // set.
    if (texts.size() != static_cast<std::size_t>(TextNameCount))
        throw fail("holds " + std::to_string(texts.size()) + " texts, not " + std::to_string(TextNameCount));
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (!texts[i].IsString()) throw fail("has no text at " + std::to_string(i));
}

std::string_view TextTable::Text(TextNames name) const
{
    auto index = static_cast<std::int32_t>(name);
    // The same count the constructor demanded, so an index that passes here is inside the vector.
    if (index < 0 || index >= TextNameCount) return {};
    auto text = flexbuffers::GetRoot(bytes).AsVector()[static_cast<std::size_t>(index)].AsString();
    return {text.c_str(), text.size()};
}

} // namespace Tamarind
