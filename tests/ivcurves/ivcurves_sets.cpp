#include "ivcurves_sets.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace helvarin::ivcurves {
namespace {

constexpr double kBoltzmann = 1.380649e-23;
constexpr double kCharge = 1.602176634e-19;
constexpr double kTemperature = 298.15;

double number(const std::string& text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error("not a number in a test set: " + text);
    }
    return value;
}

double number(const nlohmann::json& j) {
    return j.is_string() ? number(j.get<std::string>()) : j.get<double>();
}

std::string read_file(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Where the exact curve meets the line I = slope·V, by bisection: I(V) − slope·V rises with V.
double ray_crossing(const exact::DiodeCell& cell, double slope, double to) {
    double lo = 0, hi = to;
    while (exact::current_at(cell, hi) - slope * hi < 0) hi *= 2;
    for (;;) {
        const double mid = 0.5 * (lo + hi);
        if (mid <= lo || mid >= hi) return exact::current_at(cell, hi) - slope * hi == 0 ? hi : mid;
        (exact::current_at(cell, mid) - slope * mid < 0 ? lo : hi) = mid;
    }
}

}  // namespace

TestSet load_test_set(const std::string& name) {
    const std::string base = std::string(HELVARIN_IVCURVES_DIR) + "/" + name;
    const auto json = nlohmann::json::parse(read_file(base + ".json"));
    TestSet set;
    set.name = name;
    set.cells = json.at("cells_in_series").get<int>();
    for (const auto& c : json.at("IV Curves")) {
        fit::Curve curve;
        const auto& V = c.at("Voltages");
        const auto& I = c.at("Currents");
        for (std::size_t i = 0; i < V.size(); ++i) curve.push_back({number(V[i]), -number(I[i])});
        set.temperature = number(c.at("Temperature"));
        set.curves.push_back(std::move(curve));
    }
    std::istringstream csv(read_file(base + ".csv"));
    std::string line;
    std::getline(csv, line);
    while (std::getline(csv, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> fields;
        std::istringstream row(line);
        for (std::string field; std::getline(row, field, ',');) fields.push_back(field);
        if (fields.size() != 7) throw std::runtime_error("bad row in " + base + ".csv: " + line);
        set.truth.push_back({number(fields[1]), number(fields[2]), number(fields[3]),
                             number(fields[4]), number(fields[5]),
                             static_cast<int>(number(fields[6]))});
    }
    return set;
}

double thermal_term(double n, int cells) {
    return n * cells * (kBoltzmann * kTemperature / kCharge);
}

double ideality_of(double a, int cells) {
    return a / (cells * (kBoltzmann * kTemperature / kCharge));
}

exact::DiodeCell cell_of(const TrueParameters& p) {
    return {p.IL, p.I0, p.Rs, p.Rsh, thermal_term(p.n, p.cells)};
}

double curve_score(const exact::DiodeCell& known, const exact::DiodeCell& fitted) {
    const double fitted_voc = exact::voltage_at(fitted, 0);
    const double known_voc = exact::voltage_at(known, 0);
    double score = 0;
    for (int k = 0; k < 10; ++k) {
        const double xp = k == 9 ? fitted_voc : fitted_voc * k / 9;
        const double yp = k == 9 ? 0 : exact::current_at(fitted, xp);
        const double x = xp == 0 ? 0 : ray_crossing(known, yp / xp, known_voc);
        const double y = exact::current_at(known, x);
        const double dx = x != 0 ? (xp - x) / x : 0;
        const double dy = y != 0 ? (yp - y) / y : 0;
        score += std::sqrt(dx * dx + dy * dy);
    }
    return score;
}

double parameter_score(const TrueParameters& known, const exact::DiodeCell& fitted, int cells) {
    const auto miss = [](double truth, double value) { return std::abs(value - truth) / truth; };
    return miss(known.IL, fitted.IL) + miss(known.I0, fitted.I0) + miss(known.Rs, fitted.Rs) +
           miss(known.Rsh, fitted.Rsh) + miss(known.n, ideality_of(fitted.a, cells));
}

}  // namespace helvarin::ivcurves
