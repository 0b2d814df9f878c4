/*
 * Turns a notebook into JSON text and back, and counts the runs that a saved text does not hold.
 * Writing converts each run to JSON on its own, in parallel, and joins the pieces by hand. Reading
 * feeds the text through a parser callback that lifts each run out as it closes; the format, the
 * version and the faults found on the way are judged after the parser has finished, since the keys
 * may come in any order. Checks throw small private types that read_notebook turns into messages
 * for the user. Counting compares runs by the same JSON that writing produces.
 */
#include "notebook/notebook_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cctype>
#include <climits>
#include <unordered_map>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/json_number.h"
#include "common/parallel.h"
#include "common/std_compat.h"
#include "notebook/sweep.h"
#include "text/translate.h"

using helvarin::common::for_each_in_parallel;
using helvarin::common::json_number;
using helvarin::common::number_from_json;
using helvarin::conditions::RunConditions;
using helvarin::conditions::translated_cell;
using helvarin::quantities::kFigureQuantities;
using helvarin::quantities::kInputQuantities;
using helvarin::quantities::kInputs;
using helvarin::quantities::kResultBoxes;

namespace helvarin::notebook {
namespace {

using nlohmann::json;

// conditions_from_json requires each of these six keys, so a key renamed here must be renamed
// there too.
json conditions_to_json(const RunConditions& c) {
    return {{"light", json_number(c.at.light)},
            {"temperature", json_number(c.at.temperature)},
            {"material", c.material},
            {"bandGap", json_number(c.values.band_gap)},
            {"bandGapSlope", json_number(c.values.band_gap_slope)},
            {"jscCoefficient", json_number(c.values.jsc_coefficient)}};
}

// The position in this list is the numeric value of RunNameParts::Kind: writing indexes by the
// enum and reading casts the position back, so "changes" at position 3 is the kind with value 3.
// The order must follow the enum, and the texts are part of the file format.
constexpr std::array<const char*, 6> kNameKinds = {"typed",   "initial", "unchanged",
                                                   "changes", "values",  "phrase"};

json name_parts_to_json(const RunNameParts& name) {
    json parts = json::array();
    for (const RunNameParts::Part& part : name.parts) {
        json item = {{"quantity", sweep_parameter_name(part.quantity)},
                     {"value", json_number(part.value)}};
        // The reader demands "before" for this kind alone, so the two conditions must stay in
        // step.
        if (name.kind == RunNameParts::Kind::Changes) item["before"] = json_number(part.before);
        parts.push_back(std::move(item));
    }
    json out = {{"kind", kNameKinds[static_cast<std::size_t>(name.kind)]},
                {"parts", std::move(parts)},
                {"digits", name.digits},
                {"number", name.number}};
    // As with "before", name_parts_from_json requires these two keys for a phrase and does not
    // look at them for other kinds.
    if (name.kind == RunNameParts::Kind::Phrase) {
        out["phrase"] = name.phrase;
        out["argument"] = name.argument;
    }
    return out;
}

// The result serves two ends: it is what the file stores, and runs_not_in takes two runs as the
// same when this JSON reads the same. A field added here therefore also takes part in that
// comparison.
json run_to_json(const NotebookRun& run) {
    json inputs = json::object();
    for (int k = 0; k < kInputs; ++k) inputs[kInputQuantities[k].name] = run.inputs[k];
    json results = json::object();
    json reasons = json::object();
    json exact = json::object();
    for (int k = 0; k < kResultBoxes; ++k) {
        const char* name = kFigureQuantities[k].ascii_name;
        results[name] = run.results[k];
        if (!run.reasons[k].empty()) reasons[name] = run.reasons[k];
        // kFigureMembers holds pointers to members of exact::Figures, in the same order as the
        // result boxes. A figure that is absent is written as null and its key stays, because the
        // reader refuses a file where the key is missing.
        const std::optional<double>& figure = run.exact.*exact::kFigureMembers[k];
        exact[name] = figure ? json_number(*figure) : json(nullptr);
    }
    json out = {{"name", run.name},   {"time", run.time},   {"colour", run.colour},
                {"shown", run.shown}, {"group", run.group}, {"inputs", inputs},
                {"results", results}, {"reasons", reasons}, {"exact", exact},
                {"conditions", conditions_to_json(run.conditions)}};
    // "error" is always written, as null when the run ended normally, since the reader requires
    // it. The keys below it are left out when there is nothing to say, and the reader accepts
    // their absence.
    out["error"] = run.error.empty() ? json(nullptr) : json(run.error);
    if (!run.exact_outside.empty()) out["exactOutside"] = run.exact_outside;
    if (!run.fit.is_null()) out["fit"] = run.fit;
    if (!run.module.is_null()) out["module"] = run.module;
    if (run.name_parts.kind != RunNameParts::Kind::Typed) {
        out["nameSays"] = name_parts_to_json(run.name_parts);
    }
    return out;
}

// Why a file is refused; the message is complete.
struct Refusal {
    std::string message;
};

// Never returns, which is why callers such as number can end with a call to it and no return
// statement.
[[noreturn]] void damaged(const std::string& where) {
    throw Refusal{text::arg(
        text::translate("notebook", "ファイルが壊れています（%1 が正しくありません）。"), {where})};
}

// The path in the message is built from both parts: key "name" in "runs[3]" gives "runs[3].name",
// while an empty `where` stands for the top level and gives just "version". A value that is no
// object has no members to find and is refused the same way. The reference returned points into
// `object`, which must outlive it.
const json& member(const json& object, const char* key, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) damaged(where.empty() ? key : where + "." + key);
    return *it;
}

std::string text(const json& value, const std::string& where) {
    if (!value.is_string()) damaged(where);
    return value.get<std::string>();
}

// Null is a valid answer here and means no figure; use required_number where a value must be
// present.
std::optional<double> number(const json& value, const std::string& where) {
    if (value.is_null()) return std::nullopt;
    if (const auto x = number_from_json(value)) return x;
    damaged(where);
}

bool is_colour(const std::string& colour) {
    if (colour.size() != 7 || colour[0] != '#') return false;
    for (std::size_t k = 1; k < colour.size(); ++k) {
        // isxdigit is undefined for negative values, which a plain char holding a byte above 127
        // may have; hence the cast.
        if (!std::isxdigit(static_cast<unsigned char>(colour[k]))) return false;
    }
    return true;
}

// Nesting deeper than this in the parts kept as they are (fit, module) could exhaust the stack
// when it is written again.
constexpr int kFitDepth = 32;

// `depth` is how many levels of arrays and objects are still allowed. With 32, thirty-two arrays
// inside one another pass and a thirty-third is refused, while a plain value passes at any level.
// The recursion stops at the limit too, so the check itself cannot run deep.
bool shallow(const json& value, int depth) {
    if (!value.is_structured()) return true;
    if (depth == 0) return false;
    for (const json& item : value) {
        if (!shallow(item, depth - 1)) return false;
    }
    return true;
}

// Like number, but null is refused as well.
double required_number(const json& object, const char* key, const std::string& where) {
    const auto x = number(member(object, key, where), where + "." + key);
    if (!x) damaged(where + "." + key);
    return *x;
}

RunConditions conditions_from_json(const json& in, const std::string& where) {
    if (!in.is_object()) damaged(where);
    RunConditions c;
    c.at.light = required_number(in, "light", where);
    c.at.temperature = required_number(in, "temperature", where);
    c.material = text(member(in, "material", where), where + ".material");
    c.values.band_gap = required_number(in, "bandGap", where);
    c.values.band_gap_slope = required_number(in, "bandGapSlope", where);
    c.values.jsc_coefficient = required_number(in, "jscCoefficient", where);
    return c;
}

// What an automatic name says; a kind this version does not know leaves the name as its text.
RunNameParts name_parts_from_json(const json& in, const std::string& where) {
    if (!in.is_object()) damaged(where);
    const std::string kind = text(member(in, "kind", where), where + ".kind");
    const auto known = std::find(kNameKinds.begin(), kNameKinds.end(), kind);
    // Returns before the other members are looked at, so an unknown kind may carry members of
    // another shape without the file being refused.
    if (known == kNameKinds.end()) return {};
    RunNameParts name;
    name.kind = static_cast<RunNameParts::Kind>(known - kNameKinds.begin());
    const json& digits = member(in, "digits", where);
    // The range is tested on the JSON value, before the conversion to int. Converted first,
    // 4294967297 would typically wrap to 1 and pass.
    if (!digits.is_number_integer() || digits < 1 || digits > 17) damaged(where + ".digits");
    name.digits = digits.get<int>();
    const json& number = member(in, "number", where);
    if (!number.is_number_integer() || number < 0 || number > INT_MAX) damaged(where + ".number");
    name.number = number.get<int>();
    if (name.kind == RunNameParts::Kind::Phrase) {
        name.phrase = text(member(in, "phrase", where), where + ".phrase");
        name.argument = text(member(in, "argument", where), where + ".argument");
    }
    const json& parts = member(in, "parts", where);
    if (!parts.is_array()) damaged(where + ".parts");
    for (const json& item : parts) {
        const std::string at = where + ".parts";
        if (!item.is_object()) damaged(at);
        const auto quantity = parameter_index(text(member(item, "quantity", at), at + ".quantity"));
        // Unlike an unknown kind, an unknown quantity refuses the file.
        if (!quantity) damaged(at + ".quantity");
        RunNameParts::Part part{*quantity, 0, required_number(item, "value", at)};
        if (name.kind == RunNameParts::Kind::Changes) {
            part.before = required_number(item, "before", at);
        }
        name.parts.push_back(part);
    }
    return name;
}

// Everything of a run but its conditions, which mean something only in a file of version 2 on.
NotebookRun run_from_json(const json& in, const std::string& where) {
    if (!in.is_object()) damaged(where);
    NotebookRun run;
    run.name = text(member(in, "name", where), where + ".name");
    run.time = text(member(in, "time", where), where + ".time");
    run.colour = text(member(in, "colour", where), where + ".colour");
    if (!is_colour(run.colour)) damaged(where + ".colour");
    const json& shown = member(in, "shown", where);
    if (!shown.is_boolean()) damaged(where + ".shown");
    run.shown = shown.get<bool>();
    const json& group = member(in, "group", where);
    // Group 0 is a run outside any sweep, so it is allowed; negative numbers are not.
    if (!group.is_number_integer() || group < 0 || group > INT_MAX) damaged(where + ".group");
    run.group = group.get<int>();

    const json& inputs = member(in, "inputs", where);
    if (!inputs.is_object()) damaged(where + ".inputs");
    // Goes by the names the program knows: each must be in the file, and other keys in the file
    // are ignored.
    for (int k = 0; k < kInputs; ++k) {
        const std::string at = where + ".inputs";
        const char* name = kInputQuantities[k].name;
        run.inputs[k] = text(member(inputs, name, at), at + "." + name);
    }
    const json& results = member(in, "results", where);
    const json& reasons = member(in, "reasons", where);
    const json& exact = member(in, "exact", where);
    if (!results.is_object()) damaged(where + ".results");
    if (!reasons.is_object()) damaged(where + ".reasons");
    if (!exact.is_object()) damaged(where + ".exact");
    for (int k = 0; k < kResultBoxes; ++k) {
        const char* name = kFigureQuantities[k].ascii_name;
        run.results[k] =
            text(member(results, name, where + ".results"), where + ".results." + name);
        // Reasons are written only where there is one, so a missing key leaves the text empty. The
        // test must come first, because operator[] on a const JSON object may not be given a key
        // it lacks.
        if (reasons.contains(name))
            run.reasons[k] = text(reasons[name], where + ".reasons." + name);
        run.exact.*exact::kFigureMembers[k] =
            number(member(exact, name, where + ".exact"), where + ".exact." + name);
    }
    const json& error = member(in, "error", where);
    if (!error.is_null()) run.error = text(error, where + ".error");
    if (in.contains("exactOutside")) {
        run.exact_outside = text(in["exactOutside"], where + ".exactOutside");
    }
    if (in.contains("fit")) {
        run.fit = in["fit"];
        // The contents are not interpreted, only their nesting is limited, so that run_to_json and
        // dump can handle them later.
        if (!shallow(run.fit, kFitDepth)) damaged(where + ".fit");
    }
    if (in.contains("module")) {
        run.module = in["module"];
        if (!shallow(run.module, kFitDepth)) damaged(where + ".module");
    }
    // the name in this program's language
    if (in.contains("nameSays")) {
        const RunNameParts says = name_parts_from_json(in["nameSays"], where + ".nameSays");
        // When name_text gives nothing, as it may for an unknown kind, the run keeps the name
        // saved as text and default name parts, so both always agree.
        if (std::string said = name_text(says); !said.empty()) {
            run.name = std::move(said);
            run.name_parts = says;
        }
    }
    return run;
}

// to_chars without a precision gives the fewest digits that read back as the same number, whatever
// the locale: 12.5 gives "12.5". It writes no terminating zero, so the end pointer sets the
// length; 32 characters hold any double.
std::string shortest_text(double x) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, x).ptr;
    return std::string(digits, end);
}

