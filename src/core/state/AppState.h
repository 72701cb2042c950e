#pragma once
// The state of the running app that many parts share. Nothing here is
// stored: every value starts from its initial value on each start.
// Main thread only.

#include "core/language/Language.h"

#include <string>

namespace Tamarind {

enum class GameMode { SinglePlayer = 0, MultiPlayer = 1, MiniGame = 2 };

// Application state.
struct AS {
    static inline bool HasGameLoaded = false; // set once start-up is done, never cleared
    static inline bool IsCloudReady = false;  // set by a successful start-up sign-in only
    static inline Language Language = Language::AZ;
    static inline int Level = 0;              // level part of per-level keys; nothing sets it
    static inline bool AdBanModel = false;
    static inline bool ShouldGiveDaily = false;
};

// Application constants, set by the application-constants task.
struct AC {
    // The app's package identifier: its store page and the ad-revenue event.
    static constexpr const char* PackageName = "app.tamarind.wordblocks";
    static inline int ApplicationVersion = 46;
    static inline std::string UserId;
    static inline std::string PersistentDataPath;
    static inline std::string StreamingDataPath;
    static inline std::string AssetsPath;
    static inline int InstallationVersion = 0;
};

} // namespace Tamarind
