// Seven arbitrary texts, one a line: either a reading error, or a run whose result boxes all
// keep the figure format or show "－", and whose fault, if any, is one of the three arithmetic
// faults; and on one column picked by the input, the fast search finds what evaluating every
// row finds.
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>

#include "classic/chart_frame.h"
#include "classic/grid.h"
#include "classic/number_text.h"
#include "classic/run.h"
#include "classic/scan_column.h"
#include "common/exceptions.h"

namespace {

// The patterns are static so that they are compiled once and not for every text.
bool is_figure_text(const std::string& text) {
    if (text == helvarin::quantities::kUndeterminedText) return true;
    // One to three decimals, the last not zero: "1.25" passes, "1.20" and "1.000" do not.
    static const std::regex fixed(R"(-?[0-9]+(\.[0-9]{0,2}[1-9])?)");
    // One non-zero digit before the point, up to 14 decimals with no trailing zero, and a positive
    // exponent without a plus sign: "1.5E12" passes, "1.5E+12" does not.
    static const std::regex exponent(R"(-?[1-9](\.[0-9]{0,13}[1-9])?E[1-9][0-9]*)");
    // The fixed pattern alone would let "-0" through.
    return text != "-0" && (std::regex_match(text, fixed) || std::regex_match(text, exponent));
}

// Checks each result text as the run shows it; an abort makes the fuzzer report the input. Points
// and exponent overflows are accepted without a check.
class Checker final : public helvarin::classic::RunObserver {
public:
    void plot_point(double, double, int, int) override {}
    void show_text(helvarin::quantities::ResultBox, const std::string& text) override {
        if (!is_figure_text(text)) std::abort();
    }
    void report_exp_overflow() override {}
};

// Boxes the input doesn't reach keep their default texts. "a", an empty line and "b" set the first
// three boxes to "a", "" and "b". After a final line break nothing is left, so the next box keeps
// its default, and lines beyond the last box are ignored.
helvarin::quantities::ParameterTexts split(std::string_view input) {
    helvarin::quantities::ParameterTexts texts = helvarin::quantities::kDefaultTexts;
    for (std::string& text : texts) {
        if (input.empty()) break;
        const std::size_t end = input.find('\n');
        text = std::string(input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
    return texts;
}

// On false, `cell` may hold the parameters read before the one that failed, so it is used only
// after true.
bool readable(const helvarin::quantities::ParameterTexts& texts,
              helvarin::classic::CalculationState& cell) {
    try {
        for (std::size_t box = 0; box < texts.size(); ++box) {
            cell.*helvarin::classic::kParameters[box] =
                helvarin::classic::read_parameter(texts[box]);
        }
        return true;
    } catch (const helvarin::common::Exception&) {
        return false;
    }
}

void compare_column(const helvarin::classic::CalculationState& cell, std::size_t pick) {
    // The remainder turns any hash into a column number below kColumns.
    const double V = helvarin::classic::voltage_grid()[pick % helvarin::quantities::kColumns];
    // The plain scan is the reference; the search must agree with it on the fault row, the
    // accepted rows and the overflow row.
    const helvarin::classic::ColumnEvents every_row =
        helvarin::classic::scan_column_rows(cell, V, true);
    const helvarin::classic::ColumnEvents searched =
        helvarin::classic::search_column(cell, V, true, {}, helvarin::quantities::kRows);
    if (searched.fault_row != every_row.fault_row || searched.accepted != every_row.accepted ||
        searched.overflow_row != every_row.overflow_row) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::setlocale(LC_ALL, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto texts = split({reinterpret_cast<const char*>(data), size});
    helvarin::classic::CalculationState cell;
    // Hashing the whole input picks the column without setting any bytes aside for it.
    if (readable(texts, cell))
        compare_column(cell,
                       std::hash<std::string_view>()({reinterpret_cast<const char*>(data), size}));
    // The full run starts from a fresh state and reads the texts itself, so the values parsed for
    // the column comparison cannot leak into it.
    helvarin::classic::CalculationState state;
    helvarin::classic::lay_out_chart(state, 313, 313);
    Checker checker;
    // Only these four kinds of exception count as a proper ending; another kind escapes and stops
    // the fuzzer.
    try {
        helvarin::classic::run_calculation(state, texts, checker);
    } catch (const helvarin::common::EConvertError&) {
    } catch (const helvarin::common::EZeroDivide&) {
    } catch (const helvarin::common::EInvalidOp&) {
    } catch (const helvarin::common::EOverflow&) {
    }
    return 0;
}
