#pragma once
// The game's A/B tests. Each names itself (ClassName) for the AB registry.
//   Fake           nothing reads it; it keeps the machinery exercised
//   MainCharacter  0: the menu's first character animation, 1: its second
//   GoldAmount     the gems a progress-strip gift pays

#include "core/abtest/ABTest.h"

namespace Tamarind {

// What the three tests share: started with version 16 on 11 June 2022, on
// when the group is above 0.
class StandardABTest : public ABTest {
public:
    static constexpr int FirstVersion = 16;
    int StartVersion() const override { return FirstVersion; }
    DateTime StartDate() const override { return DateTime::FromFields(2022, 6, 11); }
    bool IsOn() const override { return Value() > 0; }

protected:
    // The configured "Default_<TestName>", else builtIn.
    int RemoteDefault(int builtIn) const;
};

class Fake final : public StandardABTest {
public:
    static constexpr const char* ClassName = "Fake";
    std::string TestName() const override { return "FakeTest"; }
    int DefaultValue() const override { return 0; }
    std::string DefaultConfig() const override { return "0|1"; }
};

class MainCharacter final : public StandardABTest {
public:
    static constexpr const char* ClassName = "MainCharacter";
    std::string TestName() const override { return "MainCharacter"; }
    int DefaultValue() const override { return RemoteDefault(0); }
    std::string DefaultConfig() const override { return "0|1"; }
};

class GoldAmount final : public StandardABTest {
public:
    static constexpr const char* ClassName = "GoldAmount";
    static constexpr int DefaultGems = 100;
    std::string TestName() const override { return "GoldAmount"; }
    int DefaultValue() const override { return RemoteDefault(DefaultGems); }
    std::string DefaultConfig() const override { return "50|100|200"; }
};

} // namespace Tamarind
