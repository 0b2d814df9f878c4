#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "fit/fit.h"
#include "notebook/notebook.h"

namespace helvarin::fit {

// A measured curve and the fit made to it, as a notebook run keeps them.
struct Record {
    std::string source;  // the measurement file's name
    Curve curve;
    CurveConditions conditions;
    Result result;
};

// The record as the run's `fit` member holds it. Every double reads back to the same double; a
// NaN or infinity is written as the string "NaN", "Infinity" or "-Infinity".
nlohmann::json write_record(const Record& record);
// Nothing for null or for JSON that is not such a record.
std::optional<Record> read_record(const nlohmann::json& json);

// The seven input texts of one fitted cell, with S and T as given. With several cells in series
// the curve's Rs and Rsh are shared out evenly (each cell has 1/cells of them) and n is the
// cell's own, so that the figures, η among them, are those of one cell on its own area.
ParameterTexts fitted_texts(const Result& result, const CurveConditions& conditions);

// The parameters' texts `typed` with the fitted values in them, T kept. S changes only when the
// fit was made on another area than the typed one, so that what was typed stays.
ParameterTexts texts_with_fit(const ParameterTexts& typed, const Result& result,
                              const CurveConditions& conditions);

// A notebook run of the fitted cell with the record as its `fit`, named after the file.
NotebookRun fitted_run(const Record& record);

}  // namespace helvarin::fit
