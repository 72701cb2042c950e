#pragma once
// Settings of this build that the analytics events carry.

namespace Tamarind::Services::AnalyticsBuildSettings {

// The app's package identifier, sent with the ad-revenue purchase.
inline constexpr const char* PackageName = "app.tamarind.wordblocks";

} // namespace Tamarind::Services::AnalyticsBuildSettings
