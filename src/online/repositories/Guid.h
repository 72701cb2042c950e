#pragma once
// Random GUIDs in their standard text form: 32 lower-case hexadecimal digits
// in groups of 8, 4, 4, 4 and 12 joined by "-" (version 4, variant 1). They
// draw from the shared generator, so a seeded run repeats them.

#include <string>

namespace Tamarind::Guid {

std::string NewGuid();

} // namespace Tamarind::Guid
