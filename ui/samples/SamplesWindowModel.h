#pragma once
// View > Samples: the list of the last import's samples (SampleList) and its commands. Show
// fills the main window's form with the chosen sample (asking about unsaved changes as Open
// does), Calculate All runs every sample, Export All writes the results table. A thin Qt
// window (qt/) mirrors it through SamplesView.

#include <cstddef>
#include <string>

#include "ui/form/SamplesWindows.h"
#include "ui/samples/SampleList.h"

namespace Kolvaro {

class Form1;

class SamplesView {
public:
    virtual ~SamplesView() = default;
    // The list's samples or their results changed.
    virtual void ListChanged() = 0;
    // Shows the window, raised and active.
    virtual void ShowWindow() = 0;
};

class SamplesWindowModel final : public SamplesWindows {
public:
    explicit SamplesWindowModel(Form1& form) : Form(form) {}

    void SetView(SamplesView* view) { View = view; }

    void SamplesImported(const std::string& file, const ImportedSamples& samples) override;
    void ShowSamples() override;

    const SampleList& List() const { return Samples; }
    // Fills the form with the sample at index; false when the question was answered Cancel.
    bool Choose(std::size_t index);
    void CalculateAll();
    // Writes the table to path (from the save dialog; empty: cancelled). A failure is shown
    // in a message box on the main window. Returns whether the file was written.
    bool ExportAll(const std::string& path);

private:
    Form1& Form;
    SamplesView* View = nullptr;
    SampleList Samples;
};

} // namespace Kolvaro