// Megabytes of a million bytes; a file's size rounded up, so that it never reads as the limit.
std::string megabytes(std::uintmax_t bytes, bool rounded_up) {
    const double mb = static_cast<double>(bytes) / 1e6;
    // Rounds up to a tenth: with a limit of 50 MB, a file of 50,000,001 bytes reads as 50.1 MB and
    // not as 50.
    return shortest_text(rounded_up ? std::ceil(mb * 10) / 10 : mb);
}

std::string limits_sentence(const NotebookLimits& limits) {
    return text::arg(text::translate("notebook", "開けるのは %1 MB、実行 %2 件までのノートです。"),
                     {megabytes(limits.bytes, false), std::to_string(limits.runs)});
}

// The text's characters for the parser, telling `read` how far it has come.
class TrackedChars {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    // A forward iterator must be default constructible. One made this way has no place to report
    // to and must not be advanced.
    TrackedChars() = default;
    TrackedChars(const char* at, const char** read) : at_(at), read_(read) {}
    reference operator*() const { return *at_; }
    // Copies share the same `read`, so it holds the place of whichever copy moved last.
    TrackedChars& operator++() {
        *read_ = ++at_;
        return *this;
    }
    TrackedChars operator++(int) {
        TrackedChars before = *this;
        ++*this;
        return before;
    }
    // Compares the place in the text alone; the parser uses this to find the end.
    bool operator==(const TrackedChars& other) const { return at_ == other.at_; }

private:
    const char* at_ = nullptr;
    const char** read_ = nullptr;
};

