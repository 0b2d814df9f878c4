/*
 * Carries measurement files through to a finished fit. Files are split into rows of curves that
 * share their conditions, row_conditions settles the light and temperature of a row, and fit_rows
 * then picks the sweeps, fits them and gathers one drawable cell per condition. The steps are tied
 * together by position: `under` runs parallel to the rows, and the curves, rows and conditions of
 * ChosenCurves run parallel to each other, so reordering one list alone would pair a curve with
 * the wrong conditions.
 */
#include "fit/fit_session.h"

#include <algorithm>
#include <cmath>

#include "fit/thinned_curves.h"

namespace helvarin::fit {
namespace {

// Compares exactly, without tolerance: temperatures of 298 and 298.15 count as two conditions.
bool same(const conditions::Conditions& a, const conditions::Conditions& b) {
    return a.light == b.light && a.temperature == b.temperature;
}

// With `choice.stated` off, the file's value is withheld but its unusable statements are still
// passed on.
measurement::Chosen choose(measurement::Stated what, std::optional<double> stated,
                           const std::vector<measurement::Unusable>& unusable,
                           const ConditionChoice& choice, std::vector<std::string>& warnings) {
    return measurement::choose_condition(what, choice.stated ? stated : std::nullopt, unusable,
                                         choice.given, choice.standing, choice.fallback, warnings);
}

}  // namespace

Curve curve_of(const std::vector<measurement::MeasuredPoint>& points) {
    Curve curve;
    curve.reserve(points.size());
    for (const measurement::MeasuredPoint& p : points) curve.push_back({p.V, p.I});
    return curve;
}

measurement::MeasurementFile read_session_file(const std::filesystem::path& path,
                                               std::optional<double> given,
                                               std::optional<double> fallback_area) {
    try {
        return measurement::read_measurement_source(path, given);
    } catch (const measurement::EMeasurementError& e) {
        // Only a missing area is worth a second attempt, and only when the first read had no given
        // area and there is a fallback to offer. Any other error reaches the caller unchanged.
        if (e.Code != "area-required" || given || !fallback_area) throw;
    }
    // The fallback takes the place of the given area in this second read, which happens only after
    // the file's own header has failed to supply one.
    return measurement::read_measurement_source(path, fallback_area);
}

std::vector<ConditionRow> file_rows(const std::vector<SessionFile>& files, std::size_t f,
                                    Rows rows) {
    const auto& curves = files[f].file.curves;
    // Each curve is compared with the first. Two empty optionals are equal, so curves that state
    // nothing are alike too, but one curve with a stated temperature among silent ones splits the
    // file into single rows.
    const bool alike =
        rows == Rows::AlikeCurves && std::all_of(curves.begin(), curves.end(), [&](const auto& c) {
            return c.light == curves[0].light && c.temperature == curves[0].temperature;
        });
    std::vector<ConditionRow> out;
    if (alike) {
        ConditionRow row{f, {}, curves[0].light, curves[0].temperature};
        for (std::size_t k = 0; k < curves.size(); ++k) row.curves.push_back(k);
        out.push_back(std::move(row));
    } else {
        // One row per curve: a file of three curves gives rows holding {0}, {1} and {2}, where
        // alike curves would give one row holding {0, 1, 2}.
        for (std::size_t k = 0; k < curves.size(); ++k) {
            out.push_back({f, {k}, curves[k].light, curves[k].temperature});
        }
    }
    return out;
}

std::vector<ConditionRow> condition_rows(const std::vector<SessionFile>& files, Rows rows) {
    std::vector<ConditionRow> out;
    for (std::size_t f = 0; f < files.size(); ++f) {
        for (ConditionRow& row : file_rows(files, f, rows)) out.push_back(std::move(row));
    }
    return out;
}

RowConditions row_conditions(const std::vector<SessionFile>& files, const ConditionRow& row,
                             const ConditionChoice& light, const ConditionChoice& temperature,
                             std::vector<std::string>& warnings) {
    // The unusable statements of all the row's curves are pooled, and the same list goes to both
    // choices, each of which names the condition it is about.
    std::vector<measurement::Unusable> unusable;
    for (std::size_t k : row.curves) {
        const auto& stated = files[row.file].file.curves[k].unusable;
        unusable.insert(unusable.end(), stated.begin(), stated.end());
    }
    using measurement::Stated;
    // Light is weighed before temperature, so its warnings come first in the shared list.
    const measurement::Chosen l = choose(Stated::Light, row.light, unusable, light, warnings);
    const measurement::Chosen t =
        choose(Stated::Temperature, row.temperature, unusable, temperature, warnings);
    return {{l.value, t.value}, l.from, t.from};
}

measurement::Chosen cell_condition(const std::vector<SessionFile>& files, measurement::Stated what,
                                   std::optional<double> stated, const ConditionChoice& choice,
                                   std::vector<std::string>& warnings) {
    // The area and the cell count belong to the whole session, so the statements of every file are
    // gathered here, not those of one row.
    std::vector<measurement::Unusable> unusable;
    for (const SessionFile& f : files) {
        for (auto& u : measurement::unusable_statements(f.file, what)) unusable.push_back(u);
    }
    return choose(what, stated, unusable, choice, warnings);
}

std::optional<double> last_statement(const std::vector<SessionFile>& files,
                                     measurement::Stated what) {
    // A later file overwrites an earlier one: areas of 1 and 2 in that order give 2, and a file
    // that states nothing leaves the value alone. Light and temperature are not looked up here and
    // come back empty.
    std::optional<double> stated;
    for (const SessionFile& f : files) {
        if (what == measurement::Stated::Area && f.file.area) stated = f.file.area;
        if (what == measurement::Stated::Cells && f.file.cells) stated = f.file.cells;
    }
    return stated;
}

// `under` must hold one entry per row, as under[r] is read for each sweep of row r. A row of two
// curves that yield two sweeps each adds four curves, all with the same row number and conditions.
ChosenCurves chosen_curves(const std::vector<SessionFile>& files,
                           const std::vector<ConditionRow>& rows,
                           const std::vector<RowConditions>& under,
                           measurement::SweepChoice sweep) {
    ChosenCurves chosen;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t k : rows[r].curves) {
            const measurement::MeasuredCurve& c = files[rows[r].file].file.curves[k];
            for (const auto& points : measurement::sweep_curves(c, sweep)) {
                chosen.curves.push_back(curve_of(points));
                chosen.rows.push_back(r);
                chosen.at.push_back(under[r].at);
            }
        }
    }
    return chosen;
}

