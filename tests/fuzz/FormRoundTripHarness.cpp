#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "calc/MessageBoxCode.h"
#include "tests/fuzz/FuzzHarness.h"
#include "ui/form/Form1.h"
#include "ui/form/SampleFiles.h"
#include "ui/form/WindowSystem.h"

namespace Kolvaro::Fuzz {

namespace {

[[noreturn]] void Broken(const char* property) {
    std::fprintf(stderr, "broken property: %s\n", property);
    std::abort();
}

// Message boxes answered OK (and counted), on a screen of a common size.
class QuietSystem final : public WindowSystem {
public:
    int ShowMessageBox(const std::string&, const std::string&, int) override {
        ++Boxes;
        return MessageBoxCode::AnswerOk;
    }
    void Beep() override {}
    TwipsSize ScreenSize() const override { return {28800, 16200}; }
    void EndProgram() override {}

    int Boxes = 0;
};

// Files kept in memory: the save dialog always chooses sample.csv.
class MemoryFiles final : public SampleFiles {
public:
    std::string ChooseSampleToOpen() override { return "sample.csv"; }
    std::string ChooseSampleToSave(const std::string&) override { return "sample.csv"; }
    std::string ChooseReportPdf(const std::string&) override { return {}; }
    SampleText ReadFile(const std::string& path) override {
        const auto found = Files.find(path);
        if (found == Files.end())
            return {{}, "cannot open file: No such file or directory"};
        return {found->second, {}};
    }
    std::string WriteFile(const std::string& path, const std::string& text) override {
        Files[path] = text;
        return {};
    }

    std::map<std::string, std::string> Files;
};

} // namespace

void FuzzFormRoundTrip(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    QuietSystem system;
    MemoryFiles files;
    Form1 saved(system);
    saved.Load();
    saved.SetSampleFiles(&files);
    // A field holds what a line edit can: any text but a line break.
    for (ControlId id = Control::Company; id <= Control::LastField && !bytes.empty(); ++id) {
        const std::size_t end = bytes.find('\n');
        saved.SetText(id, std::string(bytes.substr(0, end)));
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    saved.MenuClick(MenuItem::SaveSampleAs);
    if (files.Files.empty()) {
        if (system.Boxes == 0)
            Broken("a save failed without a word");
        return;
    }
    if (system.Boxes != 0)
        Broken("a save that was written gave a message");
    Form1 opened(system);
    opened.Load();
    opened.SetSampleFiles(&files);
    const int boxes = system.Boxes;
    if (!opened.OpenSampleFile("sample.csv") || system.Boxes != boxes) {
        // A sieve cell with a decimal comma (which no key puts there) is refused on opening
        // with its line named, never read as the number before the comma.
        bool comma = false;
        for (ControlId id = Control::Percent(0); id <= Control::LastField; ++id)
            comma = comma || saved.Text(id).find(',') != std::string::npos;
        if (!comma || system.Boxes != boxes + 1)
            Broken("a saved sample cannot be opened again");
        return;
    }
    for (ControlId id = Control::Company; id <= Control::LastField; ++id)
        if (opened.Text(id) != saved.Text(id))
            Broken("a saved field opens with another text");
    if (opened.Modified())
        Broken("a form just opened counts as changed");

    // Saved again in the file's form, after an edit, it opens as it was saved.
    opened.SetText(Control::SampleID, saved.Text(Control::SampleID) + "-2");
    opened.MenuClick(MenuItem::SaveSample);
    if (system.Boxes != boxes || opened.Modified())
        Broken("saving an opened sample failed");
    Form1 reopened(system);
    reopened.Load();
    reopened.SetSampleFiles(&files);
    if (!reopened.OpenSampleFile("sample.csv"))
        Broken("a sample saved again cannot be opened");
    for (ControlId id = Control::Company; id <= Control::LastField; ++id)
        if (reopened.Text(id) != opened.Text(id))
            Broken("a field saved again opens with another text");
}

} // namespace Kolvaro::Fuzz
