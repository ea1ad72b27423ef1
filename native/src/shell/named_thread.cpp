/*
 * Runs a callable on a new pthread with a chosen name and stack size and blocks until it finishes.
 * The start record lives on the caller's stack and stays valid for the thread because the caller
 * joins before returning; the thread writes any failure text there for the caller to read.
 */
#include "shell/named_thread.h"

#include <pthread.h>

#include <cstring>
#include <exception>
#include <iostream>

namespace shell {
namespace {

struct ThreadStart {
    const char* name;
    const std::function<void()>* body;
    std::optional<std::string> failure;
};

void* thread_main(void* argument) {
    auto* start = static_cast<ThreadStart*>(argument);
    // The result is ignored, so a name the system refuses leaves the thread with its default name.
    pthread_setname_np(pthread_self(), start->name);
    try {
        (*start->body)();
    } catch (const std::exception& error) {
        start->failure = error.what();
    } catch (...) {
        start->failure = "unknown exception";
    }
    if (start->failure) {
        std::cerr << "thread '" << start->name << "' failed: " << *start->failure << std::endl;
    }
    return nullptr;
}

ThreadFailure cannot_start(int error) {
    return {ThreadFailure::Kind::CannotStart, std::strerror(error)};
}

}  // namespace

std::optional<ThreadFailure> run_on_named_thread(const char* name, std::size_t stack_size,
                                                 const std::function<void()>& body) {
    pthread_attr_t attributes;
    if (int error = pthread_attr_init(&attributes)) return cannot_start(error);
    ThreadStart start{name, &body, std::nullopt};
    pthread_t thread;
    int error = pthread_attr_setstacksize(&attributes, stack_size);
    // pthread_create is tried only if the stack size was accepted; the attributes are destroyed on
    // both paths.
    if (!error) error = pthread_create(&thread, &attributes, thread_main, &start);
    pthread_attr_destroy(&attributes);
    if (error) return cannot_start(error);
    if (int join_error = pthread_join(thread, nullptr)) return cannot_start(join_error);
    if (start.failure) return ThreadFailure{ThreadFailure::Kind::Failed, *start.failure};
    return std::nullopt;
}

}  // namespace shell
