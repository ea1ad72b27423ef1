#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/result.h"

namespace host {

class App;
class Window;

// What a page call carried: JSON arguments, or raw bytes.
using InvokeBody = std::variant<nlohmann::json, std::vector<std::uint8_t>>;

// The answer delivered to the calling page: a value, or a rejection whose
// value is the error text as a JSON string.
struct InvokeReply {
    bool ok = true;
    nlohmann::json value;
};

// A one-shot channel back to the calling page. The first answer is delivered,
// later ones are ignored; a channel dropped unanswered rejects the call, so no
// page promise is left hanging.
class ReplyChannel {
public:
    using Sink = std::function<void(InvokeReply)>;

    ReplyChannel() = default;
    explicit ReplyChannel(Sink sink) : sink_(std::move(sink)) {}
    ReplyChannel(ReplyChannel&& other) noexcept : sink_(std::exchange(other.sink_, nullptr)) {}
    ReplyChannel& operator=(ReplyChannel&&) = delete;
    ReplyChannel(const ReplyChannel&) = delete;
    ~ReplyChannel() { reject("the command ended without a reply"); }

    void resolve(nlohmann::json value) { send({true, std::move(value)}); }
    void reject(const std::string& error) { send({false, error}); }
    bool answered() const { return !sink_; }

private:
    void send(InvokeReply reply) {
        if (auto sink = std::exchange(sink_, nullptr)) sink(std::move(reply));
    }
    Sink sink_;
};

// One call of a page: command name, arguments, calling window, application
// handle and reply channel.
struct Invoke {
    std::string command;
    InvokeBody body;
    std::shared_ptr<Window> window;
    App& app;
    ReplyChannel reply;
};

// Answers true when it recognised the command (and then owns the reply),
// false to leave the call to the host, which rejects it as not found.
using CommandDispatcher = std::function<bool(Invoke&)>;

// The text member `key` of the call's argument object, or the host's argument
// error naming the key, the command and the reason.
Result<std::string> string_argument(const Invoke& call, std::string_view key);

// The host's argument error: names the command, the key and the reason.
std::string argument_error(std::string_view command, std::string_view key, std::string_view reason);
// The reason for a member of the wrong JSON type.
std::string type_mismatch(std::string_view expected, const nlohmann::json& found);

// The host's rejection text for a command nobody handles.
std::string command_not_found(std::string_view command);

}  // namespace host
