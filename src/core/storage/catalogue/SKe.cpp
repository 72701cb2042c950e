// The JSON text forms of the catalogue's record and list types, made once
// here so that readers of the keys need not see the JSON library.

#include "core/storage/catalogue/SKe.h"
#include "core/storage/JsonText.h"

namespace Tamarind {

#define TAMARIND_STORED_AS_JSON(...)                                                                                   \
    template std::string ToJsonText<__VA_ARGS__>(const __VA_ARGS__&);                                                  \
    template std::optional<__VA_ARGS__> FromJsonText<__VA_ARGS__>(const std::string&);

TAMARIND_STORED_AS_JSON(std::optional<AuthResult>)
TAMARIND_STORED_AS_JSON(std::optional<Score>)
TAMARIND_STORED_AS_JSON(std::optional<PlayerScore>)
TAMARIND_STORED_AS_JSON(std::optional<std::vector<Language>>)
TAMARIND_STORED_AS_JSON(std::optional<std::vector<ProgressItemType>>)
TAMARIND_STORED_AS_JSON(std::optional<std::vector<int>>)
TAMARIND_STORED_AS_JSON(Score)

#undef TAMARIND_STORED_AS_JSON

// The saved board is written with its fields in their fixed order.
template <>
std::string ToJsonText<std::optional<LevelSaveData>>(const std::optional<LevelSaveData>& value)
{
    return value ? ToOrderedJsonText(*value) : std::string{};
}
template std::optional<std::optional<LevelSaveData>> FromJsonText<std::optional<LevelSaveData>>(const std::string&);

} // namespace Tamarind
