#include "tests/ui/desktop/DesktopSession.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <thread>

namespace Kolvaro::Testing {
namespace {

DesktopSession* TheSession = nullptr;

const std::vector<std::string> RequiredTools = {
    "Xvfb",    "openbox", "dbus-daemon", "dbus-send", "/usr/libexec/at-spi-bus-launcher",
    "xdotool", "xprop",   "xwininfo",    "wmctrl",    "/usr/bin/python3",
    "xclip",
};

constexpr int SkippedExitCode = 77;

bool InCi() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string(ci) == "true";
}

bool PollUntil(const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
    while (std::chrono::steady_clock::now() < deadline) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return done();
}

bool SessionBusHasName(const std::string& name) {
    const CommandResult owned = RunCommand({"dbus-send", "--session", "--print-reply",
                                            "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                            "org.freedesktop.DBus.NameHasOwner", "string:" + name});
    return owned.ExitCode == 0 && owned.Output.find("boolean true") != std::string::npos;
}

} // namespace

DesktopSession* DesktopSession::Current() {
    return TheSession;
}

void DesktopSession::SetUp() {
    std::string missing;
    for (const std::string& tool : RequiredTools)
        if (!HaveProgram(tool))
            missing += " " + tool;
    if (!missing.empty() && RunCommand({"/usr/bin/python3", "-c", "import dbus"}).ExitCode != 0)
        missing += " python3-dbus";
    if (!missing.empty()) {
        if (InCi())
            FAIL() << "the desktop tests need:" << missing << " (scripts/install-deps --tests)";
        // Elsewhere the whole program counts as skipped (CTest's SKIP_RETURN_CODE).
        std::cerr << "the desktop tests need:" << missing << "; skipped\n";
        std::exit(SkippedExitCode);
    }

    // What the services start and leave behind comes back to this program to be reaped.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    char pattern[] = "/tmp/kolvaro-desktop-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    TempDirectory = pattern;
    setenv("XDG_RUNTIME_DIR", TempDirectory.c_str(), 1);
    setenv("HOME", TempDirectory.c_str(), 1); // openbox and the bus keep their files here
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    unsetenv("AT_SPI_BUS_ADDRESS");
    unsetenv("WAYLAND_DISPLAY");

    StartXServer();
    if (::testing::Test::HasFatalFailure())
        return;
    StartWindowManager();
    if (::testing::Test::HasFatalFailure())
        return;
    StartBuses();
    if (::testing::Test::HasFatalFailure())
        return;
    TheSession = this;
}

void DesktopSession::StartXServer() {
    int displayPipe[2];
    ASSERT_EQ(pipe(displayPipe), 0);
    Services.push_back(std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(displayPipe[1]), "-screen",
                                 "0", "1280x1024x24", "-dpi", "96", "-nolisten", "tcp", "-noreset"},
        LogPath("xvfb.log"), displayPipe[1]));
    close(displayPipe[1]);
    const std::string display = ReadLine(displayPipe[0], 15);
    close(displayPipe[0]);
    ASSERT_FALSE(display.empty()) << "Xvfb gave no display; see " << LogPath("xvfb.log");
    setenv("DISPLAY", (":" + display).c_str(), 1);
}

void DesktopSession::StartWindowManager() {
    Services.push_back(std::make_unique<ChildProcess>(
        std::vector<std::string>{"openbox", "--sm-disable"}, LogPath("openbox.log")));
    // The window manager is ready once it has announced itself on the root window.
    const bool ready = PollUntil(
        [] {
            const CommandResult check = RunCommand({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"});
            return check.ExitCode == 0 && check.Output.find("window id") != std::string::npos;
        },
        15);
    ASSERT_TRUE(ready) << "openbox did not start; see " << LogPath("openbox.log");
}

void DesktopSession::StartBuses() {
    int addressPipe[2];
    ASSERT_EQ(pipe(addressPipe), 0);
    Services.push_back(std::make_unique<ChildProcess>(
        std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--nosyslog",
                                 "--address=unix:path=" + LogPath("session-bus"),
                                 "--print-address=" + std::to_string(addressPipe[1])},
        LogPath("dbus.log"), addressPipe[1]));
    close(addressPipe[1]);
    const std::string address = ReadLine(addressPipe[0], 15);
    close(addressPipe[0]);
    ASSERT_FALSE(address.empty()) << "no session bus; see " << LogPath("dbus.log");
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);

    Services.push_back(std::make_unique<ChildProcess>(
        std::vector<std::string>{"/usr/libexec/at-spi-bus-launcher"}, LogPath("at-spi.log")));
    ASSERT_TRUE(PollUntil([] { return SessionBusHasName("org.a11y.Bus"); }, 15))
        << "no accessibility bus; see " << LogPath("at-spi.log");
    // What a screen reader does when it starts: programs then serve the accessibility bus.
    const CommandResult enabled =
        RunCommand({"dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                    "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                    "string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true"});
    ASSERT_EQ(enabled.ExitCode, 0) << "accessibility could not be switched on";
}

void DesktopSession::TearDown() {
    TheSession = nullptr;
    while (!Services.empty())
        Services.pop_back(); // each stops its process group
    // The services' own children (the accessibility bus and its registry), once orphaned.
    PollUntil([] { return waitpid(-1, nullptr, WNOHANG) < 0; }, 3);
    if (!TempDirectory.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(TempDirectory, ignored);
    }
}

} // namespace Kolvaro::Testing
