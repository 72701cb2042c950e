#pragma once
// ABTest: one A/B test. A player's group is drawn once, from the group list
// in the remote configuration (or the test's built-in list), stored in the
// preference store under "<TestName>__ABTEST__value" and kept for good. A
// committed group in the configuration ("Committed_<TestName>") is given to
// every new player instead of a draw. Players who installed before the test
// existed get its default group without a draw.
//
// A draw is announced through GroupDrawn(), which analytics turns into its
// "ABTestTrack" event. Main thread only.

#include "core/time/DateTime.h"
#include "engine/Signal.h"

#include <string>

namespace Tamarind {

class ABTest {
public:
    virtual ~ABTest() = default;

    virtual std::string TestName() const = 0;
    virtual int StartVersion() const = 0;
    virtual DateTime StartDate() const = 0;
    virtual int DefaultValue() const = 0;
    virtual std::string DefaultConfig() const = 0;
    virtual bool IsOn() const = 0;

    // The stored group, or DefaultValue() when none is stored. Throws
    // std::invalid_argument ("<TestName> is not started") before Start().
    virtual int Value() const { return GetValue(); }
    virtual std::string Key() const { return TestName() + KeySuffix; }
    // The first draw of a player: the committed group, else a random one of the list.
    virtual void Initialize();
    // A new draw from the current list, ignoring any commitment; not reported.
    virtual void Restart();

    // Keeps a stored group, gives the default to players outside the test,
    // draws for the others; then the test counts as started.
    void Start();
    // Installed at or after the test's start version and date.
    bool ShouldTest() const;
    bool ShouldInitialize() const;
    int GetValue() const;
    void SetValue(int value);
    void SetValueAdmin(int value) { SetValue(value); }
    bool Started() const { return started; }

    // (test name, group) after every reported draw.
    static Engine::Signal<std::string, int>& GroupDrawn();

    static constexpr const char* KeySuffix = "__ABTEST__value";
    static constexpr const char* CommittedPrefix = "Committed_";
    static constexpr const char* DefaultPrefix = "Default_";
    static constexpr int NoCommitment = -1;

private:
    // A random group of the configured list; DefaultValue() when the drawn
    // piece is not an integer.
    int Draw() const;
    bool started = false;
};

} // namespace Tamarind
