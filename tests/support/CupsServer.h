#pragma once
// A print service of a test's own: cupsd in the foreground with its configuration, spool and
// socket in a fresh temporary folder, reached only through that socket. The system's own CUPS,
// if one runs, is never touched. Queues are added with lpadmin and print to /dev/null; the
// service keeps every job's document in its spool folder, so a test reads back exactly what
// the program sent. Making the server points this process's print clients (libcups, Qt, and
// every program it starts) at it through CUPS_SERVER; the server is stopped by its process id.

#include <cups/cups.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Kolvaro::Testing {

// One paper of a test printer, in points, with its printable area as the PPD's ImageableArea
// (lower-left and upper-right corners, from the paper's lower-left corner).
struct TestPaper {
    std::string Name; // the PPD's PageSize keyword: Letter, Legal, A4, ...
    double Width = 0.0;
    double Height = 0.0;
    double Left = 0.0; // unprintable edges
    double Bottom = 0.0;
    double Right = 0.0;
    double Top = 0.0;
};

// A printer driver description with the papers, the first one the default. The queue takes
// PDF as it comes, so the spooled document is the program's own.
inline std::string TestPpd(const std::string& model, const std::vector<TestPaper>& papers) {
    std::ostringstream ppd;
    ppd << "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
        << "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n"
        << "*PCFileName: \"KOLVARO.PPD\"\n*Manufacturer: \"Kolvaro Test\"\n"
        << "*Product: \"(Kolvaro Test)\"\n*ModelName: \"" << model << "\"\n*ShortNickName: \""
        << model << "\"\n*NickName: \"" << model << "\"\n*PSVersion: \"(3010.000) 0\"\n"
        << "*LanguageLevel: \"3\"\n*ColorDevice: False\n*DefaultColorSpace: Gray\n"
        << "*FileSystem: False\n*Throughput: \"1\"\n*LandscapeOrientation: Plus90\n"
        << "*TTRasterizer: Type42\n*cupsFilter: \"application/pdf 0 -\"\n";
    const std::string& first = papers.front().Name;
    for (const char* key : {"PageSize", "PageRegion"}) {
        ppd << "*OpenUI *" << key << "/Media Size: PickOne\n*OrderDependency: 10 AnySetup *" << key
            << "\n*Default" << key << ": " << first << '\n';
        for (const TestPaper& paper : papers)
            ppd << '*' << key << ' ' << paper.Name << ": \"<</PageSize[" << paper.Width << ' '
                << paper.Height << "]/ImagingBBox null>>setpagedevice\"\n";
        ppd << "*CloseUI: *" << key << '\n';
    }
    ppd << "*DefaultImageableArea: " << first << '\n';
    for (const TestPaper& paper : papers)
        ppd << "*ImageableArea " << paper.Name << ": \"" << paper.Left << ' ' << paper.Bottom << ' '
            << paper.Width - paper.Right << ' ' << paper.Height - paper.Top << "\"\n";
    ppd << "*DefaultPaperDimension: " << first << '\n';
    for (const TestPaper& paper : papers)
        ppd << "*PaperDimension " << paper.Name << ": \"" << paper.Width << ' ' << paper.Height
            << "\"\n";
    ppd << "*DefaultFont: Courier\n";
    return ppd.str();
}

struct TestJob {
    int Id = 0;
    std::string Printer;
    std::string Title;
    ipp_jstate_t State = IPP_JSTATE_PENDING;
};