// This and Stopped are thrown from within the parser's callback to leave the parse at once.
// Turning off the parser's own exceptions does not hold them back.
struct TooManyRuns {};
struct Stopped {};

// Takes each run out of the file's "runs" as soon as the parser has it whole, so that the parsed
// JSON never holds more than one run, and counts them. The first damaged run is kept to say so
// once the file is known to be a notebook; a run's conditions are read beside it and count only
// in a file of version 2 on, which the version, perhaps written after the runs, tells.
class RunReader {
public:
    // Keeps references to the limits and the progress function and a view of the text, so all
    // three must outlive the reader. A reader serves one file, as its counters are never reset.
    RunReader(const NotebookLimits& limits, const NotebookProgress& progress, std::string_view text)
        : limits_(limits), progress_(progress), text_(text), read_(text.data()) {}

    // Points into this object, so the reader must stay where it is while the parser runs.
    const char** position() { return &read_; }

    // Returning false makes the parser drop the value just finished; true keeps it. The depth is 0
    // for the file's outer object, 1 for its keys and the "runs" array, and 2 for each run.
    bool operator()(int depth, json::parse_event_t event, json& parsed) {
        using Event = json::parse_event_t;
        tell_progress();
        if (depth == 1 && event == Event::key) {
            // At a key event `parsed` holds the key itself. The flag stands until the next key of
            // the outer object.
            at_runs_ = parsed == "runs";
            return true;
        }
        if (depth == 1 && event == Event::array_start && at_runs_) {
            in_runs_ = true;
            // If "runs" appears twice, the parser keeps the later value, so what was gathered from
            // the earlier one is dropped here.
            runs_.clear();
            conditions_.clear();
            problem_.reset();
            conditions_problem_.reset();
            return true;
        }
        if (depth == 1 && event == Event::array_end) in_runs_ = false;
        // A stray number or inner array among the runs also counts as an element, so that take
        // refuses it instead of its being skipped.
        const bool element =
            event == Event::object_end || event == Event::array_end || event == Event::value;
        if (!in_runs_ || depth != 2 || !element) return true;
        take(parsed);
        return false;
    }

