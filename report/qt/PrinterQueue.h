#pragma once
// A printer of the system's print service (CUPS) as the report needs it: its name, the paper
// and orientation it prints on by default, and the printable area on that paper.

#include <QPageLayout>

#include <optional>
#include <string>

namespace Kolvaro {

struct PrinterQueue {
    std::string Name;
    // The default paper and orientation; the margins are the paper's unprintable edges, so
    // that the page's origin is the top-left corner of the printable area.
    QPageLayout PageLayout;
    bool AcceptingJobs = true;
    bool Stopped = false; // jobs wait in the queue until the printer is started again
};

// The system's default printer when name is empty, else the printer of that name; nothing when
// there is no such printer (or no print service). The user's own default (lpoptions, LPDEST,
// PRINTER) counts as the system's default.
std::optional<PrinterQueue> FindPrinterQueue(const std::string& name = {});

} // namespace Kolvaro
