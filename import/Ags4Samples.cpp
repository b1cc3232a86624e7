#include "import/Ags4Samples.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <optional>

#include "calc/NumberText.h"

namespace Kolvaro {
namespace {

constexpr std::array<std::string_view, 7> KeyHeadings = {
    "LOCA_ID", "SAMP_TOP", "SAMP_REF", "SAMP_TYPE", "SAMP_ID", "SPEC_REF", "SPEC_DPTH"};

using SampleKey = std::array<std::string, KeyHeadings.size()>;

struct GratRow {
    double Size = 0.0; // mm
    SieveRowText Texts;
};

struct GratSample {
    SampleKey Key;
    std::vector<GratRow> Rows;
    int FirstLine = 0;
    int LastLine = 0;
};

ImportedSamples Refused(std::string message) {
    ImportedSamples samples;
    samples.Error = std::move(message);
    return samples;
}

std::string JoinNonEmpty(std::initializer_list<std::string_view> parts, std::string_view glue) {
    std::string text;
    for (std::string_view part : parts) {
        if (part.empty()) {
            continue;
        }
        if (!text.empty()) {
            text += glue;
        }
        text += part;
    }
    return text;
}

// Depths as texts, the same when equal as numbers ("1.0" and "1.00").
bool SameValue(std::string_view a, std::string_view b) {
    if (a == b) {
        return true;
    }
    const std::optional<double> x = ParseWholeDecimal(a);
    const std::optional<double> y = ParseWholeDecimal(b);
    return x && y && *x == *y;
}

// The SAMP record of a GRAT sample: same LOCA_ID, SAMP_TOP, SAMP_REF and SAMP_TYPE, and the
// same SAMP_ID when both give one.
const Ags4Record* MatchingSample(const Ags4Group* samp, const SampleKey& key) {
    if (samp == nullptr) {
        return nullptr;
    }
    for (const Ags4Record& record : samp->Records) {
        if (samp->Field(record, "LOCA_ID") == key[0] &&
            SameValue(samp->Field(record, "SAMP_TOP"), key[1]) &&
            samp->Field(record, "SAMP_REF") == key[2] &&
            samp->Field(record, "SAMP_TYPE") == key[3] &&
            (key[4].empty() || samp->Field(record, "SAMP_ID").empty() ||
             samp->Field(record, "SAMP_ID") == key[4])) {
            return &record;
        }
    }
    return nullptr;
}

std::string UnitOf(const Ags4Group& group, std::string_view heading) {
    const std::optional<std::size_t> column = group.Column(heading);
    if (!column || *column >= group.Units.size()) {
        return {};
    }
    return group.Units[*column];
}

Sample TextsOf(const Ags4File& file, const Ags4Group& grat, const GratSample& sample,
               const std::string& name) {
    const Ags4Group* proj = file.Group("PROJ");
    const Ags4Group* samp = file.Group("SAMP");
    const Ags4Record* project =
        proj != nullptr && !proj->Records.empty() ? &proj->Records.front() : nullptr;
    const Ags4Record* sampRecord = MatchingSample(samp, sample.Key);
    Sample texts;
    if (project != nullptr) {
        texts.Company = proj->Field(*project, "PROJ_CLNT");
    }
    texts.Address = JoinNonEmpty(
        {sample.Key[0], project != nullptr ? proj->Field(*project, "PROJ_LOC") : ""}, ", ");
    texts.SampleID = sample.Key[4].empty() ? name : sample.Key[4];
    std::string depthUnit = UnitOf(grat, "SAMP_TOP");
    std::string_view base;
    if (sampRecord != nullptr) {
        base = samp->Field(*sampRecord, "SAMP_BASE");
        if (depthUnit.empty()) {
            depthUnit = UnitOf(*samp, "SAMP_TOP");
        }
        const std::string_view dateTime = samp->Field(*sampRecord, "SAMP_DTIM");
        texts.SampleDate = dateTime.substr(0, std::min(dateTime.find('T'), dateTime.size()));
    }
    if (!sample.Key[1].empty()) {
        texts.SampleInterval = base.empty() || SameValue(base, sample.Key[1])
                                   ? sample.Key[1]
                                   : sample.Key[1] + "\u2013" + std::string(base);
        if (!depthUnit.empty()) {
            texts.SampleInterval += " " + depthUnit;
        }
    }
    return texts;
}

bool NameTaken(const ImportedSamples& samples, const std::string& name) {
    return std::any_of(samples.Samples.begin(), samples.Samples.end(),
                       [&](const ImportedSample& s) { return s.Name == name; });
}

// Keys that differ only in SAMP_ID or SPEC_DPTH get those added to the name, then a count.
std::string UniqueName(const ImportedSamples& samples, std::string name, const SampleKey& key) {
    for (const std::string& part : {key[4], key[6]}) {
        if (NameTaken(samples, name) && !part.empty()) {
            name += " " + part;
        }
    }
    const std::string base = name;
    for (int count = 2; NameTaken(samples, name); ++count) {
        name = base + " (" + std::to_string(count) + ")";
    }
    return name;
}

} // namespace

ImportedSamples SamplesOfAgs4(const Ags4File& file) {
    if (!file.Error.empty()) {
        return Refused(file.Error);
    }
    const Ags4Group* grat = file.Group("GRAT");
    if (grat == nullptr) {
        return Refused("no GRAT group: the file holds no particle-size results");
    }
    for (std::string_view heading : {"LOCA_ID", "GRAT_SIZE", "GRAT_PERP"}) {
        if (!grat->Column(heading)) {
            return Refused("line " + std::to_string(grat->HeadingLine) +
                           ": the GRAT group has no " + std::string(heading) + " heading");
        }
    }
    for (auto [heading, unit] : {std::pair{"GRAT_SIZE", "mm"}, std::pair{"GRAT_PERP", "%"}}) {
        const std::string given = UnitOf(*grat, heading);
        if (!given.empty() && given != unit) {
            return Refused("line " + std::to_string(grat->UnitLine) + ": " + heading + " is in \"" +
                           given + "\"; only " + unit + " is read");
        }
    }
    std::vector<GratSample> samples;
    std::map<SampleKey, std::size_t> sampleOfKey; // index into samples
    for (const Ags4Record& record : grat->Records) {
        SampleKey key;
        for (std::size_t i = 0; i < KeyHeadings.size(); ++i) {
            key[i] = grat->Field(record, KeyHeadings[i]);
        }
        if (key[0].empty()) {
            return Refused("line " + std::to_string(record.Line) +
                           ": a GRAT record without LOCA_ID");
        }
        const std::string_view size = grat->Field(record, "GRAT_SIZE");
        const std::string_view percent = grat->Field(record, "GRAT_PERP");
        const std::optional<double> sizeValue = ParseWholeDecimal(size);
        if (!sizeValue) {
            return Refused("line " + std::to_string(record.Line) + ": GRAT_SIZE \"" +
                           std::string(size) + "\" is not a number");
        }
        if (!ParseWholeDecimal(percent)) {
            return Refused("line " + std::to_string(record.Line) + ": GRAT_PERP \"" +
                           std::string(percent) + "\" is not a number");
        }
        const auto [index, added] = sampleOfKey.try_emplace(key, samples.size());
        if (added) {
            samples.push_back({key, {}, record.Line, record.Line});
        }
        GratSample* sample = &samples[index->second];
        sample->Rows.push_back({*sizeValue, {std::string(percent), std::string(size)}});
        sample->LastLine = record.Line;
    }
    if (samples.empty()) {
        return Refused("line " + std::to_string(grat->Line) +
                       ": the GRAT group holds no DATA rows");
    }
    ImportedSamples result;
    for (GratSample& sample : samples) {
        std::stable_sort(sample.Rows.begin(), sample.Rows.end(),
                         [](const GratRow& a, const GratRow& b) { return a.Size < b.Size; });
        ImportedSample imported;
        imported.Name = JoinNonEmpty(
            {sample.Key[0], sample.Key[1], sample.Key[3], sample.Key[2], sample.Key[5]}, " ");
        imported.Name = UniqueName(result, std::move(imported.Name), sample.Key);
        imported.Texts = TextsOf(file, *grat, sample, imported.Name);
        for (GratRow& row : sample.Rows) {
            imported.Rows.push_back(std::move(row.Texts));
        }
        imported.Source = sample.FirstLine == sample.LastLine
                              ? "line " + std::to_string(sample.FirstLine)
                              : "lines " + std::to_string(sample.FirstLine) + "-" +
                                    std::to_string(sample.LastLine);
        if (!AddImportedSample(result, std::move(imported))) {
            break;
        }
    }
    return result;
}

ImportedSamples ReadAgs4Samples(std::string_view text) {
    return SamplesOfAgs4(ParseAgs4(text));
}

} // namespace Kolvaro
