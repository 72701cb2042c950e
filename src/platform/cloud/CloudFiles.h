#pragma once
// Cloud file storage, as the game calls it: a file's bytes by its path.

#include "engine/Task.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Tamarind::Platform {

class CloudFiles {
public:
    virtual ~CloudFiles() = default;
    // Fails with CloudError(TooLarge) when the file has more than maxBytes,
    // NotFound when there is none.
    virtual Engine::Task<std::vector<std::uint8_t>> Download(const std::string& path, std::size_t maxBytes) = 0;
};

} // namespace Tamarind::Platform
