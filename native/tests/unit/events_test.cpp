// Page subscriptions and the delivery of events, through the event commands
// the page calls and the host's emit to a label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_host.h"
#include "host/event_hub.h"
#include "host/standard_builtins.h"

namespace {

using nlohmann::json;

class Events : public ::testing::Test {
protected:
    std::vector<std::pair<std::string, json>> delivered;  // window label, deliveries
    // Each call of this callback is one delivery to one window, carrying an array of handler and
    // record pairs.
    host::EventHub hub{[this](const std::string& label, const json& d) { delivered.emplace_back(label, d); }};
    host::BuiltinCommands builtins;
    fake::FakeApp app;

    void SetUp() override {
        // The event builtins are bound to this hub, so listen and unlisten calls change the same
        // subscriptions emit reads.
        host::add_event_builtins(builtins, hub);
        for (const char* label : {"main", "panel-looks"}) app.add_window(label);
    }

    host::Result<json> call(const std::string& label, const std::string& name, const json& args) {
        // The name is split at its first colon, so "event:emit-to" runs command "emit-to" of
        // "event".
        const auto colon = name.find(':');
        return builtins.run({name.substr(0, colon), name.substr(colon + 1)},
                            host::BuiltinCall{app, app.get_window(label), name, args});
    }

    std::uint64_t listen(const std::string& label, const std::string& event, std::uint64_t handler,
                         const json& target = {{"kind", "Any"}}) {
        auto id = call(label, "event:listen", {{"event", event}, {"target", target}, {"handler", handler}});
        EXPECT_TRUE(id) << id.error().message;
        // A failed listen records the test failure and returns 0 so the test can go on.
        return id ? id.value().get<std::uint64_t>() : 0;
    }

    host::Result<void> emit_to(const std::string& label, const std::string& event, const std::string& payload) {
        // Both windows count as open, so a label outside this list stands for a window that went
        // away.
        const std::vector<std::string> open{"main", "panel-looks"};
        return hub.emit(open, host::EventTarget::window(label), event, payload);
    }
};

TEST_F(Events, AnEventToALabelReachesThatWindowsSubscriptionsWithItsPayloadAsAString) {
    const auto menu = listen("main", "pexo-menu", 4);
    const auto other = listen("main", "pexo-notice", 5);
    const auto panel = listen("panel-looks", "pexo-menu", 6);
    // Ids differ across events and across windows.
    EXPECT_NE(menu, other);
    EXPECT_NE(menu, panel);

    ASSERT_TRUE(emit_to("main", "pexo-menu", "about"));
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].first, "main");
    // One delivery for main holds only handler 4; the payload "about" arrives as a JSON string.
    EXPECT_EQ(delivered[0].second,
              json::parse(R"([{"handler": 4, "record": {"event": "pexo-menu", "id": )" + std::to_string(menu) +
                          R"(, "payload": "about"}}])"));
}

TEST_F(Events, NoWindowWithTheLabelOrNoSubscriptionDeliversNothingAndIsNoError) {
    listen("main", "pexo-menu", 1);
    // A label with no open window and an event with no subscription are both answered ok.
    EXPECT_TRUE(emit_to("panel-gone", "pexo-menu", "about"));
    EXPECT_TRUE(emit_to("main", "pexo-notice", "hello"));
    EXPECT_TRUE(delivered.empty());
}

TEST_F(Events, EventNamesOutsideTheRuleAreRefused) {
    for (const char* name : {"pexo menu", "", "pexo.menu", "a*b"}) {
        // Space, dot, star and the empty name are refused by emit and by listen alike.
        EXPECT_FALSE(emit_to("main", name, "x")) << name;
        EXPECT_FALSE(call("main", "event:listen", {{"event", name}, {"target", {{"kind", "Any"}}}, {"handler", 1}}))
            << name;
    }
    // Slash, colon, underscore and dash are allowed, as are letters beyond ASCII.
    for (const char* name : {"pexo-menu", "pexo/x:y_z", "Ereignis-ä", "事件"}) {
        EXPECT_TRUE(emit_to("main", name, "x")) << name;
    }
}

TEST_F(Events, UnlistenStopsDeliveryAndAPageThatWentAwayHasNoSubscriptions) {
    const auto id = listen("main", "pexo-menu", 1);
    listen("main", "pexo-menu", 2);
    // Unlisten needs the event name with the id; handler 2 stays subscribed.
    ASSERT_TRUE(call("main", "event:unlisten", {{"event", "pexo-menu"}, {"eventId", id}}));
    ASSERT_TRUE(emit_to("main", "pexo-menu", "help"));
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].second.size(), 1u);
    EXPECT_EQ(delivered[0].second[0]["handler"], 2);

    // forget drops every subscription of main, so the next emit delivers nothing more.
    hub.forget("main");
    ASSERT_TRUE(emit_to("main", "pexo-menu", "help"));
    EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(Events, ThePageCanEmitToEveryoneOrToALabel) {
    listen("main", "note", 1);
    listen("panel-looks", "note", 2);
    // Handler 3 hears only events aimed at the label main, though it lives in the panel.
    listen("panel-looks", "note", 3, {{"kind", "Label"}, {"label", "main"}});
    ASSERT_TRUE(call("main", "event:emit", {{"event", "note"}, {"payload", {{"n", 1}}}}));
    // An emit with no target reaches each window with a subscription, one delivery each.
    EXPECT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].second[0]["record"]["payload"], (json{{"n", 1}}));

    delivered.clear();
    const json to_panel{{"kind", "Label"}, {"label", "panel-looks"}};
    ASSERT_TRUE(call("main", "event:emit-to", {{"event", "note"}, {"target", to_panel}}));
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].first, "panel-looks");
    // Handler 3 filters for main, so only handler 2 in the panel receives this.
    EXPECT_EQ(delivered[0].second.size(), 1u) << "the subscription for main hears nothing meant for the panel";
    // An emit with no payload key delivers null.
    EXPECT_TRUE(delivered[0].second[0]["record"]["payload"].is_null());
}

TEST_F(Events, BadArgumentsNameTheKeyAndTheCommand) {
    const std::pair<json, std::string> cases[] = {
        {json{{"target", {{"kind", "Any"}}}, {"handler", 1}}, "\"event\" is missing"},
        {json{{"event", "x"}, {"handler", 1}}, "\"target\" is missing"},
        {json{{"event", "x"}, {"target", {{"kind", "Window"}}}, {"handler", 1}}, "\"target\" is not valid"},
        {json{{"event", "x"}, {"target", {{"kind", "Any"}}}, {"handler", -1}}, "\"handler\" must be a whole number"},
        {json{{"event", "x"}, {"target", {{"kind", "Any"}}}, {"handler", "1"}},
         "\"handler\" has the wrong type: expected a number, found string"},
    };
    for (const auto& [args, reason] : cases) {
        auto result = call("main", "event:listen", args);
        ASSERT_FALSE(result) << args;
        // Each message must begin with the command and the word argument, then the quoted key.
        EXPECT_EQ(result.error().message.find("command event:listen: argument " + reason), 0u)
            << result.error().message;
    }
}

}  // namespace
