#pragma once
// The typed encoding of values in the preference store, and nothing else:
// every read goes to the store and every write reaches it durably before it
// returns; there is no cache.
//
//   bool                 integer 1 or 0 (only 1 reads as true)
//   int32, enums         integer
//   int64, DateTime      decimal text (a DateTime as its ticks)
//   float, double        float
//   text                 as it is
//   anything else        JSON text (a none optional as the empty text)
//
// A missing or unreadable value reads as the caller's default, silently; only
// an empty stored text reads back as the empty text. A failure of the store
// itself reaches the caller.

#include "core/records/Score.h"
#include "core/storage/ChangeTrack.h"
#include "core/time/DateTime.h"
#include "platform/Preferences.h"

#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace Tamarind {

template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

// Defined in core/storage/JsonText.h.
template <class T>
std::string ToJsonText(const T& value);
template <class T>
std::optional<T> FromJsonText(const std::string& text);

namespace StorageDetail {
template <class T>
concept Text = std::is_convertible_v<const T&, std::string_view>;
template <class T>
concept Long = std::signed_integral<T> && sizeof(T) == 8;
} // namespace StorageDetail

class LocalStorageManager {
public:
    // The store behind every operation; not owned. The app installs its file
    // store at start-up, tests a memory one; a wrapper can stand in between.
    static void SetStore(Platform::Preferences* store);
    // Throws std::logic_error when none is installed.
    static Platform::Preferences& Store();
    // The clock whose local date decides when daily values lapse; nullptr
    // returns to the system clock. Not owned.
    static void SetClock(const Engine::Clock* clock);

    template <class T>
    static T Get(const std::string& key, const T& defaultValue)
    {
        using namespace StorageDetail;
        if constexpr (std::is_enum_v<T>) return GetEnum(key, defaultValue);
        else if constexpr (std::same_as<T, bool>) return GetBoolean(key, defaultValue);
        else if constexpr (std::same_as<T, std::int32_t>) return GetInt(key, defaultValue);
        else if constexpr (Long<T>) return GetLong(key, defaultValue);
        else if constexpr (std::floating_point<T>) return GetFloating(key, defaultValue);
        else if constexpr (std::same_as<T, DateTime>) return GetDatetime(key, defaultValue);
        else if constexpr (std::same_as<T, std::string>) return GetString(key, defaultValue);
        else return GetObject(key, defaultValue);
    }

    template <class T>
    static void Set(const std::string& key, const T& value)
    {
        using namespace StorageDetail;
        if constexpr (std::floating_point<T>) SetFloating(key, value, false);
        else if constexpr (std::same_as<std::decay_t<T>, const char*> || std::same_as<std::decay_t<T>, char*>)
            SetString(key, value ? std::string(value) : std::string(), false);
        else if constexpr (Text<T>) SetString(key, std::string(std::string_view(value)), false);
        else if constexpr (std::same_as<T, DateTime>) SetDatetime(key, value, false);
        else if constexpr (std::same_as<T, bool>) SetBoolean(key, value, false);
        else if constexpr (Long<T>) SetLong(key, value, false);
        else if constexpr (std::same_as<T, std::int32_t>) SetInt(key, value, false);
        else if constexpr (std::is_enum_v<T>) {
            static_assert(sizeof(T) <= sizeof(std::int32_t), "stored enums fit an integer slot");
            SetInt(key, static_cast<std::int32_t>(value), false);
        } else SetObject(key, value, false);
    }

