#pragma once
// The JSON text form of stored records and lists, and its reading back.
//
// Kept out of LocalStorageManager.h so that the JSON library stays out of
// every file that reads a key: the catalogue's types are instantiated once in
// the catalogue; a file that stores a new type includes this header.

#include "core/storage/LocalStorageManager.h"

#include <nlohmann/json.hpp>

#include <exception>

namespace Tamarind {

template <class T>
std::string ToJsonText(const T& value)
{
    if constexpr (IsOptional<T>) {
        if (!value) return {};
        return nlohmann::json(*value).dump();
    } else {
        return nlohmann::json(value).dump();
    }
}

template <class T>
std::optional<T> FromJsonText(const std::string& text)
{
    try {
        auto json = nlohmann::json::parse(text);
        if constexpr (IsOptional<T>) {
            if (json.is_null()) return T{};
            return T(json.template get<typename T::value_type>());
        } else {
            return json.template get<T>();
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace Tamarind
