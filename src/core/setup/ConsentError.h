#pragma once
// ConsentError: why the consent service could not answer, with the
// service's error code (the start-up writes both to the console).

#include <stdexcept>
#include <string>

namespace Tamarind::Services {

class ConsentError : public std::runtime_error {
public:
    ConsentError(const std::string& message, int code) : std::runtime_error(message), code(code) {}
    int Code() const { return code; }

    static constexpr int UpdateFailed = 1;
    static constexpr int Unavailable = 2;
    static constexpr int NotRequested = 3;
    static constexpr int FormFailed = 4;

private:
    int code;
};

} // namespace Tamarind::Services
