#pragma once
// Errors met while closing views are reported, never swallowed silently.

#include <exception>
#include <string>

namespace Tamarind::UI {
void ReportNavigationError(const std::exception& error, const std::string& context);
}
