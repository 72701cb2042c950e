#pragma once
// A seed folder: what a new store starts with, written by the content build
// or by hand for tests (docs/cloud.md):
//   database/<path>.json   the node at <path> (its value, any JSON)
//   storage/<path>         a file of file storage at <path>, as bytes
// Every key of a path is checked as any client's would be.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Tamarind::Cloud {

struct SeedFolder {
    std::vector<std::pair<std::string, nlohmann::json>> Nodes;                // shallow paths first
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> Files;
};

// Throws ServiceError(InvalidArgument) naming the file that is wrong.
SeedFolder ReadSeedFolder(const std::filesystem::path& folder);

} // namespace Tamarind::Cloud
