#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace shell {

struct ThreadFailure {
    enum class Kind { CannotStart, Failed };
    Kind kind;
    std::string message;  // the system's error text, or what the body threw
};

// Runs `body` on a new thread with the given name (at most 15 characters)
// and stack size, and waits for it. An exception escaping the body is
// reported on standard error and returned as Failed.
std::optional<ThreadFailure> run_on_named_thread(const char* name, std::size_t stack_size,
                                                 const std::function<void()>& body);

}  // namespace shell
