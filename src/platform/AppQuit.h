#pragma once
// Quitting the game from inside it (the developers' panel, after new A/B
// groups, which only a new start can apply). The request is asynchronous:
// the program that runs the frames sees it after the current frame and ends
// cleanly, as if the player had closed the app.

#include <memory>

namespace Tamarind::Platform {

class AppQuit {
public:
    virtual ~AppQuit() = default;
    // Asks the program to end; asking again changes nothing. Any thread.
    virtual void Quit() = 0;
    virtual bool Requested() const = 0;
};

// This build's quit: the desktop programs poll a flag between frames.
std::unique_ptr<AppQuit> CreateAppQuit();

} // namespace Tamarind::Platform