class CupsServer {
public:
    CupsServer() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kolvaro-cups-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            Error = "cannot make a folder for cupsd";
            return;
        }
        Root = pattern;
        std::filesystem::permissions(Root, std::filesystem::perms(0755));
        for (const char* folder : {"spool", "spool/tmp", "cache", "state", "log"})
            std::filesystem::create_directories(Root / folder);
        std::filesystem::permissions(Root / "spool/tmp", std::filesystem::perms(01777));
        Socket = (Root / "cups.sock").string();
        WriteConfiguration();
        Start();
    }

    ~CupsServer() {
        if (Pid > 0) {
            ::kill(Pid, SIGTERM);
            int status = 0;
            ::waitpid(Pid, &status, 0);
        }
        cupsSetServer(nullptr);
        std::error_code ignored;
        if (!Root.empty())
            std::filesystem::remove_all(Root, ignored);
    }

    CupsServer(const CupsServer&) = delete;
    CupsServer& operator=(const CupsServer&) = delete;

    // Empty when cupsd runs; else why it does not, with its log.
    const std::string& StartError() const { return Error; }
    const std::filesystem::path& Folder() const { return Root; }

    // Runs a CUPS command-line tool against this server; true when it exits with 0.
    bool Run(const std::vector<std::string>& command) const {
        std::vector<std::string> args = command;
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string log = (Root / "log/commands").string();
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0644);
        pid_t pid = 0;
        const bool started =
            posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        return started && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
    }

    // A queue of the driver description, enabled and accepting jobs.
    bool AddQueue(const std::string& name, const std::string& ppd) const {
        const std::filesystem::path file = Root / (name + ".ppd");
        std::ofstream(file) << ppd;
        return Run({"lpadmin", "-p", name, "-E", "-v", "file:///dev/null", "-P", file.string()});
    }
    bool SetDefault(const std::string& name) const { return Run({"lpadmin", "-d", name}); }
    bool RemoveQueue(const std::string& name) const { return Run({"lpadmin", "-x", name}); }

    // Every job the server knows, finished or not, oldest first.
    std::vector<TestJob> Jobs() const {
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
        std::vector<TestJob> list;
        for (int i = 0; i < count; ++i)
            list.push_back({jobs[i].id, jobs[i].dest, jobs[i].title, jobs[i].state});
        cupsFreeJobs(count, jobs);
        std::sort(list.begin(), list.end(),
                  [](const TestJob& a, const TestJob& b) { return a.Id < b.Id; });
        return list;
    }

    // Waits until the job has finished (completed, cancelled or aborted), at most 20 s.
    std::optional<TestJob> WaitForJob(int id) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            for (const TestJob& job : Jobs())
                if (job.Id == id && job.State >= IPP_JSTATE_CANCELED)
                    return job;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return std::nullopt;
    }

    // The document of the job as the server received it.
    std::filesystem::path SpoolFile(int id) const {
        char name[32];
        std::snprintf(name, sizeof name, "d%05d-001", id);
        return Root / "spool" / name;
    }

    std::string Log() const {
        std::ostringstream text;
        for (const char* file : {"log/cupsd", "log/error_log", "log/commands"}) {
            std::ifstream in(Root / file);
            text << "--- " << file << '\n' << in.rdbuf();
        }
        return text.str();
    }

private:
    void WriteConfiguration() const {
        const std::string root = Root.string();
        // Only the socket in the folder: no network port, no browsing, no sharing.
        std::ofstream(Root / "cupsd.conf")
            << "Listen " << Socket << "\nBrowsing No\nWebInterface No\nLogLevel info\n"
            << "PreserveJobFiles Yes\nPreserveJobHistory Yes\nMaxJobs 0\n"
            << "DefaultAuthType None\n"
            << "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
            << "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n"
            << "  </Limit>\n</Policy>\n";
        std::ofstream files(Root / "cups-files.conf");
        files << "ServerRoot " << root << "\nRequestRoot " << root << "/spool\nCacheDir " << root
              << "/cache\nStateDir " << root << "/state\nTempDir " << root
              << "/spool/tmp\nErrorLog " << root << "/log/error_log\nAccessLog " << root
              << "/log/access_log\nPageLog " << root << "/log/page_log\nPrintcap " << root
              << "/state/printcap\nFileDevice Yes\nSystemGroup root\n";
        // As root, cupsd runs filters as an unprivileged user; as anyone else, as that user.
        if (::getuid() == 0)
            files << "User lp\nGroup lp\n";
    }

    void Start() {
        setenv("CUPS_SERVER", Socket.c_str(), 1);
        cupsSetServer(Socket.c_str()); // in case this process asked the print service before
        setenv("CUPS_SERVERROOT", Root.c_str(), 1); // no client.conf, no system lpoptions
        unsetenv("LPDEST");
        unsetenv("PRINTER");
        const char* cupsd =
            std::filesystem::exists("/usr/sbin/cupsd") ? "/usr/sbin/cupsd" : "cupsd";
        const std::string config = (Root / "cupsd.conf").string();
        const std::string files = (Root / "cups-files.conf").string();
        const std::string log = (Root / "log/cupsd").string();
        std::vector<std::string> args{cupsd, "-f", "-c", config, "-s", files};
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0644);
        const int spawned = posix_spawnp(&Pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            Pid = 0;
            Error = "cannot start cupsd (is the cups package installed? scripts/install-deps)";
            return;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(Pid, &status, WNOHANG) == Pid) {
                Pid = 0;
                Error = "cupsd stopped at once\n" + Log();
                return;
            }
            if (Answers())
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        Error = "cupsd did not answer on " + Socket + " within 10 s\n" + Log();
    }

    bool Answers() const {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", Socket.c_str());
        const bool connected =
            ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return connected;
    }

    std::filesystem::path Root;
    std::string Socket;
    std::string Error;
    pid_t Pid = 0;
};

// The papers of the four test queues.
inline const TestPaper LetterWhole{"Letter", 612, 792, 0, 0, 0, 0};
inline const TestPaper LetterWithMargins{"Letter", 612, 792, 18, 36, 18, 36}; // 0.25 x 0.5 in
inline const TestPaper A4WithMargins{"A4", 595, 842, 18, 18, 18, 18};
inline const TestPaper LegalWithMargins{"Legal", 612, 1008, 9, 27, 9, 27}; // 0.125 x 0.375 in
inline const TestPaper A5Whole{"A5", 420, 595, 0, 0, 0, 0};

} // namespace Kolvaro::Testing
