#pragma once

// Page calls made the way the bridge delivers them, answered by the host's
// call handling, with every answer counted.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "fake_host.h"
#include "host/page_calls.h"

namespace testing_support {

inline constexpr const char* kAppOrigin = "pexo://app";

// The bridge's message text: where the call came from and the call itself.
inline std::string bridge_message(const std::string& origin, bool top, const nlohmann::json& call) {
    return nlohmann::json{{"origin", origin}, {"top", top}, {"call", call.dump()}}.dump();
}

inline std::string local_call(const std::string& command, const nlohmann::json& args = nlohmann::json::object()) {
    return bridge_message(kAppOrigin, true, {{"id", 1}, {"cmd", command}, {"args", args}});
}

// The one answer a call got.
inline host::InvokeReply answer(fake::FakeApp& app, const std::string& label, const std::string& message,
                                const host::CallServices& services) {
    std::optional<host::InvokeReply> reply;
    int answers = 0;
    host::answer_page_call(app, app.get_window(label), message, host::ReplyChannel([&](host::InvokeReply r) {
                               reply = std::move(r);
                               ++answers;
                           }),
                           services);
    EXPECT_EQ(answers, 1) << message;
    return reply.value_or(host::InvokeReply{false, "no answer"});
}

}  // namespace testing_support
