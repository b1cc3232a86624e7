#pragma once
// A private desktop for the window tests, started by the test program and stopped after it: an
// X server (Xvfb, 1280 x 1024 at 96 dpi) with a real window manager (openbox), a D-Bus session
// bus and the accessibility bus (at-spi-bus-launcher) with accessibility switched on, as a
// screen reader switches it on. Their logs stay in the session's directory while it runs.
//
// When a tool is missing the program exits with 77, which CTest counts as skipped, except
// under CI (CI=true), where the missing tools fail the run: scripts/install-deps --tests
// installs them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/ui/desktop/Subprocess.h"

namespace Kolvaro::Testing {

class DesktopSession final : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

    // The session of this test program; nullptr before SetUp.
    static DesktopSession* Current();
    const std::string& Directory() const { return TempDirectory; }
    std::string LogPath(const std::string& name) const { return TempDirectory + "/" + name; }

private:
    void StartXServer();
    void StartWindowManager();
    void StartBuses();

    std::string TempDirectory;
    std::vector<std::unique_ptr<ChildProcess>> Services; // stopped in reverse order
};

} // namespace Kolvaro::Testing
