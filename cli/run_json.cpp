/*
 * Turns a finished RunRecord into the JSON object printed for it. run_json copies what the run
 * recorded; on request it adds the kept points and calls exact_json, which gets the same cell's
 * figures through exact_column from the state and light in the record. The ordered JSON type keeps
 * keys in the order of insertion.
 */
#include "run_json.h"

#include "exact_column.h"

namespace helvarin_scan {
namespace {

// Full precision, in the result boxes' units; null for a figure that does not exist.
nlohmann::ordered_json exact_json(const RunRecord& run) {
    if (!run.parameters_read) return nullptr;
    const ExactColumn column = exact_column(run.state, run.light);
    if (column.outside) return {{"outside", *column.outside}};
    nlohmann::ordered_json figures = nlohmann::ordered_json::object();
    for (int i = 0; i < helvarin::quantities::kResultBoxes; ++i) {
        // A missing figure keeps its key, with null, so the result boxes' keys are the same for
        // every solved cell.
        if (column.figures[i]) {
            figures[box_name(i)] = *column.figures[i];
        } else {
            figures[box_name(i)] = nullptr;
        }
    }
    return figures;
}

}  // namespace

nlohmann::ordered_json run_json(const RunRecord& run, const JsonOptions& options) {
    nlohmann::ordered_json out;
    nlohmann::ordered_json boxes = nlohmann::ordered_json::object();
    for (int i = 0; i < helvarin::quantities::kResultBoxes; ++i) boxes[box_name(i)] = run.boxes[i];
    out["boxes"] = boxes;
    out["accepted"] = run.accepted;
    out["plotted"] = run.plotted;
    out["pixels"] = run.pixels;
    out["expOverflow"] = run.exp_overflow;
    if (run.error) {
        out["error"] = {{"class", run.error->class_name}, {"message", run.error->message}};
    } else {
        out["error"] = nullptr;
    }
    nlohmann::ordered_json undetermined = nlohmann::ordered_json::object();
    for (const helvarin::classic::UndeterminedFigure& figure : run.result.undetermined) {
        undetermined[box_name(static_cast<int>(figure.box))] = figure.reason;
    }
    out["undetermined"] = undetermined;
    if (options.exact) out["exact"] = exact_json(run);
    if (options.points) {
        out["points"] = nlohmann::ordered_json::array();
        // Four bare numbers in braces become a JSON array, [V, I, x, y]. A record made without
        // keep_points leaves the outer array empty.
        for (const Point& p : run.points) out["points"].push_back({p.V, p.I, p.x, p.y});
    }
    return out;
}

}  // namespace helvarin_scan
