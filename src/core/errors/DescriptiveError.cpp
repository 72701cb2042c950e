/*
 * Turns an exception, held by pointer or by reference, into one line of text and sends it to the
 * console and the crash reporter. The constructors build the message once through ErrorText(); the
 * Log() functions make a DescriptiveError and pass it to Report(), the plain-text one by way of
 * the exception_ptr one. Exceptions thrown while reporting are caught in Log().
 */
#include "core/errors/DescriptiveError.h"

#include "core/component/TamBehaviour.h"
#include "engine/Log.h"
#include "platform/CrashReporter.h"
#include "platform/Services.h"

#include <stdexcept>

namespace Tamarind {

std::string ErrorText(const std::exception& error)
{
    // A DescriptiveError gives its own ToString(), so wrapping one in another keeps the inner
    // context in the text.
    if (auto* described = dynamic_cast<const DescriptiveError*>(&error)) return described->ToString();
    return FullTypeName(typeid(error)) + ": " + error.what();
}

std::string ErrorText(std::exception_ptr error)
{
    if (!error) return "(no error)";
    try {
        // An exception_ptr gives no direct access to its object; rethrowing it reaches the type
        // and message.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return ErrorText(e);
    } catch (...) {
        // A thrown value not derived from std::exception, such as an int, has no what() to read.
        return "unknown error";
    }
}

DescriptiveError::DescriptiveError(std::exception_ptr originalError, std::string extraMessage)
    : originalError(std::move(originalError)), extraMessage(std::move(extraMessage))
{
    // Reads the members through this, because the parameters of the same names have been moved
    // from.
    message = this->extraMessage + " + " + ErrorText(this->originalError);
}

// OriginalError() stays null for an error built this way.
DescriptiveError::DescriptiveError(const std::exception& originalError, std::string extraMessage)
    : extraMessage(std::move(extraMessage))
{
    // The caller's exception may be a temporary: keep its text, not the object.
    message = this->extraMessage + " + " + ErrorText(originalError);
}

std::string DescriptiveError::ToString() const
{
    // The message appears twice: M gives "M + ", the type name, ": M".
    return message + " + " + FullTypeName(typeid(*this)) + ": " + message;
}

void DescriptiveError::Report(const DescriptiveError& error)
{
    Engine::Log::Error(error.ToString());
    auto* services = Platform::Services::Current();
    if (services && services->Crash) services->Crash->RecordException(FullTypeName(typeid(error)), error.Message());
}

void DescriptiveError::Log(std::exception_ptr ex, std::string_view extraMessage) noexcept
{
    try {
        Report(DescriptiveError(std::move(ex), std::string(extraMessage)));
    } catch (const std::exception& e) {
        try {
            Engine::Log::Error("Reporting an error failed: {}", e.what());
        } catch (...) {}
    } catch (...) {}
}

void DescriptiveError::Log(const std::exception& ex, std::string_view extraMessage) noexcept
{
    try {
        Report(DescriptiveError(ex, std::string(extraMessage)));
    } catch (const std::exception& e) {
        try {
            Engine::Log::Error("Reporting an error failed: {}", e.what());
        } catch (...) {}
    } catch (...) {}
}

void DescriptiveError::Log(std::string_view message, std::string_view extraMessage) noexcept
{
    try {
        // Wrapped as a std::runtime_error, the text takes the same path as a caught error.
        Log(std::make_exception_ptr(std::runtime_error(std::string(message))), extraMessage);
    } catch (...) {}
}

DescriptiveError DescriptiveError::Wrap(std::exception_ptr ex, std::string extraMessage)
{
    return DescriptiveError(std::move(ex), std::move(extraMessage));
}

DescriptiveError DescriptiveError::Wrap(std::string_view message, std::string extraMessage)
{
    return DescriptiveError(std::make_exception_ptr(std::runtime_error(std::string(message))), std::move(extraMessage));
}

} // namespace Tamarind
