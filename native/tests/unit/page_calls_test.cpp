// How the host reads and answers the calls of a page's bridge, and which
// pages count as the application's own.
#include <gtest/gtest.h>

#include <stdexcept>

#include "context/app_context.h"
#include "fake_host.h"
#include "host/local_pages.h"
#include "host/standard_builtins.h"
#include "page_call_support.h"

namespace {

using nlohmann::json;
using testing_support::answer;
using testing_support::bridge_message;
using testing_support::local_call;

// Each test gets a fresh fixture, so the recorded bodies start empty and the command answers done
// until a test replaces it.
class PageCalls : public ::testing::Test {
protected:
    const host::AppContext context = context::build_app_context(context::AssetTable::embedded());
    host::BuiltinCommands builtins;
    std::vector<host::InvokeBody> bodies;  // what reached the dispatcher
    // Tests swap this to make the application command forget to answer or throw; the dispatcher
    // calls it only after recording the body.
    std::function<void(host::Invoke&)> command = [](host::Invoke& call) { call.reply.resolve("done"); };
    // Claims only the exact name do_it; returning false for every other name leaves the host to
    // answer not found.
    host::CommandDispatcher dispatcher = [this](host::Invoke& call) {
        if (call.command != "do_it") return false;
        bodies.push_back(call.body);
        command(call);
        return true;
    };
    // Only the application origin is local, so the loopback origin in the frame test counts as
    // foreign.
    host::LocalPages local{{testing_support::kAppOrigin}};
    // Declared after context, builtins, dispatcher and local because members are initialized in
    // declaration order and this one is built from them.
    host::CallServices services{context.authority, builtins, dispatcher, local};
    fake::FakeApp app;

    void SetUp() override {
        app.add_window("main");
        // Registers the app:name and app:version built-ins that the built-in test reads back.
        host::add_app_builtins(builtins, {"PEXO Hostcraft", "1.0.0", "com.quillmereapps.hostcraft"});
    }
    // Every call goes to the main window added in SetUp, and answer fails the test unless exactly
    // one reply arrives.
    host::InvokeReply ask(const std::string& message) { return answer(app, "main", message, services); }
};

TEST_F(PageCalls, AnUnreadableMessageIsAnsweredWithAnError) {
    // In order: empty text, not JSON, a JSON array, no origin, a non-boolean top, a call given as
    // an object instead of text, call text cut short, no cmd, a numeric cmd, and bytes that are
    // not text.
    const std::string cases[] = {
        "",
        "not json",
        "[1]",
        json{{"top", true}, {"call", "{}"}}.dump(),
        json{{"origin", "pexo://app"}, {"top", "yes"}, {"call", "{}"}}.dump(),
        json{{"origin", "pexo://app"}, {"top", true}, {"call", json{{"cmd", "do_it"}}}}.dump(),
        bridge_message("pexo://app", true, "{\"cmd\": "),
        bridge_message("pexo://app", true, {{"args", json::object()}}),
        bridge_message("pexo://app", true, {{"cmd", 5}}),
        bridge_message("pexo://app", true, {{"cmd", "do_it"}, {"bytes", 5}}),
    };
    for (const auto& message : cases) {
        const auto reply = ask(message);
        EXPECT_FALSE(reply.ok) << message;
        // The error must begin with this phrase, which is why the position is checked against 0
        // rather than against npos.
        EXPECT_EQ(reply.value.get<std::string>().find("the host cannot read this call"), 0u) << reply.value;
    }
    EXPECT_TRUE(bodies.empty());
}

// Arguments reach the command as JSON, a missing args field arrives as JSON null, and a bytes
// field arrives as a byte vector, here 0, 1 and 0xff.
TEST_F(PageCalls, ApplicationCommandsGetTheirArgumentsOrRawBytes) {
    EXPECT_EQ(ask(local_call("do_it", {{"which", "looks"}})).value, "done");
    EXPECT_EQ(ask(bridge_message("pexo://app", true, {{"cmd", "do_it"}})).value, "done");
    EXPECT_EQ(ask(bridge_message("pexo://app", true, {{"cmd", "do_it"}, {"bytes", "AAH/"}})).value, "done");
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(std::get<json>(bodies[0]), (json{{"which", "looks"}}));
    EXPECT_TRUE(std::get<json>(bodies[1]).is_null());
    EXPECT_EQ(std::get<std::vector<std::uint8_t>>(bodies[2]), (std::vector<std::uint8_t>{0, 1, 0xff}));
}

// Names match exactly: a different case or a trailing space makes another, unknown name.
TEST_F(PageCalls, UnknownAndWrongCaseNamesAreNotFound) {
    for (const char* name : {"Do_it", "do_it ", "DO_IT", "unknown"}) {
        const auto reply = ask(local_call(name));
        EXPECT_FALSE(reply.ok);
        EXPECT_EQ(reply.value, "command " + std::string(name) + " not found");
    }
    EXPECT_TRUE(bodies.empty());
}

// The host supplies an error when the command gives no reply, turns a throw into an error, and
// keeps a reply already given when the command throws afterwards; answer's count check proves only
// one reply went out each time.
TEST_F(PageCalls, EveryCallEndsWithOneReplyEvenWhenTheCommandFails) {
    command = [](host::Invoke&) {};  // forgets to answer
    const auto forgotten = ask(local_call("do_it"));
    EXPECT_FALSE(forgotten.ok);
    EXPECT_EQ(forgotten.value, "the command ended without a reply");

    command = [](host::Invoke&) { throw std::runtime_error("broken"); };
    EXPECT_FALSE(ask(local_call("do_it")).ok);

    command = [](host::Invoke& call) {
        call.reply.resolve(1);
        throw std::runtime_error("after the answer");
    };
    EXPECT_EQ(ask(local_call("do_it")).value, 1);
}

// A name in a built-in namespace with no registration is reported as not implemented rather than
// not found, and built-ins refuse a bytes field even when it is empty.
TEST_F(PageCalls, BuiltInCommandsRunOrSayTheyAreNotImplemented) {
    EXPECT_EQ(ask(local_call("app:version")).value, "1.0.0");
    EXPECT_EQ(ask(local_call("app:name")).value, "PEXO Hostcraft");
    const auto missing = ask(local_call("tray:new"));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.value, "command tray:new is not implemented by this host");
    const auto bytes = ask(bridge_message("pexo://app", true, {{"cmd", "app:version"}, {"bytes", ""}}));
    EXPECT_FALSE(bytes.ok);
    EXPECT_NE(bytes.value.get<std::string>().find("raw bytes"), std::string::npos);
}

