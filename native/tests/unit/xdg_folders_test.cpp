/*
 * Checks that host::ignore_relative_xdg_folders unsets each XDG folder variable whose value is not
 * an absolute path, and leaves absolute ones as they were. Variable sets one variable for a case
 * and, when the case ends, restores its earlier value or its absence.
 */
#include <gtest/gtest.h>
#include <glib.h>

#include <optional>
#include <string>

#include "host/xdg_folders.h"

namespace {

// Sets a variable for the test and puts back what was there.
class Variable {
public:
    Variable(const char* name, const char* value) : name_(name) {
        // The old value is copied before the variable is changed, because changing it could affect
        // what the returned pointer shows.
        if (const char* old = g_getenv(name)) old_ = old;
        if (value) {
            g_setenv(name, value, TRUE);
        } else {
            g_unsetenv(name);
        }
    }
    ~Variable() {
        if (old_) {
            g_setenv(name_, old_->c_str(), TRUE);
        } else {
            g_unsetenv(name_);
        }
    }
    Variable(const Variable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(XdgFolders, RelativeOrEmptyFoldersAreDroppedAndAbsoluteOnesKept) {
    const struct {
        const char* name;
        const char* value;
        const char* kept;  // nullptr: no longer set
    } cases[] = {
        {"XDG_DATA_HOME", "rel-data", nullptr},
        {"XDG_CACHE_HOME", "./cache", nullptr},
        {"XDG_CONFIG_HOME", "", nullptr},
        {"XDG_STATE_HOME", "/home/u/state", "/home/u/state"},
        {"XDG_RUNTIME_DIR", "~/run", nullptr},
    };
    // Each case gets a fresh Variable, undone at the end of its iteration. "~/run" is expected to
    // be dropped like every other value that does not start with a slash.
    for (const auto& c : cases) {
        Variable set(c.name, c.value);
        host::ignore_relative_xdg_folders();
        const char* now = g_getenv(c.name);
        if (c.kept) {
            EXPECT_STREQ(now, c.kept) << c.name;
        } else {
            EXPECT_EQ(now, nullptr) << c.name << " was " << c.value;
        }
    }
}

}  // namespace
