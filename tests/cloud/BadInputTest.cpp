// What no game client sends: each message is refused with a clear error and
// the tree is left as it was.

#include "CloudHarness.h"

namespace Tamarind::Cloud::Testing {
namespace {

using nlohmann::json;

class BadInputTest : public CloudTest {};
TAMARIND_BOTH_TRANSPORTS(BadInputTest);

// Wraps the number 1 in as many arrays as depth says: Nested(2) is [[1]]. The result is valid
// JSON, so only its depth can be the ground for refusing it.
std::string Nested(int depth)
{
    return std::string(static_cast<std::size_t>(depth), '[') + "1" + std::string(static_cast<std::size_t>(depth), ']');
}

TEST_P(BadInputTest, EachIsRefusedAndChangesNothing)
{
    cloud->Service().OperatorSet("t", {{"keep", "me"}});
    // The whole tree is copied after the one permitted write, and the comparison at the end is
    // against this copy.
    auto before = cloud->Service().OperatorGet("");
    auto raw = cloud->ConnectRaw();
    raw->Send(R"({"id":1,"op":"signin","anonymous":true})");
    // The sign-in answer has to be taken here, because Next returns the oldest message and every
    // later answer would otherwise be matched to the wrong case.
    ASSERT_TRUE(raw->Next().value().value("ok", false));

    // 5u << 20 makes a single string of 5,242,880 characters; the one in over has 9,437,184, so
    // TooLarge is expected at two quite different sizes.
    json huge = {{"id", 9}, {"op", "set"}, {"path", "t/huge"}, {"value", std::string(5u << 20, 'x')}};
    json wide = {{"id", 9}, {"op", "set"}, {"path", "t/wide"}, {"value", json::object()}};
    // These short entries come to about 1.1 million characters, roughly a fifth of huge, so it is
    // their number and not their length that is too large.
    for (int i = 0; i < 100'001; ++i) wide["value"]["k" + std::to_string(i)] = 1;
    // Past the message limit, and a frame past it on the wire.
    json over = {{"id", 9}, {"op", "set"}, {"path", "t/over"}, {"value", std::string(9u << 20, 'x')}};
    struct Case {
        std::string text, code;
    };
    // The texts are sent as they stand, which allows broken JSON too. Some are well-formed and
    // fail later: 1e400 is beyond the largest double, about 1.8e308, and the brackets within a raw
    // string are plain text to the outer parser, so their depth shows only when that string is
    // parsed in turn. The million brackets would exhaust the stack of a parser that recursed
    // without a limit.
    std::vector<Case> cases = {
        {"{not json", "InvalidArgument"},
        {"[1,2]", "InvalidArgument"},
        {R"({"id":9,"op":"launch"})", "InvalidArgument"},
        {R"({"id":9,"op":"set","path":"t"})", "InvalidArgument"},
        {R"({"id":9,"op":"set","path":"t/../x","value":1})", "InvalidArgument"},
        {R"({"id":9,"op":"set","path":"t/a#b","value":1})", "InvalidArgument"},
        {R"({"id":9,"op":"set","path":"t/$a","value":1})", "InvalidArgument"},
        {R"({"id":9,"op":"set","path":"t/a[0]","value":1})", "InvalidArgument"},
        {R"({"id":9,"op":"set","path":"t/a]","value":1})", "InvalidArgument"},
        {"{\"id\":9,\"op\":\"set\",\"path\":\"t/a\\u0001\",\"value\":1}", "InvalidArgument"},
        {R"({"id":9,"op":"set","path":"t","value":{"bad.key":1}})", "InvalidArgument"},
        {R"({"id":9,"op":"set","path":"t","value":{".sv":"soon"}})", "InvalidArgument"},
        {R"({"id":9,"op":"set","path":"t","raw":"{\"a\":"})", "InvalidArgument"},
        {R"({"id":9,"op":"set","path":"t","value":)" + Nested(40) + "}", "InvalidArgument"},
        {R"({"id":9,"op":"set","path":"t","value":1e400})", "InvalidArgument"},
        {"{\"id\":9,\"op\":\"set\",\"path\":\"t/a\\u0085b\",\"value\":1}", "InvalidArgument"},
        {"{\"id\":9,\"op\":\"set\",\"path\":\"t/a\\u2028b\",\"value\":1}", "InvalidArgument"},
        {"{\"id\":9,\"op\":\"set\",\"path\":\"t\",\"value\":{\"a\\u009fb\":1}}", "InvalidArgument"},
        {R"({"id":9,"op":"signin","anonymous":"yes"})", "InvalidArgument"},
        {R"({"id":9,"op":"set","path":"t","raw":")" + Nested(100000) + "\"}", "InvalidArgument"},
        {Nested(1'000'000), "InvalidArgument"},
        {huge.dump(), "TooLarge"},
        {over.dump(), "TooLarge"},
        {wide.dump(), "TooLarge"},
        {R"({"id":9,"op":"download","path":"../etc/passwd","max":10})", "InvalidArgument"},
        {R"({"id":9,"op":"listen","path":"t","kind":"sometimes"})", "InvalidArgument"},
    };
    for (auto& c : cases) {
        // Some texts are millions of characters long, so a failure shows just the first 80.
        SCOPED_TRACE(c.text.substr(0, 80));
        raw->Send(c.text);
        auto answer = raw->Next();
        ASSERT_TRUE(answer);
        // The defaults are chosen to fail: an answer with no ok field reads as true here, and one
        // with no code or error reads as empty.
        EXPECT_FALSE(answer->value("ok", true));
        EXPECT_EQ(answer->value("code", ""), c.code) << answer->dump();
        EXPECT_FALSE(answer->value("error", "").empty());
        // The dumped objects count here too, since nlohmann::json writes keys in sorted order and
        // id comes first. Even a TooLarge answer must therefore carry the id, while texts such as
        // [1,2] have none to return.
        if (c.text.starts_with("{\"id\":9")) EXPECT_EQ(answer->value("id", 0), 9) << "the caller can tell which";
    }
    EXPECT_EQ(cloud->Service().OperatorGet(""), before);
    raw->Send(R"({"id":10,"op":"get","path":"t/keep"})");
    EXPECT_EQ(raw->Next().value()["value"], "me") << "the session goes on";
}

} // namespace
} // namespace Tamarind::Cloud::Testing
