/*
 * Turns the bytes of a text measurement into a curve in volts and amperes, with delivered current
 * negative. The text is decoded and cut into lines, the separator and decimal mark are guessed
 * from all of them, and the header then yields headings, declarations and the index of the first
 * data line. Columns and units follow from these, and after them the points, the sign of the
 * current and the place where a second sweep begins. Each step reads what earlier ones stored in
 * the curve's format, so their order matters. Lines that give neither a point, a heading nor a
 * declaration are kept as skipped; sweep_curves later cuts the finished curve at the stored index.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "measurement/column_heading.h"
#include "measurement/field_number.h"
#include "measurement/measurement.h"
#include "measurement/measurement_header.h"
#include "measurement/text_decoding.h"
#include "measurement/value_ranges.h"
#include "text/translate.h"

namespace helvarin::measurement {
namespace {

// `number` counts from 1 and includes blank and comment lines, so that reports match what an
// editor shows. `text` is a view into the decoded text, which must outlive the line.
struct Line {
    int number;
    std::string_view text;
};

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The lines that are neither blank nor comments; "\r\n", "\n" and a lone "\r" end a line.
std::vector<Line> content_lines(std::string_view text) {
    std::vector<Line> lines;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        const std::string_view line = text.substr(0, end);
        std::size_t next = end;
        // "\r\n" is taken as one line end; as two it would add an empty line and put the numbers
        // out. A last line without an end is taken whole.
        if (next < text.size()) next += text.compare(next, 2, "\r\n") == 0 ? 2 : 1;
        text.remove_prefix(next);
        ++number;
        const auto first = std::find_if_not(line.begin(), line.end(), is_blank);
        if (first != line.end() && *first != '#') lines.push_back({number, line});
    }
    return lines;
}

// Blanks separate fields in runs; any other separator one by one, except inside double quotes.
std::vector<std::string_view> split_fields(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    // Leading and trailing blanks give no empty fields here, so an empty cell cannot be seen and
    // the columns after it move left.
    if (separator == ' ') {
        std::size_t at = 0;
        while (true) {
            while (at < line.size() && is_blank(line[at])) ++at;
            if (at == line.size()) break;
            std::size_t end = at;
            while (end < line.size() && !is_blank(line[end])) ++end;
            fields.push_back(line.substr(at, end - at));
            at = end;
        }
        return fields;
    }
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The quotes stay in the field; they only keep a separator between them from splitting it,
        // so "1,5","2,5" gives two fields under a comma.
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == separator && !quoted) {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    // The rest is a field even when empty: "1;2;" gives three. Column numbers thus stay the same
    // from line to line.
    fields.push_back(line.substr(start));
    return fields;
}

int numeric_fields(const std::vector<std::string_view>& fields, char decimal_mark) {
    return static_cast<int>(std::count_if(fields.begin(), fields.end(), [&](std::string_view f) {
        return read_field_number(f, decimal_mark).has_value();
    }));
}

// The separator and decimal mark under which most lines consist of numbers only, then under
// which most fields are numbers; ties go to the earlier, more common pair. Commas as both
// separator and mark work only with quoted numbers.
std::pair<char, char> choose_separator(const std::vector<Line>& lines) {
    static constexpr std::array<std::pair<char, char>, 8> candidates{{{',', '.'},
                                                                      {';', '.'},
                                                                      {';', ','},
                                                                      {'\t', '.'},
                                                                      {'\t', ','},
                                                                      {' ', '.'},
                                                                      {' ', ','},
                                                                      {',', ','}}};
    std::pair<char, char> best = candidates.front();
    // Below any real score, so the first candidate is taken even when there are no lines.
    std::pair<long, long> best_score{-1, -1};
    for (const auto& [separator, mark] : candidates) {
        std::pair<long, long> score{0, 0};
        for (const Line& line : lines) {
            const auto fields = split_fields(line.text, separator);
            const int numbers = numeric_fields(fields, mark);
            const auto empty = std::count_if(fields.begin(), fields.end(), [](std::string_view f) {
                return unquoted(f).empty();
            });
            // Empty cells do not count against a line, but it needs two numbers, a voltage and a
            // current. For "0.5", a tab and "1.2", a comma or semicolon leaves one field and so no
            // such line, while a tab with '.' scores {1, 2}.
            if (numbers >= 2 && numbers + empty == static_cast<long>(fields.size())) ++score.first;
            score.second += numbers;
        }
        // Pairs compare by their first member, then by the second. The strict comparison keeps the
        // earlier candidate on a tie: blanks also split at tabs, but must not replace a tab that
        // scores as well, since they would lose the empty cells.
        if (score > best_score) {
            best_score = score;
            best = {separator, mark};
        }
    }
    return best;
}

double voltage_scale(VoltageUnit unit) { return unit == VoltageUnit::mV ? 1e-3 : 1.0; }

// To amperes, or for a density to A/cm²; read_measurement multiplies the latter by the area.
double current_scale(CurrentUnit unit) {
    switch (unit) {
        case CurrentUnit::mA:
        case CurrentUnit::mA_per_cm2:
            return 1e-3;
        case CurrentUnit::uA:
        case CurrentUnit::uA_per_cm2:
            return 1e-6;
        case CurrentUnit::nA:
            return 1e-9;
        case CurrentUnit::A:
        case CurrentUnit::A_per_cm2:
            break;
    }
    return 1.0;
}

// The first two numeric columns of most data lines: a line of settings among them does not
// move the columns.
std::array<int, 2> usual_numeric_columns(const std::vector<Line>& lines, std::size_t from,
                                         const TextFormat& format) {
    std::map<std::array<int, 2>, int> counts;
    // Stays in force when no line from `from` on has two numbers.
    std::array<int, 2> usual{0, 1};
    int most = 0;
    for (std::size_t k = from; k < lines.size(); ++k) {
        const auto fields = split_fields(lines[k].text, format.separator);
        std::array<int, 2> columns{-1, -1};
        for (std::size_t i = 0, found = 0; i < fields.size() && found < 2; ++i) {
            if (read_field_number(fields[i], format.decimal_mark)) {
                columns[found++] = static_cast<int>(i);
            }
        }
        // Fewer than two numbers in the line, so it has no say.
        if (columns[1] < 0) continue;
        // On a tie the pair that reached the count first stays.
        if (const int count = ++counts[columns]; count > most) {
            most = count;
            usual = columns;
        }
    }
    return usual;
}

// The columns named by the header, else the usual numeric ones.
void choose_columns(const std::vector<ColumnHeading>& headings, std::array<int, 2> numeric,
                    TextFormat& format) {
    // The first column with that quantity wins; later ones of the same quantity are ignored.
    const auto named = [&](Quantity quantity) -> std::optional<int> {
        for (std::size_t i = 0; i < headings.size(); ++i) {
            if (headings[i].quantity == quantity) return static_cast<int>(i);
        }
        return std::nullopt;
    };
    std::optional<int> voltage = named(Quantity::Voltage);
    std::optional<int> current = named(Quantity::Current);
    for (const int column : numeric) {
        if (voltage && current) break;
        // Fills whichever of the two is still open, voltage first, without using a column twice.
        // If the header names only the current, in column 0, and the numeric columns are 0 and 1,
        // column 0 is passed over and column 1 becomes the voltage. With no names at all, 0 is the
        // voltage and 1 the current.
        if (column != voltage && column != current) (voltage ? current : voltage) = column;
    }
    format.voltage_column = voltage.value_or(0);
    format.current_column = current.value_or(1);
    // Data lines may have more columns than the header; such a column gets an empty heading and so
    // the default units.
    const auto heading_of = [&](int column) {
        return column < static_cast<int>(headings.size()) ? headings[column] : ColumnHeading{};
    };
    const ColumnHeading v = heading_of(format.voltage_column);
    const ColumnHeading i = heading_of(format.current_column);
    format.voltage_unit = v.voltage_unit.value_or(VoltageUnit::V);
    // A heading that names a density without its unit is taken as A/cm², which makes
    // read_measurement ask for an area.
    format.current_unit =
        i.current_unit.value_or(i.named_density ? CurrentUnit::A_per_cm2 : CurrentUnit::A);
}

// The program counts the delivered current as negative, so its current rises with voltage.
// A current that falls from the lowest to the highest voltages, or (on a curve too flat to
// tell) is mostly positive, was measured the other way round.
bool delivered_current_positive(std::vector<MeasuredPoint> points) {
    // Sorts its own copy: the caller's points must keep the order of measurement, by which
    // second_sweep finds the turn.
    std::sort(points.begin(), points.end(),
              [](const MeasuredPoint& a, const MeasuredPoint& b) { return a.V < b.V; });
    // Means over a quarter of the points at each end keep one noisy point from deciding; with
    // fewer than four points it is one at each end. The caller must pass at least one point.
    const std::size_t quarter = std::max<std::size_t>(1, points.size() / 4);
    double low = 0, high = 0, largest = 0;
    for (std::size_t k = 0; k < quarter; ++k) {
        low += points[k].I / static_cast<double>(quarter);
        high += points[points.size() - 1 - k].I / static_cast<double>(quarter);
    }
    for (const MeasuredPoint& p : points) largest = std::max(largest, std::abs(p.I));
    // A current of 0.03 A at the low end and -0.01 A at the high end differs by 0.04, well over
    // 0.05 * 0.03 = 0.0015, and falls, so the answer is true. Within 5 % of the largest current
    // the slope is not trusted and the signs are counted instead.
    if (std::abs(high - low) > 0.05 * largest) return high < low;
    const auto positive =
        std::count_if(points.begin(), points.end(), [](const MeasuredPoint& p) { return p.I > 0; });
    const auto negative =
        std::count_if(points.begin(), points.end(), [](const MeasuredPoint& p) { return p.I < 0; });
    // Zero currents count for neither side, and a draw, such as a curve of zeros, leaves the sign
    // as it is.
    return positive > negative;
}

// What the header declares of `what`: one value in its range, stated once or more alike, is
// used; a value out of range, or two that differ, is unusable.
void declare(Stated what, const std::vector<Declaration>& declarations, MeasuredCurve& curve) {
    std::optional<double> value;
    for (const Declaration& d : declarations) {
        if (d.what != what) continue;
        // The values are compared after conversion to the program's units, so 1 cm² and 100 mm²
        // agree. Differing values are refused before any range check, even if just one of them
        // lies in range.
        if (value && *value != d.value) {
            curve.unusable.push_back(conflicting(what, *value, d.value));
            return;
        }
        value = d.value;
    }
    if (!value) return;
    if (auto unusable = check_stated(what, *value)) {
        curve.unusable.push_back(std::move(*unusable));
        return;
    }
    // read_header asks for area, temperature and light alone, so what is neither of the first two
    // is the light.
    TextFormat& format = curve.format;
    (what == Stated::Area          ? format.declared_area
     : what == Stated::Temperature ? format.declared_temperature
                                   : format.declared_light) = value;
}

// Reads the header lines above the data into `headings` and reports the other lines there as
// skipped; returns the index of the first data line.
std::size_t read_header(const std::vector<Line>& lines, MeasuredCurve& curve,
                        std::vector<ColumnHeading>& headings) {
    std::vector<bool> numeric;
    std::vector<std::vector<ColumnHeading>> rows;
    for (const Line& line : lines) {
        const auto fields = split_fields(line.text, curve.format.separator);
        // Two numbers make a line numeric. Such a line gets no headings, so is_header is false for
        // it whatever its other fields say.
        numeric.push_back(numeric_fields(fields, curve.format.decimal_mark) >= 2);
        auto& row = rows.emplace_back();
        if (!numeric.back()) {
            for (std::string_view field : fields) row.push_back(recognise_heading(field));
        }
    }
    const auto is_header = [&](std::size_t k) {
        return std::any_of(rows[k].begin(), rows[k].end(),
                           [](const auto& h) { return h.recognised(); });
    };
    const auto next_numeric = [&](std::size_t from) {
        return static_cast<std::size_t>(std::find(numeric.begin() + from, numeric.end(), true) -
                                        numeric.begin());
    };
    // The data start after the last header line before the first two data lines in a row;
    // a line of numbers above a header is a setting of the instrument, not a point.
    std::size_t run = next_numeric(0);
    // Also taken when there are no content lines at all.
    if (run == lines.size()) {
        throw EMeasurementError(
            "no-data",
            std::string(text::translate(
                "measurement",
                "読み取れるデータがありません (電圧と電流の数値が並んだ行が見つかりません)")));
    }
    // Finds the first two numeric lines in a row. If there are none, `run` stays at the first
    // numeric line, so that single points between other lines are still read.
    for (std::size_t k = run; k + 1 < lines.size(); ++k) {
        if (numeric[k] && numeric[k + 1]) {
            run = k;
            break;
        }
    }
    // Example: a settings line with two numbers, a heading line, then data give numeric = {true,
    // false, true, true}. `run` becomes 2, the heading at 1 moves first_data from 0 to 2, and the
    // settings line is not read as a point. Without a recognised heading first_data would stay 0.
    std::size_t first_data = next_numeric(0);
    for (std::size_t k = 0; k < run; ++k) {
        // Line `run` is itself numeric and k lies before it, so the search from k + 1 ends at
        // `run` at the latest.
        if (is_header(k)) first_data = next_numeric(k + 1);
    }
    TextFormat& format = curve.format;
    std::vector<Declaration> declarations;
    for (std::size_t k = 0; k < first_data; ++k) {
        // Tried before the headings: a line that declares a value must not also name a column, nor
        // be reported as skipped.
        if (const auto declared = read_declaration(lines[k].text, format.decimal_mark)) {
            declarations.push_back(*declared);
            continue;
        }
        if (!is_header(k)) {
            curve.skipped.push_back({lines[k].number, std::string(lines[k].text)});
            continue;
        }
        curve.format.header_lines.push_back(lines[k].number);
        // Several heading lines are merged column by column, in file order, so the list grows to
        // the widest of them and does not shrink for a shorter one.
        if (headings.size() < rows[k].size()) headings.resize(rows[k].size());
        for (std::size_t i = 0; i < rows[k].size(); ++i) merge_heading(headings[i], rows[k][i]);
    }
    for (const Stated what : {Stated::Area, Stated::Temperature, Stated::Light}) {
        declare(what, declarations, curve);
    }
    // An index into `lines`, not a line number of the file.
    return first_data;
}

// Where a sweep of the voltage turns back: the extreme voltage, when the points before it and
// after it each run over most of the voltages measured. A tracer's jitter about a rising
// voltage, or a few points repeated at Voc, turn nothing.
std::optional<std::size_t> second_sweep(const std::vector<MeasuredPoint>& points) {
    const auto by_voltage = [](const MeasuredPoint& a, const MeasuredPoint& b) {
        return a.V < b.V;
    };
    // Needs at least one point; read_measurement has checked the count by then.
    const auto low = std::min_element(points.begin(), points.end(), by_voltage);
    const auto high = std::max_element(points.begin(), points.end(), by_voltage);
    const double range = high->V - low->V;
    // Without a spread of voltages there is no turn to find.
    if (!(range > 0)) return std::nullopt;
    for (const auto turn : {high, low}) {
        const std::size_t at = static_cast<std::size_t>(turn - points.begin());
        // The turning point counts with the first part, hence at + 1 points there and the rest
        // after it. Each part must be long enough to stand as a curve of its own.
        if (at + 1 < static_cast<std::size_t>(minimum_points) ||
            points.size() - at - 1 < static_cast<std::size_t>(minimum_points)) {
            continue;
        }
        const auto reach = [&](auto from, auto to) {
            double far = 0;
            for (auto p = from; p != to; ++p) far = std::max(far, std::abs(p->V - turn->V));
            return far;
        };
        // For 0 V to 0.6 V and back, the turn is at 0.6 V and both sides reach 0.6 V away from it,
        // more than 0.5 * 0.6 = 0.3 V. A few points repeated near the top reach hardly any
        // distance, so they do not count as a sweep.
        if (reach(points.begin(), turn) > 0.5 * range && reach(turn + 1, points.end()) > 0.5 * range) {
            return at + 1;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::vector<MeasuredPoint>> sweep_curves(const MeasuredCurve& curve,
                                                     SweepChoice sweep) {
    const auto& points = curve.points;
    // With one sweep the choice has no effect: asking for the other direction still gives all
    // points.
    if (!curve.format.second_sweep) return {points};
    const auto split = points.begin() + static_cast<std::ptrdiff_t>(*curve.format.second_sweep);
    std::vector<MeasuredPoint> first(points.begin(), split), second(split, points.end());
    // second_sweep leaves minimum_points or more on each side, and the last point of the first
    // part is the extreme voltage, so its two ends tell the direction.
    const bool first_rises = first.back().V > first.front().V;
    if (sweep == SweepChoice::Both) return {first, second};
    // Forward means the rising part, whichever was measured first. If the first part falls,
    // Forward gives (true == false), so the second is taken.
    return {(sweep == SweepChoice::Forward) == first_rises ? first : second};
}

MeasuredCurve read_measurement(std::string_view bytes, std::optional<double> area) {
    // The lines are views into this string, so it has to live until the end of the function.
    const std::string text = utf8_text(bytes);
    const std::vector<Line> lines = content_lines(text);
    MeasuredCurve curve;
    TextFormat& format = curve.format;
    std::tie(format.separator, format.decimal_mark) = choose_separator(lines);

    std::vector<ColumnHeading> headings;
    // Needs the separator and decimal mark chosen above. The columns are then judged from
    // first_data on, so that header lines have no vote.
    const std::size_t first_data = read_header(lines, curve, headings);
    choose_columns(headings, usual_numeric_columns(lines, first_data, format), format);
    // The caller's area goes before the one the header declares.
    if (!area) area = format.declared_area;

    double current_factor = current_scale(format.current_unit);
    // A plain current needs no area, so a missing or impossible one does not stop the reading.
    if (is_current_density(format.current_unit)) {
        if (!area) {
            // an area the header states but cannot be right is said first
            std::string reason;
            for (const Unusable& u : curve.unusable) {
                if (u.what == Stated::Area) reason = u.reason + " ";
            }
            throw EMeasurementError(
                "area-required",
                reason + text::arg(
                             text::translate(
                                 "measurement",
                                 "電流密度 (%1) の列を電流に換算するには、セルの面積 S が必要です"),
                             {unit_symbol(format.current_unit)}));
        }
        // The declared area was checked in `declare`, but the caller's has not been until here.
        if (const auto problem = area_problem(*area)) {
            throw EMeasurementError(
                "area-invalid",
                text::arg(text::translate("measurement",
                                          "電流密度を換算するセルの面積 S が使えません。%1"),
                          {*problem}));
        }
        format.area = area;
        // At 0.25 cm², a column in mA/cm² gets the factor 1e-3 * 0.25 = 2.5e-4, and 35 mA/cm²
        // becomes 0.00875 A.
        current_factor *= *area;
    }
    const double voltage_factor = voltage_scale(format.voltage_unit);
    for (auto line = lines.begin() + first_data; line != lines.end(); ++line) {
        const auto fields = split_fields(line->text, format.separator);
        const auto value = [&](int column) -> std::optional<double> {
            // A line may be too short to have the column; it is then skipped rather than read past
            // its end.
            if (column >= static_cast<int>(fields.size())) return std::nullopt;
            return read_field_number(fields[column], format.decimal_mark);
        };
        const std::optional<double> V = value(format.voltage_column);
        const std::optional<double> I = value(format.current_column);
        const MeasuredPoint point{V.value_or(0) * voltage_factor, I.value_or(0) * current_factor};
        if (V && I && std::isfinite(point.V) && std::isfinite(point.I)) {
            curve.points.push_back(point);
        } else {
            curve.skipped.push_back({line->number, std::string(line->text)});
        }
    }
    const int found = static_cast<int>(curve.points.size());
    if (found < minimum_points) {
        throw EMeasurementError(
            "too-few-points",
            text::arg(text::translate("measurement",
                                      "データ点が %n 個しかありません (少なくとも %1 個必要です)",
                                      nullptr, found),
                      {std::to_string(minimum_points)}),
            found);
    }
    // Judged once over all points, both sweeps together, so that one sign holds for the whole
    // curve.
    format.sign_flipped = delivered_current_positive(curve.points);
    if (format.sign_flipped) {
        for (MeasuredPoint& p : curve.points) p.I = 0.0 - p.I;  // no -0 from a zero current
    }
    // An index into curve.points, so the points must not be sorted or removed after this.
    format.second_sweep = second_sweep(curve.points);
    curve.light = format.declared_light;
    curve.temperature = format.declared_temperature;
    return curve;
}

MeasuredCurve read_measurement_file(const std::filesystem::path& path, std::optional<double> area) {
    return read_measurement(file_bytes(path), area);
}

}  // namespace helvarin::measurement