// A non-top frame of the own origin, the opaque null origin, another host of the same scheme and
// an unlisted loopback origin are all refused before either the dispatcher or the built-ins run.
TEST_F(PageCalls, OnlyTheTopFrameOfOurOwnOriginIsLocal) {
    const std::pair<std::string, bool> frames[] = {
        {"pexo://app", false}, {"null", true}, {"pexo://other", true}, {"http://127.0.0.1:1420", true}};
    for (const auto& [origin, top] : frames) {
        for (const char* command : {"do_it", "app:version"}) {
            const auto reply = ask(bridge_message(origin, top, {{"cmd", command}, {"args", json::object()}}));
            EXPECT_FALSE(reply.ok) << origin << " " << command;
            EXPECT_NE(reply.value.get<std::string>().find("not allowed"), std::string::npos) << reply.value;
        }
    }
    EXPECT_TRUE(bodies.empty());
}

// Even with no window the reply channel is called, with an error, and nothing is dispatched.
TEST_F(PageCalls, ACallFromAClosedWindowIsAnswered) {
    std::optional<host::InvokeReply> reply;
    host::ReplyChannel channel([&](host::InvokeReply r) { reply = r; });
    host::answer_page_call(app, nullptr, local_call("do_it"), std::move(channel), services);
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->ok);
    EXPECT_TRUE(bodies.empty());
}

// origin_of lowercases scheme and host and drops the default ports 80 and 443 but keeps others; an
// about address has no origin. may_navigate also admits blobs made by an own origin and the blank
// and srcdoc about pages, but refuses data, file and javascript addresses, other about pages and
// the empty string.
TEST(LocalPages, OriginsAndWhereFramesMayGo) {
    const std::pair<const char*, const char*> origins[] = {
        {"pexo://app/index.html", "pexo://app"},
        {"PEXO://APP/x", "pexo://app"},
        {"http://127.0.0.1:1420/", "http://127.0.0.1:1420"},
        {"http://example.com:80/a", "http://example.com"},
        {"https://example.com:443/", "https://example.com"},
        {"https://example.com:8443/", "https://example.com:8443"},
    };
    for (const auto& [address, origin] : origins) EXPECT_EQ(host::origin_of(address), origin) << address;
    EXPECT_FALSE(host::origin_of("about:blank"));

    const host::LocalPages pages({"pexo://app", "http://127.0.0.1:1420"});
    // A listed origin is local only as the top frame.
    EXPECT_TRUE(pages.is_local_call("http://127.0.0.1:1420", true));
    EXPECT_FALSE(pages.is_local_call("http://127.0.0.1:1420", false));
    for (const char* allowed : {"pexo://app/index.html", "pexo://APP/index.html", "pexo://app/anything?x#y",
                                "http://127.0.0.1:1420/src/x.ts",
                                "blob:pexo://app/4f0c", "about:blank", "about:srcdoc"}) {
        EXPECT_TRUE(pages.may_navigate(allowed)) << allowed;
    }
    for (const char* refused : {"https://www.quillmereapps.com/", "pexo://other/index.html", "http://127.0.0.1:1421/",
                                "blob:https://example.com/4f0c", "data:text/html,x", "file:///etc/passwd",
                                "javascript:alert(1)", "about:config", ""}) {
        EXPECT_FALSE(pages.may_navigate(refused)) << refused;
    }
}

// The one rule both the navigation guard and the scheme handler keep.
TEST(LocalPages, OwnAddressesAreTheOriginsWhateverFollowsThem) {
    // Whatever follows the host, even a malformed or truncated percent escape, leaves the origin
    // unchanged, and scheme and host compare without case.
    const host::LocalPages pages({"pexo://app"});
    for (const char* own : {"pexo://app/%zz", "pexo://app/%", "pexo://app/%FF", "pexo://app/%E2%82", "pexo://app/a%00b",
                            "pexo://app/index.html?q=100%", "pexo://app/x#%zz", "pexo://app?%", "pexo://app#%zz",
                            "pexo://app", "pexo://APP/index.html", "pexo://App/", "PEXO://app/"}) {
        EXPECT_TRUE(pages.is_own_address(own)) << own;
    }
    // Each of these would be an origin of its own, or none.
    for (const char* other : {"pexo://app:12/", "pexo://u@app/%", "pexo://app;x/%zz", "pexo://app.x/", "pexo:///app",
                              "pexo://%61pp/", "https://app/%zz", "pexo:app", "", "app/x", "pexo://ap%zzp/",
                              "pexo://app:x/"}) {
        // A port, user info, extra host characters, an empty or percent-encoded host, another
        // scheme or no authority each gives a different origin or none.
        EXPECT_FALSE(pages.is_own_address(other)) << other;
    }
}

}  // namespace
