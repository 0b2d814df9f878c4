/*
 * Runs many cells in parallel and writes their results in input order, either for the steps of a
 * sweep or for the lines of a batch. A sweep prepares all its cells first and prints once the last
 * is done; a batch reads, runs and prints one block of lines at a time. Within a parallel loop
 * each run fills only the slot of its own index, and the one thing the runs write in common is an
 * atomic fault flag. A fault or an unusable batch line does not stop the others; it turns the
 * returned status from 0 to 1.
 */
#include "many_runs.h"

#include <algorithm>
#include <atomic>
#include <istream>
#include <ostream>
#include <thread>
#include <vector>

#include "classic/number_text.h"
#include "command_front.h"
#include "common/exceptions.h"
#include "common/parallel.h"
#include "exact_only.h"
#include "notebook/notebook.h"
#include "run_record.h"

namespace helvarin_scan {
namespace {

using nlohmann::ordered_json;

// Runs are computed this many at a time per core, so output flows and memory stays bounded; the
// exact figures alone cost so little that larger blocks keep the cores busy.
constexpr std::size_t kBlockPerCore = 64;
// Counted in runs per core, like the constant above; block_size picks between them.
constexpr std::size_t kExactOnlyBlockPerCore = 4096;

// The values stay strings, exactly as the run reads them, and ordered_json keeps the order of
// kInputQuantities where plain json would sort the names.
ordered_json inputs_json(const helvarin::quantities::ParameterTexts& texts) {
    ordered_json inputs = ordered_json::object();
    for (int k = 0; k < helvarin::quantities::kInputs; ++k)
        inputs[helvarin::quantities::kInputQuantities[k].name] = texts[k];
    return inputs;
}

// One run's object: the conditions when the cell was translated, its inputs, then the single
// run's object.
ordered_json run_object(const helvarin::conditions::TranslatedCell& cell, const RunRecord& record,
                        const ManyRuns& runs, bool translated) {
    ordered_json out = ordered_json::object();
    if (translated) out["conditions"] = conditions_json(cell.conditions);
    out["inputs"] = inputs_json(cell.texts);
    const ordered_json run = run_json(record, runs.json);
    for (const auto& [key, value] : run.items()) out[key] = value;
    return out;
}

// Returns a view into text, which has to outlive it. The early return is needed because substr
// would throw when no other character is found; "\r" is cut for lines that end in CRLF.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// On 8 cores this gives 512 runs per block, or 32768 for exact figures alone. hardware_concurrency
// may return 0, and a size of 0 would never match in print_batch, so the whole input would pile up
// in memory.
std::size_t block_size(bool exact_only) {
    return (exact_only ? kExactOnlyBlockPerCore : kBlockPerCore) *
           std::max(1u, std::thread::hardware_concurrency());
}

bool is_header(const std::vector<std::string>& fields) {
    if (fields.size() < helvarin::quantities::kInputs) return false;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const char* name =
            k < helvarin::quantities::kInputs
                ? helvarin::quantities::kInputQuantities[k].name
                : helvarin::quantities::kConditionQuantities[k - helvarin::quantities::kInputs]
                      .ascii_name;
        if (fields[k] != name) return false;
    }
    return true;
}

// A batch line's cell, translated when the options or the line's own columns ask for it.
struct BatchCell {
    // Without translation only the texts are set; the conditions keep their defaults, and
    // print_batch still takes the light from them.
    helvarin::conditions::TranslatedCell cell;
    bool translated = false;
    std::string error;  // why the line cannot be run
};

// Checks the number of fields, then reads the condition columns, then translates. A non-empty
// error means that the rest of the result must not be run.
BatchCell batch_cell(std::string_view line, const ConditionOptions& conditions) {
    BatchCell out;
    std::vector<std::string> fields = batch_line_fields(line);
    const std::size_t most = helvarin::quantities::kInputs + helvarin::quantities::kConditions;
    if (fields.size() < helvarin::quantities::kInputs || fields.size() > most) {
        out.error = "expected " + std::to_string(helvarin::quantities::kInputs) + " values, got " +
                    std::to_string(fields.size());
        return out;
    }
    // A column the line lacks stays empty: with 8 fields columns[0] holds the light and columns[1]
    // has no value.
    std::optional<double> columns[helvarin::quantities::kConditions];
    for (std::size_t k = helvarin::quantities::kInputs; k < fields.size(); ++k) {
        try {
            columns[k - helvarin::quantities::kInputs] =
                helvarin::classic::read_parameter(fields[k]);
        } catch (const helvarin::common::Exception&) {
            out.error =
                "column " + std::to_string(k + 1) + " (" +
                helvarin::quantities::kConditionQuantities[k - helvarin::quantities::kInputs]
                    .ascii_name +
                ") is not a number";
            return out;
        }
    }
    helvarin::quantities::ParameterTexts texts;
    // Moves the first seven strings out but leaves the vector its length, so fields.size() below
    // still tells whether condition columns were present.
    std::move(fields.begin(), fields.begin() + helvarin::quantities::kInputs, texts.begin());
    out.cell.texts = texts;
    out.translated = conditions.given || fields.size() > helvarin::quantities::kInputs;
    if (!out.translated) return out;
    // Replaces the whole cell, so the typed texts set above give way to the translated ones.
    out.cell = helvarin::conditions::translated_cell(
        texts, conditions.run_conditions(columns[0], columns[1]));
    if (out.cell.problem) out.error = *out.cell.problem;
    return out;
}

std::string bad_line(long number, std::string_view text, const std::string& error) {
    const ordered_json object = {
        {"line", number}, {"text", text}, {"error", {{"class", "BadLine"}, {"message", error}}}};
    return helvarin::cli::json_line(object);
}

}  // namespace

