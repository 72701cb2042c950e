/*
 * Checks a size given as text and finds the resources folder from the program's own path.
 */
#include "app/GameOptions.h"

#include <cstdio>
#include <unistd.h>

namespace Tamarind::App {

namespace {
constexpr int MinSide = 120;
constexpr int MaxSide = 8192;
} // namespace

bool ParseSize(const std::string& text, int& width, int& height)
{
    int w = 0, h = 0, consumed = 0;
    // %n counts the characters read: "540x960px" stops at 7 of 9 and is refused, leaving width and
    // height untouched.
    if (std::sscanf(text.c_str(), "%dx%d%n", &w, &h, &consumed) != 2 || consumed != static_cast<int>(text.size()))
        return false;
    if (w < MinSide || h < MinSide || w > MaxSide || h > MaxSide) return false;
    width = w;
    height = h;
    return true;
}

std::filesystem::path DefaultResourceDir(const char* argv0)
{
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0, ec);
    // /opt/game/bin/play gives /opt/game/resources.
    return exe.parent_path().parent_path() / "resources";
}

} // namespace Tamarind::App
