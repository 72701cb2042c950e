#pragma once
// Random GUIDs in their standard text form: 32 lower-case hexadecimal digits
// in groups of 8, 4, 4, 4 and 12 joined by "-" (version 4, variant 1). They
// name records that every install writes side by side (reports, alerts), so
// they draw from the system's random source, never from the seedable shared
// generator: two installs, or two runs under one seed, never share one.

#include <string>

namespace Tamarind::Guid {

// Throws std::runtime_error when the system has no random source.
std::string NewGuid();

} // namespace Tamarind::Guid
