#pragma once
// Driver: the game steered by JSON commands, one object a line in and one a
// line out. Every command answers {"ok": true, ...} or {"ok": false,
// "error": "..."} and the driver goes on. The scene starts with the first
// command that runs a frame, so "prefs", "cloud" and "fault" can prepare a
// state first. When the game asks to quit during a command, that command's
// reply carries "quit": true and the driver takes no further command.

#include <memory>
#include <string>

namespace Tamarind::App {

class GameApp;

class Driver {
public:
    static constexpr float FrameSeconds = 1.0f / 60;
    // "wait" runs at most this long of game time in one command.
    static constexpr double MaxWaitSeconds = 3600;
    // Pointer coordinates and ids are refused beyond this, either way.
    static constexpr double MaxPointerNumber = 100000;

    explicit Driver(GameApp& app);
    ~Driver();

    // One command line in, one reply line out (no newline).
    std::string Handle(const std::string& line);
    // The game asked to quit: the program ends after this reply.
    bool Quitting() const;

private:
    struct State;
    std::unique_ptr<State> state;
    GameApp& app;
};

} // namespace Tamarind::App