    static bool GetBoolean(const std::string& key, bool defaultValue);
    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue);
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue);
    static DateTime GetDatetime(const std::string& key, DateTime defaultValue);
    static std::string GetString(const std::string& key, const std::string& defaultValue);

    template <std::floating_point T>
    static T GetFloating(const std::string& key, T defaultValue)
    {
        auto value = Store().Get(key);
        auto* f = value ? std::get_if<float>(&*value) : nullptr;
        return f ? static_cast<T>(*f) : defaultValue;
    }

    // A stored number that names no member comes back as that number; one the
    // enum cannot even hold reads as the default.
    template <class E>
        requires std::is_enum_v<E>
    static E GetEnum(const std::string& key, E defaultValue)
    {
        using U = std::underlying_type_t<E>;
        auto stored = GetInt(key, static_cast<std::int32_t>(defaultValue));
        if (std::cmp_less(stored, std::numeric_limits<U>::min()) ||
            std::cmp_greater(stored, std::numeric_limits<U>::max()))
            return defaultValue;
        return static_cast<E>(static_cast<U>(stored));
    }

    template <class T>
    static T GetObject(const std::string& key, const T& defaultValue)
    {
        auto text = GetString(key, {});
        if (text.empty()) return defaultValue;
        auto value = FromJsonText<T>(text);
        return value ? std::move(*value) : defaultValue;
    }

    static void SetBoolean(const std::string& key, bool value, bool saveToMemory);
    static void SetInt(const std::string& key, std::int32_t value, bool saveToMemory);
    static void SetLong(const std::string& key, std::int64_t value, bool saveToMemory);
    static void SetDatetime(const std::string& key, DateTime value, bool saveToMemory);
    static void SetString(const std::string& key, const std::string& value, bool saveToMemory);

    template <std::floating_point T>
    static void SetFloating(const std::string& key, T value, bool saveToMemory)
    {
        SetFloat(key, static_cast<float>(value), saveToMemory);
    }

    template <class T>
    static void SetObject(const std::string& key, const T& value, bool saveToMemory)
    {
        WriteText(key, ToJsonText(value));
        if (!saveToMemory) return;
        if constexpr (std::same_as<T, Score>) RecordScore(key, value);
        else if constexpr (std::same_as<T, std::optional<Score>>) {
            if (value) RecordScore(key, *value);
        }
    }

    // A value that lapses when the local calendar day changes: the first read
    // on a later day deletes it and gives the default. A stamp in the future
    // (the clock was set back) keeps the value.
    template <class T>
    static T GetDaily(const std::string& key, const T& defaultValue)
    {
        if (DayHasPassed(key)) Store().DeleteKey(key);
        return Get<T>(key, defaultValue);
    }
    template <class T>
    static void SetDaily(const std::string& key, const T& value)
    {
        Set<T>(key, value);
        StampToday(key);
    }

    // Lists in "|"-separated text form, for numbers and texts without "|".
    // A list with an element that does not read back reads as empty.
    template <class T>
    static std::vector<T> GetList(const std::string& key)
    {
        std::vector<T> list;
        auto value = Store().Get(key);
        auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
        if (!text) return list;
        std::string_view rest = *text;
        for (;;) {
            auto bar = rest.find('|');
            auto item = ListItemFromText<T>(rest.substr(0, bar));
            if (!item) return {};
            list.push_back(std::move(*item));
            if (bar == std::string_view::npos) return list;
            rest.remove_prefix(bar + 1);
        }
    }
    // An empty list deletes the entry.
    template <class T>
    static void SaveList(const std::string& key, const std::vector<T>& current)
    {
        if (current.empty()) {
            Store().DeleteKey(key);
            Store().Save();
            return;
        }
        std::string text;
        for (std::size_t i = 0; i < current.size(); ++i) {
            if (i) text += '|';
            text += ListItemToText(current[i]);
        }
        SetString(key, text, false);
    }
    template <class T>
    static void AddToList(const std::string& key, const T& value)
    {
        auto list = GetList<T>(key);
        list.push_back(value);
        SaveList(key, list);
    }
    template <class T>
    static void ExtenList(const std::string& key, const std::vector<T>& value)
    {
        auto list = GetList<T>(key);
        list.insert(list.end(), value.begin(), value.end());
        SaveList(key, list);
    }

    static Tamarind::ChangeTrack ChangeTrack();
    static void SetChangeTrack(Tamarind::ChangeTrack record);
    // The current record, replaced by an empty one.
    static Tamarind::ChangeTrack FlushChanges();

    // Name of the day stamp of a daily value.
    static std::string DayStampName(const std::string& key) { return "DAY_OF____" + key; }

private:
    static void SetFloat(const std::string& key, float value, bool saveToMemory);
    static void WriteText(const std::string& key, const std::string& text);
    static void RecordScore(const std::string& key, const Score& value);
    static bool DayHasPassed(const std::string& key);
    static void StampToday(const std::string& key);

    template <class T>
    static std::string ListItemToText(const T& value)
    {
        if constexpr (std::is_enum_v<T>) return fmt::format("{}", static_cast<std::underlying_type_t<T>>(value));
        else if constexpr (StorageDetail::Text<T>) return std::string(std::string_view(value));
        else return fmt::format("{}", value);
    }
    template <class T>
    static std::optional<T> ListItemFromText(std::string_view text)
    {
        if constexpr (std::same_as<T, std::string>) return std::string(text);
        else if constexpr (std::same_as<T, bool>) {
            if (text == "true") return true;
            if (text == "false") return false;
            return std::nullopt;
        } else if constexpr (std::is_enum_v<T>) {
            auto n = ListItemFromText<std::underlying_type_t<T>>(text);
            return n ? std::optional<T>(static_cast<T>(*n)) : std::nullopt;
        } else {
            static_assert(std::is_arithmetic_v<T>, "list elements are numbers or texts");
            T value{};
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
            return value;
        }
    }
};

} // namespace Tamarind
