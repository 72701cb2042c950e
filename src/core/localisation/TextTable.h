#pragma once
// TextTable: one language's texts as the content build writes them, a
// FlexBuffers vector with one UTF-8 string per text key, in key order.
//
// The bytes are checked once when read (a well-formed buffer, a vector of
// exactly TextNameCount strings), so a lookup is a plain index into the
// buffer that cannot fail or read out of bounds, however the file was damaged.

#include "core/localisation/TextNames.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tamarind {

// A table that cannot be used; the message names its source and the reason.
class TextTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TextTable {
public:
    // Throws TextTableError naming source when the bytes are no text table.
    TextTable(std::vector<std::uint8_t> bytes, std::string_view source);

    // The text of a key; "" for a value outside the key set.
    std::string_view Text(TextNames name) const;
    const std::vector<std::uint8_t>& Bytes() const { return bytes; }

private:
    std::vector<std::uint8_t> bytes;
};

} // namespace Tamarind