    // To be called once, after the parse, since it moves the runs out. The order of the checks
    // decides the message: a file of another kind is named as such first, then a newer version,
    // and only then is damage within the runs reported.
    Notebook notebook(const json& in) {
        const auto format = in.is_object() ? in.find("format") : in.end();
        if (!in.is_object() || format == in.end() || *format != kNotebookFormat) {
            throw Refusal{std::string(
                text::translate("notebook", "Helvarin のノートのファイルではありません。"))};
        }
        const json& version = member(in, "version", "");
        if (!version.is_number_integer() || version < 1) damaged("version");
        if (version > kNotebookVersion) {
            throw Refusal{
                text::arg(text::translate("notebook",
                                          "このファイルは新しい版の Helvarin で保存されています"
                                          "（形式の版 %1、この版が読めるのは %2 まで）。"),
                          {version.dump(), std::to_string(kNotebookVersion)})};
        }
        // The runs have been taken out by now, so this array is empty and only its type can still
        // be checked.
        if (!member(in, "runs", "").is_array()) damaged("runs");
        const bool with_conditions = version >= 2;
        // Reports whichever fault comes first in the file: bad conditions in run 2 win over a bad
        // name in run 5. In a version 1 file the missing conditions are no fault, so they are
        // passed over.
        if (with_conditions && conditions_problem_ &&
            (!problem_ || conditions_problem_->first < problem_->first)) {
            throw Refusal{conditions_problem_->second};
        }
        if (problem_) throw Refusal{problem_->second};
        // runs_ and conditions_ have the same length here, because take adds to both for every run
        // that it accepts.
        for (std::size_t k = 0; k < runs_.size(); ++k) {
            // runs of the first version were all of the cell as typed
            runs_[k].conditions = with_conditions ? conditions_[k]
                                                  : translated_cell(runs_[k].inputs).conditions;
        }
        return Notebook(std::move(runs_));
    }

private:
    void take(const json& in) {
        const std::size_t k = counted_++;
        // Counted before the test, so a limit of 100 lets the hundredth run through and stops at
        // the next.
        if (counted_ > limits_.runs) throw TooManyRuns{};
        if (problem_) return;  // the file is refused; the rest is only counted
        const std::string where = "runs[" + std::to_string(k) + "]";
        try {
            // run_from_json throws before anything is appended, so a damaged run leaves neither
            // list longer.
            runs_.push_back(run_from_json(in, where));
        } catch (const Refusal& refusal) {
            problem_.emplace(k, refusal.message);
            return;
        }
        RunConditions conditions;
        try {
            conditions = conditions_from_json(member(in, "conditions", where), where + ".conditions");
        } catch (const Refusal& refusal) {
            // The fault is only noted, since the version may not be known yet. Default conditions
            // are still appended below to keep the two lists aligned.
            if (!conditions_problem_) conditions_problem_.emplace(k, refusal.message);
        }
        conditions_.push_back(std::move(conditions));
    }

