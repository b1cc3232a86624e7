#pragma once
// A stand-in for the file dialogs and the disk: files held in memory, dialog answers queued.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "ui/form/SampleFiles.h"

namespace Kolvaro::Testing {

class FakeSampleFiles final : public SampleFiles {
public:
    std::string ChooseSampleToOpen() override { return Next("open"); }
    std::string ChooseSampleToSave(const std::string& current) override {
        return Next("save " + current);
    }
    std::string ChooseReportPdf(const std::string& sampleFile) override {
        return Next("pdf " + sampleFile);
    }
    SampleText ReadFile(const std::string& path) override {
        const auto found = Files.find(path);
        if (found == Files.end())
            return {"", "cannot open file: No such file or directory"};
        return {found->second, ""};
    }
    std::string WriteFile(const std::string& path, const std::string& text) override {
        if (!WriteError.empty())
            return WriteError;
        Files[path] = text;
        return {};
    }

    std::map<std::string, std::string> Files; // path -> whole text
    std::deque<std::string> Answers;          // paths the dialogs return, in turn; "" cancels
    std::vector<std::string> Dialogs;         // "open", "save CURRENT", "pdf SAMPLE"
    std::string WriteError;                   // set: every write fails with it

private:
    std::string Next(const std::string& dialog) {
        Dialogs.push_back(dialog);
        if (Answers.empty())
            return {};
        std::string answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
};

} // namespace Kolvaro::Testing
