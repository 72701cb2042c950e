/*
 * Creates a folder named from two random numbers on construction and deletes it with all its
 * contents on destruction. Copying is deleted because a copy's destructor would remove the folder
 * while the original still used it.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed afterwards.

#include <filesystem>
#include <random>
#include <string>

struct TempFolder {
    std::filesystem::path Path;
    TempFolder()
    {
        std::random_device rd;
        Path =
            std::filesystem::temp_directory_path() / ("tamarind-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(Path);
    }
    ~TempFolder()
    {
        // With an error_code remove_all reports failure instead of throwing, which would end the
        // program from a destructor.
        std::error_code ec;
        std::filesystem::remove_all(Path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
};