std::vector<std::string> batch_line_fields(std::string_view line) {
    // Where the locale writes a decimal comma, only ";" delimits: "1,5;2" gives 1,5 and 2. With a
    // decimal point the same line gives 1, 5 and 2.
    const bool comma_separates = helvarin::classic::decimal_separator() != ",";
    const bool delimited = line.find(';') != std::string_view::npos ||
                           (comma_separates && line.find(',') != std::string_view::npos);
    const auto separates = [&](char c) {
        if (delimited) return c == ';' || (comma_separates && c == ',');
        return c == ' ' || c == '\t' || c == '\r';
    };
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Runs one step past the end so that the last field is closed too; the size test comes first
    // and keeps line[k] within bounds.
    for (std::size_t k = 0; k <= line.size(); ++k) {
        if (k < line.size() && !separates(line[k])) continue;
        std::string_view field = trimmed(line.substr(start, k - start));
        start = k + 1;
        // The length test keeps a single quote character from serving as both the opening and the
        // closing one.
        if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
            field = field.substr(1, field.size() - 2);
        }
        // In a delimited line an empty field keeps its place, so "a,,b" gives three fields and
        // later columns do not shift. Between blanks it is dropped, so several spaces count as one
        // separator.
        if (delimited || !field.empty()) fields.emplace_back(field);
    }
    return fields;
}

