#pragma once
// DescriptiveError: an error with a line of context in front of it, for the
// console and the crash reporter.
//
// Message() is the context, " + ", then the original error's full text (its
// type and message); ToString() adds " + " and this error's own text. Log()
// writes ToString() to the console at error level and sends a non-fatal
// report (type and Message) to the crash reporter, which adds its custom keys,
// "LastActions" among them. Log() never throws and may be called from any
// thread; without an installed crash reporter only the console gets it.

#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tamarind {

class DescriptiveError : public std::exception {
public:
    DescriptiveError(std::exception_ptr originalError, std::string extraMessage);
    DescriptiveError(const std::exception& originalError, std::string extraMessage);

    const std::string& Message() const { return message; }
    std::string ToString() const;
    const char* what() const noexcept override { return message.c_str(); }
    std::exception_ptr OriginalError() const { return originalError; }
    const std::string& ExtraMessage() const { return extraMessage; }

    static void Log(std::exception_ptr ex, std::string_view extraMessage) noexcept;
    static void Log(const std::exception& ex, std::string_view extraMessage) noexcept;
    // Reports a new plain error carrying message.
    static void Log(std::string_view message, std::string_view extraMessage) noexcept;
    // The object's text (fmt-formattable) as context; "Description object is
    // null" for a null pointer.
    template <class T>
        requires(!std::is_same_v<std::remove_cv_t<T>, char>)
    static void Log(std::string_view message, const T* descriptionObject) noexcept
    {
        try {
            Log(message, descriptionObject ? std::string_view(fmt::format("{}", *descriptionObject))
                                           : std::string_view(NullDescription));
        } catch (...) {
            Log(message, std::string_view(NullDescription));
        }
    }

    static DescriptiveError Wrap(std::exception_ptr ex, std::string extraMessage);
    static DescriptiveError Wrap(std::string_view message, std::string extraMessage);

    static constexpr std::string_view NullDescription = "Description object is null";

private:
    static void Report(const DescriptiveError& error);

    std::exception_ptr originalError;
    std::string extraMessage;
    std::string message;
};

// The full text of an error: its dotted type name, ": ", its message.
std::string ErrorText(std::exception_ptr error);
std::string ErrorText(const std::exception& error);

} // namespace Tamarind
