#include "calc/MethodRange.h"

#include <charconv>

namespace Kolvaro {

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find(separator, start);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        if (stop > start)
            parts.push_back(text.substr(start, stop - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return parts;
}

std::optional<double> Number(std::string_view token) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc() || end != token.data() + token.size())
        return std::nullopt;
    return value;
}

std::optional<RangeQuantity> Quantity(std::string_view token) {
    if (token == "de" || token == "dia.")
        return RangeQuantity::EffectiveDiameter;
    if (token == "n")
        return RangeQuantity::Uniformity;
    return std::nullopt;
}

// "a < q < b", "q < b", "q > a" or "a < q"; anything else is no bound.
std::optional<RangeBound> ParseClause(std::string_view clause) {
    std::vector<std::string_view> tokens = Split(clause, ' ');
    if (!tokens.empty() && tokens.front() == "and")
        tokens.erase(tokens.begin());
    RangeBound bound;
    auto limit = [&bound](std::string_view op, std::string_view number, bool numberFirst) {
        const std::optional<double> value = Number(number);
        if (!value || (op != "<" && op != ">"))
            return false;
        // "a < q" and "q > a" give a lower limit, "q < b" and "b > q" an upper one.
        const bool lower = (op == "<") == numberFirst;
        (lower ? bound.Lower : bound.Upper) = value;
        (lower ? bound.LowerText : bound.UpperText) = std::string(number);
        return true;
    };
    if (tokens.size() == 5) {
        const std::optional<RangeQuantity> quantity = Quantity(tokens[2]);
        if (!quantity || tokens[1] != tokens[3] || !limit(tokens[1], tokens[0], true) ||
            !limit(tokens[3], tokens[4], false))
            return std::nullopt;
        bound.Quantity = *quantity;
        return bound;
    }
    if (tokens.size() == 3) {
        if (const std::optional<RangeQuantity> quantity = Quantity(tokens[0])) {
            if (!limit(tokens[1], tokens[2], false))
                return std::nullopt;
            bound.Quantity = *quantity;
            return bound;
        }
        if (const std::optional<RangeQuantity> quantity = Quantity(tokens[2])) {
            if (!limit(tokens[1], tokens[0], true))
                return std::nullopt;
            bound.Quantity = *quantity;
            return bound;
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<RangeBound> ParseMethodRange(std::string_view applicability) {
    std::vector<RangeBound> bounds;
    for (std::string_view clause : Split(applicability, ','))
        if (std::optional<RangeBound> bound = ParseClause(clause))
            bounds.push_back(*bound);
    return bounds;
}

} // namespace Kolvaro