    void tell_progress() {
        if (!progress_) return;
        const auto read = static_cast<std::size_t>(read_ - text_.data());
        // Reports after at least a hundredth of the text plus one byte: for 1,000 bytes, every 11
        // or more. The one byte keeps texts under 100 bytes from reporting without having moved.
        // The last report may fall short of the full size.
        if (read < told_ + text_.size() / 100 + 1) return;
        told_ = read;
        // A false answer from the progress function cancels the reading.
        if (!progress_(read, text_.size())) throw Stopped{};
    }

    const NotebookLimits& limits_;
    const NotebookProgress& progress_;
    std::string_view text_;
    // Advanced by the TrackedChars iterators through position(), not by this class.
    const char* read_;
    std::size_t told_ = 0;
    bool at_runs_ = false;
    bool in_runs_ = false;
    std::size_t counted_ = 0;
    std::vector<NotebookRun> runs_;
    std::vector<RunConditions> conditions_;
    // The index of the run and the complete message. Once this is set, later runs are counted but
    // no longer read.
    std::optional<std::pair<std::size_t, std::string>> problem_;
    std::optional<std::pair<std::size_t, std::string>> conditions_problem_;
};

}  // namespace

// The whole file is what dumping {"format", "runs", "version"} with one tab a level gives; each
// run is dumped on its own, on every core, and indented to its place in the array.
std::string write_notebook(const Notebook& notebook) {
    const std::vector<NotebookRun>& runs = notebook.runs();
    std::vector<std::string> written(runs.size());
    // Each task writes only its own element of `written`, which has its full size beforehand, so
    // no lock is needed.
    for_each_in_parallel(runs.size(), [&](std::size_t k) {
        // A name that is no valid UTF-8 cannot come from a file; its bad bytes become U+FFFD.
        const std::string run =
            run_to_json(runs[k]).dump(1, '\t', false, json::error_handler_t::replace);
        std::string& out = written[k];
        out.reserve(run.size() + run.size() / 8);
        out += "\t\t";
        for (const char c : run) {
            out += c;
            // Dumping escapes line breaks inside strings, so each one met here is layout and the
            // added tabs never alter a value.
            if (c == '\n') out += "\t\t";
        }
    });
    std::size_t size = 0;
    // The two extra characters are the comma and line break before each run.
    for (const std::string& run : written) size += run.size() + 2;
    // The keys are put in alphabetical order, as the JSON library sorts them in its own dump.
    std::string out = "{\n\t\"format\": " + json(kNotebookFormat).dump() + ",\n\t\"runs\": [";
    out.reserve(out.size() + size + 32);
    for (std::size_t k = 0; k < written.size(); ++k) {
        out += k == 0 ? "\n" : ",\n";
        out += written[k];
    }
    // An empty array is closed on the same line, giving "[]" as dump does.
    out += written.empty() ? "]" : "\n\t]";
    out += ",\n\t\"version\": " + std::to_string(kNotebookVersion) + "\n}\n";
    return out;
}

