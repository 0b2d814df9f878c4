/*
 * Computes many runs of the model in parallel and prints them in input order, either as a sweep
 * over one base or from the lines of a batch stream. Each worker fills its own slot of a vector
 * sized beforehand, and the output stream is written only after the parallel loop has returned, so
 * neither needs a lock. A sweep is held whole until it is printed, while a batch goes through in
 * blocks. Workers share an atomic fault flag, which decides the exit status.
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
#include "common/parallel.h"
#include "notebook/notebook.h"
#include "run_record.h"

namespace helvarin_scan {
namespace {

using nlohmann::ordered_json;

// Runs are computed this many at a time per core, so output flows and memory stays bounded.
constexpr std::size_t kBlockPerCore = 64;

ordered_json inputs_json(const helvarin::ParameterTexts& texts) {
    ordered_json inputs = ordered_json::object();
    for (int k = 0; k < helvarin::kInputs; ++k) inputs[helvarin::kInputQuantities[k].name] = texts[k];
    return inputs;
}

// One run's object, the single run's object with its inputs in front.
ordered_json run_object(const helvarin::ParameterTexts& texts, const RunRecord& record,
                        const JsonOptions& options) {
    ordered_json out = {{"inputs", inputs_json(texts)}};
    // items() only refers to its object, so the run needs a name that outlives the loop. Insertion
    // order then puts its keys after the inputs.
    const ordered_json run = run_json(record, options);
    for (const auto& [key, value] : run.items()) out[key] = value;
    return out;
}

// The result is a view into the argument, empty when there is nothing but blanks. Stripping the
// carriage return copes with CRLF line endings, which getline leaves in: " 0.5\t\r" is kept from
// index 1 to 3 and gives "0.5".
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// hardware_concurrency() may return 0, and a block size of 0 would never equal the size of a
// filled block, so print_batch would collect the whole input. With 8 cores the block is 512 lines.
std::size_t block_size() {
    return kBlockPerCore * std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

std::optional<helvarin::ParameterTexts> batch_line_texts(std::string_view line,
                                                         std::string& error) {
    const bool comma_separates = helvarin::decimal_separator() != ",";
    // One separator anywhere makes the whole line delimited, and blanks then only pad. Where the
    // comma separates, "1, 2 3" gives "1" and "2 3".
    const bool delimited = line.find(';') != std::string_view::npos ||
                           (comma_separates && line.find(',') != std::string_view::npos);
    const auto separates = [&](char c) {
        if (delimited) return c == ';' || (comma_separates && c == ',');
        return c == ' ' || c == '\t' || c == '\r';
    };
    std::vector<std::string> fields;
    std::size_t start = 0;
    // The pass one beyond the end closes the last field, so "1;2;" gives "1", "2" and an empty
    // third field.
    for (std::size_t k = 0; k <= line.size(); ++k) {
        if (k < line.size() && !separates(line[k])) continue;
        std::string_view field = trimmed(line.substr(start, k - start));
        start = k + 1;
        if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
            field = field.substr(1, field.size() - 2);
        }
        // An empty field counts between separators but not between blanks, where two in a row
        // would otherwise add a value.
        if (delimited || !field.empty()) fields.emplace_back(field);
    }
    helvarin::ParameterTexts texts;
    if (fields.size() != texts.size()) {
        error = "expected " + std::to_string(helvarin::kInputs) + " values, got " + std::to_string(fields.size());
        return std::nullopt;
    }
    std::move(fields.begin(), fields.end(), texts.begin());
    return texts;
}

int print_sweep(const helvarin::Sweep& sweep, const helvarin::ParameterTexts& base, bool json,
                const JsonOptions& options, helvarin::ScanMethod method, std::ostream& out) {
    const std::vector<helvarin::ParameterTexts> texts = helvarin::sweep_texts(base, sweep);
    const std::vector<double> values = helvarin::sweep_values(sweep);
    std::vector<std::string> lines(texts.size());
    std::atomic<bool> faulted = false;
    helvarin::for_each_in_parallel(texts.size(), [&](std::size_t k) {
        const RunRecord record = record_run(texts[k], method, false);
        if (record.error) faulted = true;
        if (json) {
            lines[k] = helvarin::cli::json_line(run_object(texts[k], record, options));
            return;
        }
        lines[k] = helvarin::exact_parameter_text(values[k]);
        for (const std::string& box : record.boxes) lines[k] += "\t" + box;
        // The error column is written even when it is empty, so that its tab is there in each row.
        lines[k] += "\t" + (record.error ? record.error->message : std::string());
    });
    if (json) {
        out << "[\n";
        for (std::size_t k = 0; k < lines.size(); ++k) {
            out << lines[k] << (k + 1 < lines.size() ? ",\n" : "\n");
        }
        out << "]\n";
    } else {
        out << helvarin::sweep_parameter_name(sweep.parameter);
        for (const auto& figure : helvarin::kFigureQuantities) out << "\t" << figure.ascii_name;
        out << "\terror\n";
        for (const std::string& line : lines) out << line << "\n";
    }
    return faulted ? 1 : 0;
}

int print_batch(std::istream& in, const JsonOptions& options, helvarin::ScanMethod method,
                std::ostream& out) {
    struct Line {
        long number;
        std::string text;
    };
    bool failed = false;
    long number = 0;
    std::vector<Line> block;
    const auto flush = [&] {
        std::vector<std::string> objects(block.size());
        std::atomic<bool> block_failed = false;
        helvarin::for_each_in_parallel(block.size(), [&](std::size_t k) {
            ordered_json object = {{"line", block[k].number}};
            std::string error;
            const auto texts = batch_line_texts(block[k].text, error);
            if (!texts) {
                object["text"] = block[k].text;
                object["error"] = {{"class", "BadLine"}, {"message", error}};
                block_failed = true;
            } else {
                const RunRecord record = record_run(*texts, method, false);
                if (record.error) block_failed = true;
                const ordered_json run = run_object(*texts, record, options);
                for (const auto& [key, value] : run.items()) object[key] = value;
            }
            objects[k] = helvarin::cli::json_line(object);
        });
        for (const std::string& object : objects) out << object << "\n";
        // Pushes the block out now, so a reader on a pipe has it before more input is awaited.
        out.flush();
        failed = failed || block_failed;
        block.clear();
    };
    std::string text;
    while (std::getline(in, text)) {
        ++number;
        const std::string_view content = trimmed(text);
        if (content.empty() || content.front() == '#') continue;
        std::string ignored;
        // A line that fails to split is no header. It goes into the block, where a worker splits
        // it again and reports the error. The names have to match exactly and in order, and a
        // header is skipped wherever it stands.
        const auto texts = batch_line_texts(content, ignored);
        const auto is_name = [](const std::string& text, const helvarin::InputQuantity& input) {
            return text == input.name;
        };
        if (texts && std::equal(texts->begin(), texts->end(), helvarin::kInputQuantities.begin(),
                                is_name)) {
            continue;  // a header
        }
        block.push_back({number, std::string(content)});
        if (block.size() == block_size()) flush();
    }
    // Prints the partial last block: with blocks of 512, 1000 lines leave 488 for this call.
    flush();
    return failed ? 1 : 0;
}

}  // namespace helvarin_scan