bool two_sweeps_of_one_file(const std::vector<SessionFile>& files, const ChosenCurves& chosen) {
    // What counts is the number of curves after the sweeps are chosen, so picking a single sweep
    // of one curve leaves nothing to compare.
    return files.size() == 1 && !files[0].file.ivcurves && chosen.curves.size() == 2;
}

SessionFit fit_session(const ChosenCurves& chosen, const Reference& reference,
                       const std::vector<std::string>& warnings, bool two_sweeps) {
    SessionFit s;
    s.result = fit_across_conditions(chosen.curves, chosen.at, reference);
    if (two_sweeps) {
        // Added before the caller's warnings are put in front, which leaves the final order as the
        // caller's, the fit's own, then hysteresis.
        if (auto w = hysteresis_warning(s.result)) s.result.warnings.push_back(*w);
    }
    s.result.warnings.insert(s.result.warnings.begin(), warnings.begin(), warnings.end());
    // Thinned to the same limit as the fit, so that the points kept here are those the residuals
    // belong to. Changing the limit in one place only would break that match.
    s.curves = thinned_curves(chosen.curves, kMostFitPoints);
    s.at = chosen.at;
    // An untranslated fit has one condition for all its curves, so the first one's temperature
    // speaks for them all.
    s.conditions = {reference.area,
                    s.result.translated ? reference.temperature : chosen.at.front().temperature,
                    reference.cells, reference.material_name};
    return s;
}

// Needs the curves, conditions and result of `fit` already in place. In a translated fit the first
// curve under a condition supplies the cell for all the curves that share it.
std::vector<ConditionFit> fits_by_condition(const SessionFit& fit) {
    std::vector<ConditionFit> out;
    for (std::size_t k = 0; k < fit.curves.size(); ++k) {
        const auto d = std::find_if(out.begin(), out.end(),
                                    [&](const ConditionFit& c) { return same(c.at, fit.at[k]); });
        // The pointer is looked up anew for each curve because push_back may move the elements of
        // `out`.
        ConditionFit* into = d != out.end() ? &*d : nullptr;
        if (!into) {
            // The range starts inverted, so the first point sets both ends. Curves over −0.1 to
            // 0.6 V and 0 to 0.65 V under one condition end up as −0.1 to 0.65 V.
            out.push_back({fit.at[k],
                           fit.result.translated ? fit.result.curve_cells[k] : fit.result.cell,
                           HUGE_VAL, -HUGE_VAL});
            into = &out.back();
        }
        for (const exact::CurvePoint& p : fit.curves[k]) {
            into->from = std::min(into->from, p.V);
            into->to = std::max(into->to, p.V);
        }
    }
    return out;
}

SessionFit fit_rows(const std::vector<SessionFile>& files, const std::vector<ConditionRow>& rows,
                    const std::vector<RowConditions>& under, measurement::SweepChoice sweep,
                    const Reference& reference, const std::vector<std::string>& warnings) {
    ChosenCurves chosen = chosen_curves(files, rows, under, sweep);
    SessionFit s = fit_session(chosen, reference, warnings, two_sweeps_of_one_file(files, chosen));
    // Moved only now, since the fit and the test for two sweeps both read `chosen` above.
    s.chosen = std::move(chosen);
    s.by_condition = fits_by_condition(s);
    return s;
}

}  // namespace helvarin::fit