std::optional<std::string> notebook_size_refusal(std::uintmax_t bytes,
                                                 const NotebookLimits& limits) {
    // A file of exactly the limit is accepted.
    if (bytes <= limits.bytes) return std::nullopt;
    return text::arg(text::translate("notebook", "このノートは大きすぎます（%1 MB）。"),
                     {megabytes(bytes, true)}) +
           limits_sentence(limits);
}

NotebookReading read_notebook(std::string_view contents, const NotebookLimits& limits,
                              const NotebookProgress& progress) {
    // Checked before parsing, so an oversized text costs no parsing time or memory.
    if (auto refusal = notebook_size_refusal(contents.size(), limits)) {
        return {std::nullopt, std::move(*refusal)};
    }
    RunReader reader(limits, progress, contents);
    try {
        const json in = json::parse(
            TrackedChars(contents.data(), reader.position()),
            TrackedChars(contents.data() + contents.size(), reader.position()),
            [&reader](int depth, json::parse_event_t event, json& parsed) {
                // The parser stores its callback by value; the lambda captures the reader by
                // reference so that the runs gather in this one, which position() also points
                // into.
                return reader(depth, event, parsed);
            },
            false);
        // With exceptions turned off, a syntax error shows as a discarded value. This must be
        // tested before the reader is asked for its notebook, which would otherwise describe a
        // broken file as one of another kind.
        if (in.is_discarded()) {
            return {std::nullopt, std::string(text::translate(
                                      "notebook",
                                      "Helvarin のノートとして読めません。ファイルが壊れているか、"
                                      "途中で切れているか、別のプログラムのファイルです。"))};
        }
        return {reader.notebook(in), ""};
    } catch (const Refusal& refusal) {
        return {std::nullopt, refusal.message};
    } catch (const TooManyRuns&) {
        return {
            std::nullopt,
            text::arg(text::translate("notebook", "このノートには実行が %1 件より多くあります。"),
                      {std::to_string(limits.runs)}) +
                limits_sentence(limits)};
    } catch (const Stopped&) {
        return {std::nullopt,
                std::string(text::translate("notebook", "読み込みを取り消しました。"))};
    }
}

std::size_t runs_not_in(const Notebook& notebook, std::string_view saved) {
    const NotebookReading reading = read_notebook(saved);
    // When the saved text cannot be read, none of the runs counts as saved.
    if (!reading.notebook) return notebook.runs().size();
    std::unordered_map<std::string, std::size_t> held;
    // Counts copies, so that equal runs are matched one to one: with one copy saved and two in the
    // notebook, one is missing. The order of the runs does not matter.
    for (const NotebookRun& run : reading.notebook->runs()) ++held[run_to_json(run).dump()];
    std::size_t missing = 0;
    for (const NotebookRun& run : notebook.runs()) {
        const auto it = held.find(run_to_json(run).dump());
        if (it == held.end() || it->second == 0) {
            ++missing;
        } else {
            --it->second;
        }
    }
    return missing;
}

}  // namespace helvarin::notebook
