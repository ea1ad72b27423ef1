#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace host {

// A failure reported by the host layer: a display text, nothing else.
struct HostError {
    std::string message;
};

// Either a value or a host error. Small on purpose: check ok(), then read
// value() or error(); reading the wrong side is a programming fault.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(HostError error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { assert(ok()); return std::get<0>(state_); }
    const T& value() const& { assert(ok()); return std::get<0>(state_); }
    T&& value() && { assert(ok()); return std::get<0>(std::move(state_)); }

    const HostError& error() const { assert(!ok()); return std::get<1>(state_); }

private:
    std::variant<T, HostError> state_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(HostError error) : error_(std::move(error)), failed_(true) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const HostError& error() const { assert(failed_); return error_; }

private:
    HostError error_;
    bool failed_ = false;
};

inline HostError host_error(std::string message) { return HostError{std::move(message)}; }

// For operations a backend has not implemented: they fail loudly instead of
// pretending to succeed.
inline HostError not_supported(const std::string& operation) {
    return HostError{operation + " is not supported by this host yet"};
}

}  // namespace host
