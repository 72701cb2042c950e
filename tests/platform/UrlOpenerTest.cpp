#include "platform/UrlOpener.h"

#include <gtest/gtest.h>

using Tamarind::Platform::UrlOpener;

TEST(UrlOpenerTest, RecordsWhatItOpensAndRefusesTheRest)
{
    std::vector<std::string> launched;
    UrlOpener urls([&](const std::string& u) { launched.push_back(u); });
    urls.Open("https://example.org/privacy");
    urls.Open("mailto:support@example.org?body=USER 42");
    urls.Open("market://details?id=org.example");
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://x\n--flag", "-h", "https:"})
        urls.Open(bad);

    auto opened = urls.TakeNew();
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://example.org/privacy", "mailto:support@example.org?body=USER 42",
                                        "market://details?id=org.example"}));
    EXPECT_EQ(launched, opened);
    EXPECT_TRUE(urls.TakeNew().empty());
}
