#pragma once
// RunState: the state of one game that lives in statics across the rooms
// (AS, AC, Bootstrap, the menu's locks, the hooks app/ fills). Each owner
// registers the reset of its statics as a RunState::Part at namespace scope
// in the source file that defines them (not inline in a header), so the part
// is linked wherever they are used; Reset() runs every part, and a second
// game in the same process starts as a new program does. GameApp calls it as
// a game begins and ends, each test fixture as it is set up and torn down.
// Main thread only.

#include <functional>

namespace Tamarind {

class RunState {
public:
    // Puts every registered part back as a new program has it.
    static void Reset();

    // One owner's share of the reset, kept for the life of the program.
    class Part {
    public:
        explicit Part(std::function<void()> reset);
    };
};

} // namespace Tamarind
