/*
 * Tests how string_argument reads one named string from an Invoke body and words its errors, and
 * how a ReplyChannel answers a call exactly once, even when the call is dropped unanswered.
 */
#include <gtest/gtest.h>

#include "fake_host.h"
#include "host/invoke.h"

namespace {

host::Invoke call(fake::FakeApp& app, host::InvokeBody body, std::vector<host::InvokeReply>* replies = nullptr) {
    // With no replies vector the channel gets no sink, which is enough for the argument tests.
    auto sink = [replies](host::InvokeReply r) { replies->push_back(std::move(r)); };
    return host::Invoke{"open_url", std::move(body), nullptr, app,
                        replies ? host::ReplyChannel(sink) : host::ReplyChannel()};
}

TEST(StringArgument, ReadsTheMemberOrNamesKeyCommandAndReason) {
    fake::FakeApp app;
    EXPECT_EQ(host::string_argument(call(app, nlohmann::json{{"url", "https://a"}, {"x", 1}}), "url").value(),
              "https://a");

    struct Case {
        host::InvokeBody body;
        std::string reason;
    };
    // An array, a bare string, null and raw bytes all fail; each message must name the command,
    // the quoted key and the reason.
    const Case cases[] = {
        {nlohmann::json::object(), "is missing"},
        {nlohmann::json::array({"url"}), "is missing"},
        {nlohmann::json("url"), "is missing"},
        {nlohmann::json{{"url", 5}}, "wrong type: expected a string, found number"},
        {nlohmann::json{{"url", nullptr}}, "wrong type: expected a string, found null"},
        {std::vector<std::uint8_t>{1, 2}, "raw bytes"},
    };
    for (const auto& c : cases) {
        auto result = host::string_argument(call(app, c.body), "url");
        ASSERT_FALSE(result);
        const std::string& message = result.error().message;
        EXPECT_NE(message.find("open_url"), std::string::npos) << message;
        EXPECT_NE(message.find("\"url\""), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
}

TEST(ReplyChannel, AnswersOnceAndNeverLeavesACallHanging) {
    fake::FakeApp app;
    std::vector<host::InvokeReply> replies;
    {
        auto invoke = call(app, nlohmann::json::object(), &replies);
        invoke.reply.resolve(nullptr);
        // The first answer wins; the reject after resolve sends nothing.
        invoke.reply.reject("late");
        EXPECT_TRUE(invoke.reply.answered());
    }
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_TRUE(replies[0].ok);
    EXPECT_TRUE(replies[0].value.is_null());

    { auto dropped = call(app, nlohmann::json::object(), &replies); }
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_FALSE(replies[1].ok);
    EXPECT_TRUE(replies[1].value.is_string());
}

}  // namespace
