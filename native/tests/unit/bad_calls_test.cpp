// Calls a page can make to hurt the host: huge, deeply nested, not UTF-8,
// not JSON. Each ends in exactly one error reply, and the host stays up.
#include <gtest/gtest.h>

#include <string>

#include "context/app_context.h"
#include "fake_host.h"
#include "host/local_pages.h"
#include "host/standard_builtins.h"
#include "page_call_support.h"
#include "shell/commands.h"

namespace {

using nlohmann::json;
using testing_support::answer;

// Gives depth '[' followed by depth ']', for example depth 3 gives "[[[]]]", which nests arrays
// depth levels deep in plain text.
std::string nested_arrays(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// A call whose argument object is given as raw JSON text.
std::string call_with_args(const std::string& command, const std::string& args) {
    // args is pasted in without escaping, so malformed or deeply nested text reaches the host's
    // call parser exactly as written, while the outer message stays well-formed JSON carrying it
    // as a string.
    return json{{"origin", testing_support::kAppOrigin},
                {"top", true},
                {"call", "{\"id\":1,\"cmd\":\"" + command + "\",\"args\":" + args + "}"}}
        .dump();
}

class BadCalls : public ::testing::Test {
protected:
    const host::AppContext context = context::build_app_context(context::AssetTable::embedded());
    host::EventHub events{[](const std::string&, const json&) {}};
    host::BuiltinCommands builtins;
    host::CommandDispatcher dispatcher = shell::dispatch_command;
    // Only the app origin counts as a local page, so every call built here comes from the
    // application's own page.
    host::LocalPages local{{testing_support::kAppOrigin}};
    host::CallServices services{context.authority, builtins, dispatcher, local};
    fake::FakeApp app;

    void SetUp() override {
        app.add_window("main");
        host::add_app_builtins(builtins, {"PEXO Hostcraft", "1.0.0", "com.quillmereapps.hostcraft"});
        host::add_event_builtins(builtins, events);
        // Any program launch for open_url runs /bin/true, so links can be opened in tests without
        // a browser.
        shell::use_open_tool_for_tests("/bin/true");
    }
    // Sends the message from window "main", expects a failed reply and returns its text; a
    // non-string error value is returned as its JSON dump so it can still be compared.
    std::string error_for(const std::string& message) {
        const auto reply = answer(app, "main", message, services);
        EXPECT_FALSE(reply.ok);
        return reply.value.is_string() ? reply.value.get<std::string>() : reply.value.dump();
    }
};

TEST_F(BadCalls, DeepNestingIsRefusedBeforeAnythingWalksIt) {
    const std::string deep = "the host cannot read this call: the call nests deeper than 128 levels";
    // Three cases nest deeply inside the call text and one inside the outer message; each is
    // refused with the matching "call" or "message" wording instead of being parsed into a tree.
    const std::pair<std::string, std::string> cases[] = {
        {call_with_args("open_url", "{\"url\":" + nested_arrays(10'000) + "}"), deep},
        {call_with_args("event:emit", "{\"event\":\"x\",\"payload\":" + nested_arrays(10'000) + "}"), deep},
        {call_with_args("app:version", nested_arrays(1'000'000)), deep},
        {std::string(1'000'000, '['), "the host cannot read this call: the message nests deeper than 128 levels"},
    };
    for (const auto& [message, error] : cases) EXPECT_EQ(error_for(message), error);
}

// 126 arrays plus the call and its argument object make exactly 128 levels, which passes; the
// refusal then comes from open_url's own type check.
TEST_F(BadCalls, NestingUpToTheLimitReachesTheCommand) {
    // The call and its argument object are two of the 128 levels.
    EXPECT_EQ(error_for(call_with_args("open_url", "{\"url\":" + nested_arrays(126) + "}")),
              "command open_url: argument \"url\" has the wrong type: expected a string, found array");
}

TEST_F(BadCalls, AMegabyteArgumentIsAnsweredWithAnError) {
    const std::string huge(1 << 20, 'a');
    EXPECT_EQ(error_for(call_with_args("open_url", json{{"url", huge}}.dump())), "Only web links can be opened.");
    // Too long for one argument of a program: the start fails and says why.
    EXPECT_EQ(error_for(call_with_args("open_url", json{{"url", "https://" + huge}}.dump())),
              "Argument list too long");
    EXPECT_EQ(error_for(call_with_args(huge, "{}")), "command " + huge + " not found");
}

TEST_F(BadCalls, TextThatIsNotUtf8OrNotJsonIsUnreadable) {
    const std::string message = "the host cannot read this call: the message is not JSON";
    const std::string call = "the host cannot read this call: the call is not JSON";
    // The first four break the outer message: raw invalid UTF-8 bytes, a lone surrogate escape,
    // and NUL bytes. The last four leave the message valid but break the call text: a lone
    // surrogate, single quotes, trailing text, and text cut short.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"origin\":\"pexo://app\",\"top\":true,\"call\":\"{\\\"cmd\\\":\\\"\xff\xfe\\\"}\"}", message},
        {"{\"origin\":\"pexo://app\",\"top\":true,\"call\":\"\xc3\x28\"}", message},
        {"{\"origin\":\"pexo://app\",\"top\":true,\"call\":\"\\ud800\"}", message},
        {std::string("\0\0\0", 3), message},
        // What the page's bridge makes of a string with a lone surrogate.
        {call_with_args("open_url", "{\"url\":\"https://x/\\ud800\"}"), call},
        {call_with_args("open_url", "{\"url\":'https://x'}"), call},
        {call_with_args("open_url", "{\"url\":\"https://x\"} trailing"), call},
        {call_with_args("open_url", "{\"url\":"), call},
    };
    // Streaming the text identifies which case failed.
    for (const auto& [text, error] : cases) EXPECT_EQ(error_for(text), error) << text;
}

}  // namespace
