// JSON Lines: one object per sample. Doubles are written by nlohmann's shortest round-trip
// form, so a reader gets back the engine's values bit for bit.

#include <ostream>

#include <nlohmann/json.hpp>

#include "OutputWriter.h"

namespace Kolvaro {
namespace {

using Json = nlohmann::ordered_json; // keeps the documented key order

Json MethodsJson(const MethodTable& methods) {
    Json list = Json::array();
    for (int number = 1; number <= MethodCount; ++number) {
        const MethodRecord& method = methods.Method(number);
        list.push_back({{"number", number},
                        {"name", method.Name},
                        {"C", method.C},
                        {"phi", method.Phi},
                        {"de", method.De},
                        {"K", method.K},
                        {"applicability", method.Applicability}});
    }
    return list;
}

Json OutcomeJson(const SampleOutcome& outcome) {
    Json object{{"file", outcome.File}, {"ok", !outcome.Error.has_value()}};
    if (outcome.Error) {
        const std::string field = outcome.Error->Focus.Name();
        object["error"] = outcome.Error->Message;
        object["focus"] = field.empty() ? Json(nullptr) : Json(field);
        return object;
    }
    const CalcState& state = outcome.State;
    object["rowCount"] = state.RowCount;
    object["plus3"] = state.Plus3;
    object["gravel"] = state.Gravel;
    object["sand"] = state.Sand;
    object["silt"] = state.Silt;
    object["clay"] = state.Clay;
    object["d10"] = state.D10;
    object["d17"] = state.D17;
    object["d20"] = state.D20;
    object["d60"] = state.D60;
    object["uniformity"] = state.UniformityRatio;
    object["porosity"] = state.PorosityUsed;
    object["porosityEstimated"] = outcome.Input.Porosity.empty();
    object["methods"] = MethodsJson(state.Methods);
    return object;
}

class JsonWriter final : public OutputWriter {
public:
    explicit JsonWriter(std::ostream& out) : Out(out) {}

    void Write(const SampleOutcome& outcome) override {
        // File names need not be UTF-8; replace bad bytes rather than fail the line.
        Out << OutcomeJson(outcome).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    }

private:
    std::ostream& Out;
};

} // namespace

std::unique_ptr<OutputWriter> MakeJsonWriter(std::ostream& out) {
    return std::make_unique<JsonWriter>(out);
}

} // namespace Kolvaro
