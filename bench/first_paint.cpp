// Starts a program on $DISPLAY and measures what a user would notice of its
// start: the time from exec to the first frame of its window that shows a
// drawn page, and the resident memory of its whole process tree once drawn.
//
//   pexo-bench-first-paint SETTLE_MS PROGRAM [ARGUMENT...]
//
// Prints "mapped_ms N" (its window shown, not yet drawn), "first_paint_ms N",
// "cpu_ms N" (CPU time the tree had used by then, which a busy machine
// disturbs less than the wall-clock time), "rss_kb N", "pss_kb N" and
// "processes N", one a line; memory is read SETTLE_MS after the first drawn
// frame. Then it ends the program (SIGTERM, SIGKILL for what is left after
// 10 s) and waits for every process of the tree, so one run leaves nothing
// behind for the next.
//
// "Drawn" means the lower half of the window holds more than 8 colours: before
// its page draws, a web view shows one plain background, and the lower half
// leaves out what the toolkit draws at once above the page (a menu bar).

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDrawnColours = 8;
constexpr auto kPaintTimeout = std::chrono::seconds(60);
constexpr auto kExitGrace = std::chrono::seconds(10);

[[noreturn]] void die(const std::string& message) {
    std::fprintf(stderr, "pexo-bench-first-paint: %s\n", message.c_str());
    std::exit(1);
}

// More than kDrawnColours distinct colours in the lower half of the window.
// Reads the pixels directly when they are 32-bit words, the usual case, as
// the check runs while the measured program draws and competes with it for
// the CPU.
bool looks_drawn(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
    const int top = attributes.height / 2;
    XImage* image =
        XGetImage(display, window, 0, top, attributes.width, attributes.height - top, AllPlanes, ZPixmap);
    if (!image) return false;
    std::array<std::uint32_t, kDrawnColours + 1> seen{};
    int count = 0;
    const auto note = [&](std::uint32_t pixel) {
        pixel &= 0xFFFFFF;
        if (std::find(seen.begin(), seen.begin() + count, pixel) == seen.begin() + count) seen[count++] = pixel;
        return count > kDrawnColours;
    };
    const bool words = image->bits_per_pixel == 32;
    for (int y = 0; y < image->height && count <= kDrawnColours; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image->data + std::ptrdiff_t{y} * image->bytes_per_line);
        for (int x = 0; x < image->width; ++x) {
            if (note(words ? row[x] : static_cast<std::uint32_t>(XGetPixel(image, x, y)))) break;
        }
    }
    XDestroyImage(image);
    return count > kDrawnColours;
}

struct Moments {
    Clock::time_point mapped;
    Clock::time_point drawn;
};

// Waits for the first top-level window to be mapped and then drawn; returns
// the moments it was seen mapped and drawn. Damage that arrives in a burst is
// checked once.
Moments wait_for_drawn_window(Display* display, int damage_event, pid_t child) {
    Moments moments;
    const auto deadline = Clock::now() + kPaintTimeout;
    Window window = None;
    while (Clock::now() < deadline) {
        bool check = false;
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && window == None && !event.xmap.override_redirect) {
                window = event.xmap.window;
                moments.mapped = Clock::now();
                XDamageCreate(display, window, XDamageReportNonEmpty);
                check = true;  // what was drawn before the damage existed counts too
            } else if (event.type == damage_event + XDamageNotify) {
                XDamageSubtract(display, reinterpret_cast<XDamageNotifyEvent*>(&event)->damage, None, None);
                check = true;
            }
        }
        if (check && looks_drawn(display, window)) {
            moments.drawn = Clock::now();
            return moments;
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) die("the program ended before its window was drawn");
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, 100);
    }
    die("no drawn window within 60 s");
}

std::map<pid_t, pid_t> parents() {
    std::map<pid_t, pid_t> parent_of;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        const auto close = line.rfind(')');  // the command name may hold spaces and parentheses
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 2));
        char state;
        pid_t parent;
        if (rest >> state >> parent) parent_of[std::stoi(name)] = parent;
    }
    return parent_of;
}

std::vector<pid_t> tree_of(pid_t root) {
    const auto parent_of = parents();
    std::vector<pid_t> tree{root};
    for (std::size_t i = 0; i < tree.size(); ++i) {
        for (const auto& [pid, parent] : parent_of) {
            if (parent == tree[i]) tree.push_back(pid);
        }
    }
    return tree;
}

// User and system time of every process of the tree, its ended threads
// included.
double cpu_ms_of(const std::vector<pid_t>& tree) {
    const double tick_ms = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    double total = 0;
    for (pid_t pid : tree) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        std::istringstream rest(line.substr(line.rfind(')') + 2));
        std::string field;
        long user = 0, system = 0;
        for (int i = 3; i <= 15 && rest >> field; ++i) {
            if (i == 14) user = std::stol(field);
            if (i == 15) system = std::stol(field);
        }
        total += static_cast<double>(user + system) * tick_ms;
    }
    return total;
}

struct Memory {
    long rss_kb = 0;
    long pss_kb = 0;
};

Memory memory_of(const std::vector<pid_t>& tree) {
    Memory total;
    for (pid_t pid : tree) {
        std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
        std::string line;
        while (std::getline(rollup, line)) {
            std::istringstream fields(line);
            std::string key;
            long kb = 0;
            if (!(fields >> key >> kb)) continue;  // the header line names the range
            if (key == "Rss:") total.rss_kb += kb;
            if (key == "Pss:") total.pss_kb += kb;
        }
    }
    return total;
}

// Orphans of the tree come back to us (we are their subreaper), so waiting
// for every child covers the whole tree.
void end_tree(pid_t child) {
    kill(child, SIGTERM);
    const auto deadline = Clock::now() + kExitGrace;
    bool killed = false;
    while (true) {
        const pid_t pid = waitpid(-1, nullptr, WNOHANG);
        if (pid < 0 && errno == ECHILD) return;
        if (pid > 0) continue;
        if (!killed && Clock::now() > deadline) {
            for (pid_t left : tree_of(getpid())) {
                if (left != getpid()) kill(left, SIGKILL);
            }
            killed = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) die("usage: pexo-bench-first-paint SETTLE_MS PROGRAM [ARGUMENT...]");
    const int settle_ms = std::atoi(argv[1]);
    prctl(PR_SET_CHILD_SUBREAPER, 1);

    Display* display = XOpenDisplay(nullptr);
    if (!display) die("cannot open the display");
    int damage_event = 0, damage_error = 0;
    if (!XDamageQueryExtension(display, &damage_event, &damage_error)) die("the X server has no DAMAGE extension");
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child < 0) die("cannot fork");
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[2], argv + 2);
        std::perror("exec");
        _exit(127);
    }
    const Moments moments = wait_for_drawn_window(display, damage_event, child);
    const double cpu_ms = cpu_ms_of(tree_of(child));
    std::this_thread::sleep_for(std::chrono::milliseconds(settle_ms));
    const std::vector<pid_t> tree = tree_of(child);
    const Memory memory = memory_of(tree);

    const auto ms_since_start = [start](Clock::time_point moment) {
        return std::chrono::duration<double, std::milli>(moment - start).count();
    };
    std::printf("mapped_ms %.1f\nfirst_paint_ms %.1f\ncpu_ms %.0f\nrss_kb %ld\npss_kb %ld\nprocesses %zu\n",
                ms_since_start(moments.mapped), ms_since_start(moments.drawn), cpu_ms, memory.rss_kb, memory.pss_kb,
                tree.size());
    std::fflush(stdout);
    end_tree(child);
    XCloseDisplay(display);
}