int print_sweep(const helvarin::notebook::Sweep& sweep,
                const helvarin::quantities::ParameterTexts& base, bool json, const ManyRuns& runs,
                std::ostream& out) {
    // Cells and values are matched by index, so both have to come from the same sweep.
    const std::vector<helvarin::conditions::TranslatedCell> cells =
        helvarin::notebook::sweep_cells(base, sweep, runs.conditions.run_conditions());
    const std::vector<double> values = helvarin::notebook::sweep_values(sweep);
    const bool translated = runs.conditions.given || helvarin::notebook::swept_condition(sweep);
    // Sized before the loop and not resized in it, so the threads can write to different elements
    // without a lock.
    std::vector<std::string> lines(cells.size());
    std::atomic<bool> faulted = false;
    helvarin::common::for_each_in_parallel(cells.size(), [&](std::size_t k) {
        const helvarin::conditions::TranslatedCell& cell = cells[k];
        const std::string swept = helvarin::classic::exact_parameter_text(values[k]);
        if (runs.exact_only) {
            const ExactOnly exact = exact_only(cell.texts, cell.conditions.at.light);
            if (exact.error) faulted = true;
            if (json) {
                lines[k] = exact_only_object(
                    cell.texts, exact, translated ? conditions_json(cell.conditions).dump() : "");
            } else {
                lines[k] = swept + exact_only_columns(exact);
            }
            return;
        }
        const RunRecord record = record_run(
            cell.texts, {.method = runs.method, .light = cell.conditions.at.light}, false);
        if (record.error) faulted = true;
        if (json) {
            lines[k] = helvarin::cli::json_line(run_object(cell, record, runs, translated));
            return;
        }
        lines[k] = swept;
        for (const std::string& box : record.boxes) lines[k] += "\t" + box;
        // Without a fault the last column is empty but its tab is still written, which keeps the
        // row in line with the header.
        lines[k] += "\t" + (record.error ? record.error->message : std::string());
    });
    if (json) {
        out << "[\n";
        for (std::size_t k = 0; k < lines.size(); ++k) {
            // JSON allows no comma after the last element: with three runs, the first two get one.
            out << lines[k] << (k + 1 < lines.size() ? ",\n" : "\n");
        }
        out << "]\n";
    } else {
        out << helvarin::notebook::sweep_parameter_name(sweep.parameter);
        for (const auto& figure : helvarin::quantities::kFigureQuantities)
            out << "\t" << figure.ascii_name;
        out << "\terror\n";
        for (const std::string& line : lines) out << line << "\n";
    }
    return faulted ? 1 : 0;
}

int print_batch(std::istream& in, const ManyRuns& runs, std::ostream& out) {
    struct Line {
        long number;
        std::string text;
    };
    bool failed = false;
    long number = 0;
    std::vector<Line> block;
    std::vector<std::string> objects;
    const auto flush = [&] {
        // Gives every line of the block an empty slot, dropping the texts of the block before.
        objects.assign(block.size(), {});
        std::atomic<bool> block_failed = false;
        helvarin::common::for_each_in_parallel(block.size(), [&](std::size_t k) {
            const BatchCell line = batch_cell(block[k].text, runs.conditions);
            if (!line.error.empty()) {
                objects[k] = bad_line(block[k].number, block[k].text, line.error);
                block_failed = true;
                return;
            }
            if (runs.exact_only) {
                const ExactOnly exact = exact_only(line.cell.texts, line.cell.conditions.at.light);
                if (exact.error) block_failed = true;
                const std::string conditions =
                    line.translated ? conditions_json(line.cell.conditions).dump() : "";
                objects[k] = "{\"line\":" + std::to_string(block[k].number) + "," +
                             exact_only_object(line.cell.texts, exact, conditions).substr(1);
                return;
            }
            const RunRecord record =
                record_run(line.cell.texts,
                           {.method = runs.method, .light = line.cell.conditions.at.light}, false);
            if (record.error) block_failed = true;
            ordered_json object = {{"line", block[k].number}};
            const ordered_json run = run_object(line.cell, record, runs, line.translated);
            for (const auto& [key, value] : run.items()) object[key] = value;
            objects[k] = helvarin::cli::json_line(object);
        });
        for (const std::string& object : objects) out << object << "\n";
        // Hands each block on as soon as it is done; a reader on a pipe otherwise waits for the
        // stream's buffer to fill.
        out.flush();
        failed = failed || block_failed;
        // Without this the same lines would run again, and the size test in the loop below would
        // no longer match.
        block.clear();
    };
    const std::size_t size = block_size(runs.exact_only);
    std::string text;
    while (std::getline(in, text)) {
        // Counted before anything is skipped, so the numbers agree with the input's own lines,
        // comments and blank lines included.
        ++number;
        const std::string_view content = trimmed(text);
        if (content.empty() || content.front() == '#') continue;
        // The test of the first letter spares other lines a second splitting. A header is skipped
        // wherever it stands, not only at the top.
        if (content.front() == 'S' && is_header(batch_line_fields(content))) continue;  // S,Jph,…
        // content is a view into text, which the next getline overwrites, so the block keeps its
        // own copy.
        block.push_back({number, std::string(content)});
        if (block.size() == size) flush();
    }
    // Runs the last block, which is seldom full; after an exact multiple of the block size it is
    // empty and prints nothing.
    flush();
    return failed ? 1 : 0;
}

}  // namespace helvarin_scan
