// The limits a player meets: a subtree quota on what one may write, nodes too
// large to send refused rather than dropping the connection, and how often
// accounts and identities may be made.

#include "CloudHarness.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace Tamarind::Cloud::Testing {
namespace {

using nlohmann::json;
using Platform::CloudErrorCode;

class LimitsTest : public CloudTest {};
TAMARIND_BOTH_TRANSPORTS(LimitsTest);

// Megabytes of text, in strings under the limit of one.
json Megabytes(int count)
{
    json value;
    for (int i = 0; i < count; ++i) value["m" + std::to_string(i)] = std::string(1'000'000, 'a' + i);
    return value;
}

TEST_P(LimitsTest, AWriteRuleGrantsANodeUpToItsQuota)
{
    auto player = Player();
    auto& db = *player.Database;
    ASSERT_TRUE(Wait(db.Set("t/a", Megabytes(3))).IsCompleted());
    auto over = db.Set("t/b", Megabytes(2));
    EXPECT_EQ(ErrorOf(over), CloudErrorCode::TooLarge);
    EXPECT_NE(over.ErrorMessage().find("quota"), std::string::npos) << over.ErrorMessage();
    EXPECT_TRUE(cloud->Service().OperatorGet("t/b").is_null()) << "a refused write changes nothing";
    // Room made by replacing a part, the write fits.
    ASSERT_TRUE(Wait(db.Set("t/a", Megabytes(1))).IsCompleted());
    EXPECT_TRUE(Wait(db.Set("t/b", Megabytes(2))).IsCompleted());
}

TEST_P(LimitsTest, ANodeTooLargeToSendIsRefusedNotDropped)
{
    cloud->Service().OperatorSet("t/huge", Megabytes(9));
    auto player = Player();
    auto& db = *player.Database;
    EXPECT_EQ(ErrorOf(db.Get("t/huge")), CloudErrorCode::TooLarge);
    std::string error;
    db.ListenValue("t/huge", [&](const Platform::DatabaseEvent& e) { error = e.Error; });
    ASSERT_TRUE(PumpUntil([&] { return !error.empty(); }));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;

    // A listened node that grows past the limit ends its listener.
    cloud->Service().OperatorSet("t/grows", Megabytes(1));
    std::vector<Platform::DatabaseEvent> events;
    db.ListenValue("t/grows", [&](const Platform::DatabaseEvent& e) { events.push_back(e); });
    ASSERT_TRUE(PumpUntil([&] { return !events.empty(); }));
    cloud->Service().OperatorSet("t/grows", Megabytes(9));
    ASSERT_TRUE(PumpUntil([&] { return !events.back().Error.empty(); })) << "the listener was told";
    EXPECT_TRUE(Wait(db.Get("t/a")).IsCompleted()) << "the connection goes on";
}

TEST_P(LimitsTest, AccountsAndIdentitiesAreMadeAtABoundedRate)
{
    auto raw = cloud->ConnectRaw();
    auto signIn = [&](RawConnection& c) {
        c.Send(R"({"id":1,"op":"signin","anonymous":true})");
        return c.Next().value();
    };
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(signIn(*raw).value("ok", false)) << "account " << i;
    auto refused = signIn(*raw);
    EXPECT_EQ(refused.value("code", ""), "TooMany") << refused.dump();
    EXPECT_NE(refused.value("error", "").find("try again"), std::string::npos);

    auto create = [&](int n) {
        raw->Send(fmt::format(R"({{"id":2,"op":"idp.create","provider":"google","name":"Ana{}","password":"pass-{}"}})",
                              n, n));
        return raw->Next(10).value();
    };
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(create(i).value("ok", false)) << "identity " << i;
    EXPECT_EQ(create(3).value("code", ""), "TooMany");

    // Allowance comes back with time.
    cloud->ServiceTimeOffsetMillis += 10'000;
    EXPECT_TRUE(signIn(*raw).value("ok", false));
    EXPECT_EQ(signIn(*raw).value("code", ""), "TooMany");

    if (GetParam() == TransportKind::Embedded) return; // no address in process
    // Connection after connection from one address: the address runs out.
    std::string code;
    for (int c = 0; c < 10 && code.empty(); ++c) {
        auto next = cloud->ConnectRaw();
        for (int i = 0; i < 5 && code.empty(); ++i)
            if (auto answer = signIn(*next); !answer.value("ok", false)) code = answer.value("error", "");
    }
    EXPECT_NE(code.find("address"), std::string::npos) << code;
}

// Guesses sent all at once are checked one after another, so no more of
// them are tried than the limit allows: the right password among the later
// ones is refused like the wrong ones, until time gives allowance back.
TEST_P(LimitsTest, WrongPasswordsAreTriedAtABoundedRate)
{
    auto raw = cloud->ConnectRaw();
    raw->Send(R"({"id":1,"op":"idp.create","provider":"google","name":"Cleo","password":"cleo-pass"})");
    ASSERT_TRUE(raw->Next(10).value().value("ok", false));
    constexpr int Guesses = 12;
    auto guess = [](int id, const std::string& password) {
        return fmt::format(R"({{"id":{},"op":"idp.token","provider":"google","name":"Cleo","password":"{}"}})", id,
                           password);
    };
    for (int i = 0; i < Guesses; ++i)
        raw->Send(guess(10 + i, i + 1 < Guesses ? fmt::format("guess-{}", i) : "cleo-pass"));
    std::map<std::string, int> codes;
    std::vector<std::uint64_t> order;
    for (int i = 0; i < Guesses; ++i) {
        auto answer = raw->Next(10).value();
        ++codes[answer.value("code", "ok")];
        order.push_back(answer.value("id", std::uint64_t{0}));
    }
    EXPECT_EQ(codes["Unauthenticated"], 5) << "the connection's burst of wrong passwords";
    EXPECT_EQ(codes["TooMany"], Guesses - 5) << "the right password too, being past the burst";
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << "answered in the order asked";
    cloud->ServiceTimeOffsetMillis += 60'000;
    raw->Send(guess(99, "cleo-pass"));
    EXPECT_TRUE(raw->Next(10).value().value("ok", false)) << "allowance comes back with time";
}

// The game's own rules: a word report is small, and a player sends a few a day.
class ReportLimitsTest : public CloudTest {
protected:
    void SetUp() override { cloud = std::make_unique<TestCloud>(GetParam(), PathRules::Default()); }
};
TAMARIND_BOTH_TRANSPORTS(ReportLimitsTest);

std::string Report(std::size_t wordLength)
{
    return json({{"Language", "EN"},
                 {"LevelHash", "0123456789abcdef"},
                 {"Word", std::string(wordLength, 'A')},
                 {"Type", "WordMissing"},
                 {"LevelId", 12},
                 {"UserId", "u"},
                 {"Date", "2026-03-10T18:40:30+01:00"}})
        .dump();
}

TEST_P(ReportLimitsTest, AReportHoldsAtMostOneKibibyteAndAUserSendsTwentyADay)
{
    auto player = Player(), other = Player();
    auto& db = *player.Database;
    // Measured as the quota measures: each leaf's path below the report and its value.
    auto big = db.SetRawJson("reports/big", Report(1024));
    EXPECT_EQ(ErrorOf(big), CloudErrorCode::TooLarge);
    EXPECT_NE(big.ErrorMessage().find("1024"), std::string::npos) << big.ErrorMessage();
    EXPECT_TRUE(cloud->Service().OperatorGet("reports/big").is_null());
    ASSERT_TRUE(Wait(db.SetRawJson("reports/fits", Report(800))).IsCompleted()) << "a long word still fits";

    // The refused one cost nothing: 19 more today, then none.
    for (int i = 1; i < 20; ++i)
        ASSERT_TRUE(Wait(db.SetRawJson("reports/r" + std::to_string(i), Report(8))).IsCompleted()) << i;
    auto over = db.SetRawJson("reports/r20", Report(8));
    EXPECT_EQ(ErrorOf(over), CloudErrorCode::TooMany);
    EXPECT_NE(over.ErrorMessage().find("try again"), std::string::npos) << over.ErrorMessage();
    EXPECT_TRUE(cloud->Service().OperatorGet("reports/r20").is_null());
    EXPECT_TRUE(Wait(other.Database->SetRawJson("reports/o1", Report(8))).IsCompleted()) << "others have their own";

    // The next day brings twenty more.
    cloud->ServiceTimeOffsetMillis += 86'400'000;
    EXPECT_TRUE(Wait(db.SetRawJson("reports/r20", Report(8))).IsCompleted());
}

} // namespace
} // namespace Tamarind::Cloud::Testing
