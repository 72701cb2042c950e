#pragma once
// The device's unique identifier: a random id made on the first start and
// kept in its own file in the data folder, outside the preference store, so
// clearing the preferences does not make the device a new one.

#include <string>

namespace Tamarind::Platform {

class DataDir;

// 32 lower-case hexadecimal digits. Reads the id file; when it is missing or
// damaged, makes a new id and writes it (atomically). Throws DataPathError
// when the file cannot be written.
std::string LoadOrCreateDeviceId(const DataDir& dataDir);

// Whether text is an id of the form above.
bool IsValidDeviceId(const std::string& text);

} // namespace Tamarind::Platform
