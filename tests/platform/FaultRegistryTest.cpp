/*
 * Sets the fault mode of each service by its text name, reads it back by its enum value, and
 * checks that names outside the known ones are refused. One registry serves a whole test, so a
 * mode set earlier stays until it is set again or cleared.
 */
#include "platform/FaultRegistry.h"

#include <gtest/gtest.h>

using namespace Tamarind::Platform;

TEST(FaultRegistryTest, SetsEachServiceByTheDriversNames)
{
    FaultRegistry faults;
    struct Case {
        const char* service;
        const char* mode;
        FaultService s;
        FaultMode m;
    };
    const Case cases[] = {
        {"cloud", "fail", FaultService::Cloud, FaultMode::Fail},
        {"files", "hang", FaultService::Files, FaultMode::Hang},
        {"ads", "off", FaultService::Ads, FaultMode::Off},
        {"signin", "fail", FaultService::SignIn, FaultMode::Fail},
        {"consent", "hang", FaultService::Consent, FaultMode::Hang},
        {"prefs", "off", FaultService::Prefs, FaultMode::Off},
    };
    for (auto& c : cases) {
        // Still normal after the earlier rows were set, so setting one service leaves the others
        // alone.
        EXPECT_TRUE(faults.IsNormal(c.s));
        faults.Set(c.service, c.mode);
        EXPECT_EQ(faults.Mode(c.s), c.m) << c.service;
        EXPECT_EQ(FaultRegistry::Name(c.s), c.service);
    }
    faults.Set("cloud", "none");
    EXPECT_TRUE(faults.IsNormal(FaultService::Cloud));
    EXPECT_EQ(faults.Mode(FaultService::Files), FaultMode::Hang); // the others stay
    faults.Clear();
    EXPECT_TRUE(faults.IsNormal(FaultService::Files));
}

TEST(FaultRegistryTest, UnknownNamesAreRefusedWithTheKnownOnes)
{
    FaultRegistry faults;
    try {
        faults.Set("network", "fail");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("cloud, files, ads, signin, consent, prefs"), std::string::npos);
    }
    EXPECT_THROW(faults.Set("cloud", "slow"), std::invalid_argument);
    // Names are matched with their case. After the three refused calls cloud is still normal, so a
    // refused call changes nothing.
    EXPECT_THROW(faults.Set("Cloud", "fail"), std::invalid_argument);
    EXPECT_TRUE(faults.IsNormal(FaultService::Cloud));
}
