/*
 * Feeds short current-voltage texts to read_measurement and checks three outcomes: the recognised
 * format with its points in volts and amperes, the bad lines that are reported while reading goes
 * on, and the texts refused with an EMeasurementError. Each outcome has a row struct, a
 * parameterised fixture over it and a table whose row names become the test names. The expected
 * messages are Japanese, so the fixture that switches the message language to English has to
 * switch it back. The last tests cover reading from a path, including the size limit, and the
 * sentences that describe a format and a skipped line.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "measurement/measurement.h"
#include "measurement/measurement_file.h"
#include "measurement/text_decoding.h"
#include "text/language.h"

namespace helvarin::measurement {
namespace {

// The same six points of a small lit cell in volts and amperes, in the program's convention.
const std::vector<MeasuredPoint> kCurve{{0, -0.03},    {0.1, -0.0298}, {0.2, -0.029},
                                        {0.3, -0.026}, {0.4, -0.015},  {0.5, 0.004}};

// A file saved by a spreadsheet as "Unicode text": UTF-16, little-endian, with a byte order mark.
std::string utf16_file(std::u16string_view text) {
    // The mark is U+FEFF with its low byte first. Neither byte is zero, so building the string
    // from a C literal keeps both.
    std::string bytes = "\xFF\xFE";
    for (char16_t c : text) {
        // Low byte first: 電 (U+96FB) becomes FB 96, and the digit 0 becomes 30 00. Zero bytes are
        // appended one at a time, because a C string would end at the first of them.
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

// One text that must be read without a skipped line, and the format it must be recognised as. The
// rows fill the fields by position, so a new field belongs before points, which most rows leave to
// its default.
struct Readable {
    // Handed to gtest as the test name, so it has to be unique within its table and made of
    // letters, digits and underscores.
    const char* name;
    std::string text;
    // The cell's area in cm², given for the rows whose current column is a density. It scales the
    // current: -60 mA/cm² on 0.5 cm² is -30 mA, which is the -0.03 A of kCurve.
    std::optional<double> area;
    char separator;
    char decimal_mark;
    // Counted from 0 in the file's own column order: with time, current, temperature and voltage
    // columns the voltage is 3 and the current 1.
    int voltage_column, current_column;
    VoltageUnit voltage_unit;
    CurrentUnit current_unit;
    // True when the file counts generated current as positive. The expected points then hold the
    // negated currents, so 0.03 in the text is -0.03 here.
    bool sign_flipped;
    std::vector<int> header_lines;
    // Rows that give no points describe the same six-point curve in another notation. A row states
    // its own when the order, the values or the length differ, as for a sweep that starts at open
    // circuit.
    std::vector<MeasuredPoint> points = kCurve;
};

class ReadsMeasurement : public testing::TestWithParam<Readable> {};

// Units are converted with one multiplication, so the points agree within a few ulps.
TEST_P(ReadsMeasurement, RecognisesTheFormatAndConvertsThePoints) {
    const Readable& row = GetParam();
    const MeasuredCurve curve = read_measurement(row.text, row.area);
    EXPECT_EQ(curve.format.separator, row.separator);
    EXPECT_EQ(curve.format.decimal_mark, row.decimal_mark);
    EXPECT_EQ(curve.format.voltage_column, row.voltage_column);
    EXPECT_EQ(curve.format.current_column, row.current_column);
    EXPECT_EQ(curve.format.voltage_unit, row.voltage_unit);
    EXPECT_EQ(curve.format.current_unit, row.current_unit);
    EXPECT_EQ(curve.format.sign_flipped, row.sign_flipped);
    EXPECT_EQ(curve.format.header_lines, row.header_lines);
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(curve.skipped.empty()) << describe_skipped(curve.skipped.front());
    // Fatal, because the loop below indexes both lists up to the expected size.
    ASSERT_EQ(curve.points.size(), row.points.size());
    for (std::size_t k = 0; k < row.points.size(); ++k) {
        EXPECT_DOUBLE_EQ(curve.points[k].V, row.points[k].V) << "point " << k;
        EXPECT_DOUBLE_EQ(curve.points[k].I, row.points[k].I) << "point " << k;
    }
}

using enum VoltageUnit;
using enum CurrentUnit;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Formats, ReadsMeasurement,
    testing::Values(
        Readable{"CommaAndPoint",
                 "0,-0.03\n0.1,-0.0298\n0.2,-0.029\n0.3,-0.026\n0.4,-0.015\n0.5,0.004\n", {}, ',', '.', 0, 1, V, A, false, {}},
        Readable{"CommaWithBlanksAfterIt",
                 "0, -0.03\n0.1, -0.0298\n0.2, -0.029\n0.3, -0.026\n0.4, -0.015\n0.5, 0.004", {}, ',', '.', 0, 1, V, A, false, {}},
        Readable{"SemicolonAndDecimalComma",
                 "0;-0,03\n0,1;-0,0298\n0,2;-0,029\n0,3;-0,026\n0,4;-0,015\n0,5;0,004\n", {}, ';', ',', 0, 1, V, A, false, {}},
        Readable{"SemicolonAndPoint",
                 "0;-0.03\n0.1;-0.0298\n0.2;-0.029\n0.3;-0.026\n0.4;-0.015\n0.5;0.004\n", {}, ';', '.', 0, 1, V, A, false, {}},
        Readable{"Tab",
                 "0\t-0.03\n0.1\t-0.0298\n0.2\t-0.029\n0.3\t-0.026\n0.4\t-0.015\n0.5\t0.004\n", {}, '\t', '.', 0, 1, V, A, false, {}},
        Readable{"TabAndDecimalComma",
                 "0\t-0,03\n0,1\t-0,0298\n0,2\t-0,029\n0,3\t-0,026\n0,4\t-0,015\n0,5\t0,004\n", {}, '\t', ',', 0, 1, V, A, false, {}},
        Readable{"Spaces",
                 "  0    -0.03\n0.1  -0.0298\n0.2  -0.029\n0.3  -0.026\n0.4  -0.015\n0.5   0.004  \n", {}, ' ', '.', 0, 1, V, A, false, {}},
        Readable{"SpacesAndDecimalComma",
                 "0 -0,03\n0,1 -0,0298\n0,2 -0,029\n0,3 -0,026\n0,4 -0,015\n0,5 0,004\n", {}, ' ', ',', 0, 1, V, A, false, {}},
        Readable{"QuotedDecimalCommasBetweenCommas",
                 "\"0\",\"-0,03\"\n\"0,1\",\"-0,0298\"\n\"0,2\",\"-0,029\"\n\"0,3\",\"-0,026\"\n"
                 "\"0,4\",\"-0,015\"\n\"0,5\",\"0,004\"\n", {}, ',', ',', 0, 1, V, A, false, {}},
        Readable{"ExponentsAndSigns",
                 "0e0,-3E-2\n+1e-1,-2.98e-2\n2e-1,-2.9e-2\n3.e-1,-2.6e-2\n.4,-1.5e-2\n5e-1,+4e-3\n", {}, ',', '.', 0, 1, V, A, false, {}},
        Readable{"HeaderWithUnitsInBrackets",
                 "Voltage (V),Current (A)\n0,-0.03\n0.1,-0.0298\n0.2,-0.029\n0.3,-0.026\n"
                 "0.4,-0.015\n0.5,0.004\n", {}, ',', '.', 0, 1, V, A, false, {1}},
        Readable{"MilliUnitsInSquareBrackets",
                 "V [mV];I [mA]\n0;-30\n100;-29,8\n200;-29\n300;-26\n400;-15\n500;4\n", {}, ';', ',', 0, 1, mV, mA, false, {1}},
        Readable{"UnitsAlone",
                 "mV\tmA\n0\t-30\n100\t-29.8\n200\t-29\n300\t-26\n400\t-15\n500\t4\n", {}, '\t', '.', 0, 1, mV, mA, false, {1}},
        Readable{"NameSlashUnit",
                 "U/mV,I/µA\n0,-30000\n100,-29800\n200,-29000\n300,-26000\n400,-15000\n500,4000\n", {}, ',', '.', 0, 1, mV, uA, false, {1}},
        Readable{"MicroAsU",
                 "V,I (uA)\n0,-30000\n0.1,-29800\n0.2,-29000\n0.3,-26000\n0.4,-15000\n0.5,4000\n", {}, ',', '.', 0, 1, V, uA, false, {1}},
        Readable{"MilliampPerSquareCentimetre",
                 "V,J (mA/cm²)\n0,-60\n0.1,-59.6\n0.2,-58\n0.3,-52\n0.4,-30\n0.5,8\n", 0.5, ',', '.', 0, 1, V, mA_per_cm2, false, {1}},
        Readable{"DensityWrittenCmMinus2",
                 "Voltage/V;Current density/mA cm-2\n0;-60\n0,1;-59,6\n0,2;-58\n0,3;-52\n0,4;-30\n"
                 "0,5;8\n", 0.5, ';', ',', 0, 1, V, mA_per_cm2, false, {1}},
        Readable{"DensityWithoutUnitIsAmperePerSquareCentimetre",
                 "V J\n0 -0.015\n0.1 -0.0149\n0.2 -0.0145\n0.3 -0.013\n0.4 -0.0075\n0.5 0.002\n", 2.0, ' ', '.', 0, 1, V, A_per_cm2, false, {1}},
        Readable{"JapaneseNamesWithFullWidthBrackets",
                 "電圧（V）,電流（mA）\n0,-30\n0.1,-29.8\n0.2,-29\n0.3,-26\n0.4,-15\n0.5,4\n", {}, ',', '.', 0, 1, V, mA, false, {1}},
        Readable{"NamesThenUnitsOnTwoLines",
                 "Voltage,Current\nV,mA\n0,-30\n0.1,-29.8\n0.2,-29\n0.3,-26\n0.4,-15\n0.5,4\n", {}, ',', '.', 0, 1, V, mA, false, {1, 2}},
        Readable{"RemarkAboveTheHeader",
                 "Current limit: 0.1 A\nV,I (mA)\n0,-30\n0.1,-29.8\n0.2,-29\n0.3,-26\n0.4,-15\n0.5,4\n", {}, ',', '.', 0, 1, V, mA, false, {1, 2}},
        Readable{"ColumnsChosenByTheHeader",
                 "Time (s),Current (mA),Temperature,Voltage (V)\n1,-30,25,0\n2,-29.8,25,0.1\n"
                 "3,-29,25,0.2\n4,-26,25,0.3\n5,-15,25,0.4\n6,4,25,0.5\n", {}, ',', '.', 3, 1, V, mA, false, {1}},
        Readable{"InstrumentHeaderWithExtraColumns",
                 "Voltage,Current,Resistance,Time,Status\n0,-0.03,0,1,ok\n0.1,-0.0298,3.3,2,ok\n"
                 "0.2,-0.029,6.8,3,ok\n0.3,-0.026,11.5,4,ok\n0.4,-0.015,26.6,5,ok\n"
                 "0.5,0.004,125,6,ok\n", {}, ',', '.', 0, 1, V, A, false, {1}},
        Readable{"ExtraColumnsWithoutHeader",
                 "0,-0.03,25.1\n0.1,-0.0298,25.1\n0.2,-0.029,25.2\n0.3,-0.026,25.2\n"
                 "0.4,-0.015,25.3\n0.5,0.004,25.3\n", {}, ',', '.', 0, 1, V, A, false, {}},
        Readable{"TimeStampBeforeTheNumbers",
                 "12:00:01,0,-0.03\n12:00:02,0.1,-0.0298\n12:00:03,0.2,-0.029\n"
                 "12:00:04,0.3,-0.026\n12:00:05,0.4,-0.015\n12:00:06,0.5,0.004\n", {}, ',', '.', 1, 2, V, A, false, {}},
        Readable{"CurrentBeforeVoltage",
                 "I (A);V (V)\n-0,03;0\n-0,0298;0,1\n-0,029;0,2\n-0,026;0,3\n-0,015;0,4\n0,004;0,5\n", {}, ';', ',', 1, 0, V, A, false, {1}},
        Readable{"GeneratorConvention",
                 "V,I\n0,0.03\n0.1,0.0298\n0.2,0.029\n0.3,0.026\n0.4,0.015\n0.5,-0.004\n", {}, ',', '.', 0, 1, V, A, true, {1}},
        Readable{"GeneratorConventionFromVocDown",
                 "0.5,-0.004\n0.4,0.015\n0.3,0.026\n0.2,0.029\n0.1,0.0298\n0,0.03\n", {}, ',', '.', 0, 1, V, A, true, {},
                 {{0.5, 0.004}, {0.4, -0.015}, {0.3, -0.026}, {0.2, -0.029}, {0.1, -0.0298}, {0, -0.03}}},
        Readable{"GeneratorConventionNearShortCircuitOnly",
                 "0,0.03\n0.01,0.030001\n0.02,0.029999\n0.03,0.03\n0.04,0.029998\n", {}, ',', '.', 0, 1, V, A, true, {},
                 {{0, -0.03}, {0.01, -0.030001}, {0.02, -0.029999}, {0.03, -0.03}, {0.04, -0.029998}}},
        Readable{"DarkCurveStaysAsItIs",
                 "0,0\n0.1,1e-9\n0.2,5e-8\n0.3,2e-6\n0.4,1e-4\n0.5,4e-3\n", {}, ',', '.', 0, 1, V, A, false, {},
                 {{0, 0}, {0.1, 1e-9}, {0.2, 5e-8}, {0.3, 2e-6}, {0.4, 1e-4}, {0.5, 4e-3}}},
        Readable{"ByteOrderMarkAndCrLf",
                 "\xEF\xBB\xBFV;I\r\n0;-0,03\r\n0,1;-0,0298\r\n0,2;-0,029\r\n0,3;-0,026\r\n"
                 "0,4;-0,015\r\n0,5;0,004\r\n", {}, ';', ',', 0, 1, V, A, false, {1}},
        Readable{"CarriageReturnsAlone",
                 "0,-0.03\r0.1,-0.0298\r0.2,-0.029\r0.3,-0.026\r0.4,-0.015\r0.5,0.004\r", {}, ',', '.', 0, 1, V, A, false, {}},
        Readable{"CommentsAndBlankLines",
                 "# IV tracer v2\n# cell 3, 25 °C\n\nV,I\n  # sweep 1\n0,-0.03\n0.1,-0.0298\n\n"
                 "0.2,-0.029\n0.3,-0.026\n   \n0.4,-0.015\n0.5,0.004\n# end\n", {}, ',', '.', 0, 1, V, A, false, {4}},
        Readable{"Utf16LittleEndianFromASpreadsheet",
                 utf16_file(u"電圧\t電流 (mA)\r\n0\t-30\r\n0,1\t-29,8\r\n0,2\t-29\r\n0,3\t-26\r\n"
                            u"0,4\t-15\r\n0,5\t4\r\n"), {}, '\t', ',', 0, 1, V, mA, false, {1}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct WithBadLines {
    // Becomes the test name, under the same rule as in Readable.
    const char* name;
    std::string text;
    // The lines to be reported, in file order. The number counts from 1 with the header included,
    // and the text comes without its line ending, as the row with CR LF shows.
    std::vector<SkippedLine> skipped;
    // Good points left after the skipped lines. The tables of refusals show that fewer than 5
    // points are refused, so a row needs at least 5 good lines to get this far.
    std::size_t points;
};

class ReportsBadLines : public testing::TestWithParam<WithBadLines> {};

TEST_P(ReportsBadLines, WithTheirNumberAndTextAndReadsOn) {
    const WithBadLines& row = GetParam();
    const MeasuredCurve curve = read_measurement(row.text, std::nullopt);
    // Not fatal, so a wrong count of points still lets the skipped lines be compared, which
    // usually tell the cause.
    EXPECT_EQ(curve.points.size(), row.points);
    // Fatal, since the loop indexes curve.skipped by the expected size.
    ASSERT_EQ(curve.skipped.size(), row.skipped.size());
    for (std::size_t k = 0; k < row.skipped.size(); ++k) {
        EXPECT_EQ(curve.skipped[k].line, row.skipped[k].line);
        EXPECT_EQ(curve.skipped[k].text, row.skipped[k].text);
    }
}

// A line is skipped when it gives no complete pair of finite numbers in the recognised format. In
// MissingCurrent two of seven lines lack a current, which leaves 5 points. In OtherDecimalMark the
// comma is the decimal mark, so "0.2;-0.029" is no data although its numbers would read with a
// point. A header met again between data lines is reported as skipped too, and the points after it
// still count.
INSTANTIATE_TEST_SUITE_P(
    BadLines, ReportsBadLines,
    testing::Values(
        WithBadLines{"WordAmongTheData",
                     "0,-0.03\n0.1,-0.0298\noops\n0.2,-0.029\n0.3,-0.026\n0.4,-0.015\n0.5,0.004\n",
                     {{3, "oops"}},
                     6},
        WithBadLines{"UnknownLinesBeforeTheHeader",
                     "Sample: cell 3\r\nOperator: K.\r\nV,I\r\n0,-0.03\r\n0.1,-0.0298\r\n"
                     "0.2,-0.029\r\n0.3,-0.026\r\n0.4,-0.015\r\n",
                     {{1, "Sample: cell 3"}, {2, "Operator: K."}},
                     5},
        WithBadLines{"SettingsWithNumbersAboveTheHeader",
                     "Points,5,Step,0.1\nV,I\n0,-0.03\n0.1,-0.0298\n0.2,-0.029\n0.3,-0.026\n"
                     "0.4,-0.015\n",
                     {{1, "Points,5,Step,0.1"}},
                     5},
        WithBadLines{"SettingsWithNumbersWithoutHeader",
                     "Points,5,Step,0.1\n0,-0.03\n0.1,-0.0298\n0.2,-0.029\n0.3,-0.026\n"
                     "0.4,-0.015\n",
                     {{1, "Points,5,Step,0.1"}},
                     5},
        WithBadLines{"UnrecognisedHeader",
                     "foo,bar\n0,-0.03\n0.1,-0.0298\n0.2,-0.029\n0.3,-0.026\n0.4,-0.015\n",
                     {{1, "foo,bar"}},
                     5},
        WithBadLines{"MissingCurrent",
                     "0,-0.03\n0.1,\n0.2\n0.3,-0.026\n0.4,-0.015\n0.5,0.004\n0.6,0.03\n",
                     {{2, "0.1,"}, {3, "0.2"}},
                     5},
        WithBadLines{"RepeatedHeaderOfASecondSweep",
                     "V,I\n0,-0.03\n0.1,-0.0298\n0.2,-0.029\nV,I\n0.3,-0.026\n0.4,-0.015\n",
                     {{5, "V,I"}},
                     5},
        WithBadLines{"NumbersThatAreNotFinite",
                     "0,-0.03\n0.1,1e999\n0.2,inf\nnan,-0.026\n0.3,-0.026\n0.4,-0.015\n0.5,0.004\n"
                     "0.6,0.03\n",
                     {{2, "0.1,1e999"}, {3, "0.2,inf"}, {4, "nan,-0.026"}},
                     5},
        WithBadLines{"OtherDecimalMark",
                     "0;-0,03\n0,1;-0,0298\n0.2;-0.029\n0,3;-0,026\n0,4;-0,015\n0,5;0,004\n",
                     {{3, "0.2;-0.029"}},
                     5}),
    [](const auto& info) { return std::string(info.param.name); });

// One text that must not be read, with the three things the exception carries. The code is
// compared apart from the message, which depends on the language.
struct Refused {
    const char* name;
    std::string text;
    // Empty means that the caller gave no area. That differs from giving an unusable one: the
    // first ends in "area-required", the second in "area-invalid".
    std::optional<double> area;
    std::string code;
    std::string message;
    // The number of points read before the refusal. It is 0 where the refusal concerns the area,
    // even though those texts hold five data lines.
    int points_found;
};

class RefusesMeasurement : public testing::TestWithParam<Refused> {};

TEST_P(RefusesMeasurement, WithAReason) {
    const Refused& row = GetParam();
    try {
        read_measurement(row.text, row.area);
        // FAIL() returns from the test, so a text that is read after all cannot pass unnoticed. An
        // exception of another type is not caught here and gtest reports it as a failure.
        FAIL() << "read " << row.text;
    } catch (const EMeasurementError& e) {
        EXPECT_EQ(e.Code, row.code);
        EXPECT_EQ(e.Message, row.message);
        EXPECT_EQ(e.PointsFound, row.points_found);
    }
}

// Expected for a zero area and for NaN alike. NaN compares false with both bounds, so a check
// written as "below or above the range" would let it through.
const std::string kAreaInvalid =
    "電流密度を換算するセルの面積 S が使えません。セルの面積は 1e-8 cm² から 100000 cm² "
    "までの数です。";
const std::string kNoData =
    "読み取れるデータがありません (電圧と電流の数値が並んだ行が見つかりません)";

// FourPointsAmongWords has six lines, two of them words, and so falls one point short of 5. In
// DensityWithHeaderAreaZero the file names an area of 0 and the caller names none: the file's area
// is rejected in the first sentence of the message, and the code stays "area-required" because an
// area is still needed from the caller.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusesMeasurement,
    testing::Values(
        Refused{"Empty", "", {}, "no-data", kNoData, 0},
        Refused{"OnlyComments", "# nothing measured\n\n#\n", {}, "no-data", kNoData, 0},
        Refused{
            "Words", "The quick brown fox\njumps over\nthe lazy dog\n", {}, "no-data", kNoData, 0},
        Refused{"OneColumn", "0.1\n0.2\n0.3\n0.4\n0.5\n0.6\n", {}, "no-data", kNoData, 0},
        Refused{"TwoPoints",
                "V,I\n0,-0.03\n0.5,0.004\n",
                {},
                "too-few-points",
                "データ点が 2 個しかありません (少なくとも 5 個必要です)",
                2},
        Refused{"FourPointsAmongWords",
                "0,-0.03\nx\n0.1,-0.0298\ny\n0.2,-0.029\n0.3,-0.026\n",
                {},
                "too-few-points",
                "データ点が 4 個しかありません (少なくとも 5 個必要です)",
                4},
        Refused{"DensityWithoutArea",
                "V,J (mA/cm2)\n0,-60\n0.1,-59.6\n0.2,-58\n0.3,-52\n0.4,-30\n",
                {},
                "area-required",
                "電流密度 (mA/cm²) の列を電流に換算するには、セルの面積 S が必要です",
                0},
        Refused{"DensityWithZeroArea", "V,J (A/cm2)\n0,-60\n0.1,-59.6\n0.2,-58\n0.3,-52\n0.4,-30\n",
                0.0, "area-invalid", kAreaInvalid, 0},
        Refused{"DensityWithAreaNotANumber",
                "V,J (A/cm2)\n0,-60\n0.1,-59.6\n0.2,-58\n0.3,-52\n0.4,-30\n",
                std::numeric_limits<double>::quiet_NaN(), "area-invalid", kAreaInvalid, 0},
        Refused{"DensityWithHeaderAreaZero",
                "Area (cm2),0\nV,J (mA/cm2)\n0,-60\n0.1,-59.6\n0.2,-58\n0.3,-52\n0.4,-30\n",
                {},
                "area-required",
                "ファイルが示す面積 0 cm² は使えません。セルの面積は 1e-8 cm² から 100000 cm² "
                "までの数です。 "
                "電流密度 (mA/cm²) の列を電流に換算するには、セルの面積 S が必要です",
                0}),
    [](const auto& info) { return std::string(info.param.name); });

// English says one point, and two points.
struct Counted {
    const char* name;
    std::string text;
    std::string message;
};

class CountsInEnglish : public testing::TestWithParam<Counted> {
protected:
    // The language outlives the test, so it is set around each one here and not inside the body,
    // where an early return from FAIL() would leave it switched.
    void SetUp() override { text::use_language(text::Language::English); }
    // Runs after a failed body as well. The other tests in this program compare with Japanese text
    // and would fail if English stayed on.
    void TearDown() override { text::use_language(text::Language::Japanese); }
};

TEST_P(CountsInEnglish, OneAndOther) {
    try {
        read_measurement(GetParam().text, std::nullopt);
        FAIL() << "read " << GetParam().text;
    } catch (const EMeasurementError& e) {
        EXPECT_EQ(e.Message, GetParam().message);
    }
}

// In "One" the line x is no data and is left out of the count, which makes it the singular case.
INSTANTIATE_TEST_SUITE_P(
    TooFewPoints, CountsInEnglish,
    testing::Values(Counted{"One", "V,I\n0,-0.03\nx\n", "Only 1 data point (at least 5 are needed)"},
                    Counted{"Two", "V,I\n0,-0.03\n0.5,0.004\n",
                            "Only 2 data points (at least 5 are needed)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeasurementFile, MissingFileIsRefused) {
    try {
        // The directory does not exist either, so the open fails whatever the user's rights are.
        // The message repeats the path as given.
        read_measurement_file("/nonexistent/iv.csv", std::nullopt);
        FAIL();
    } catch (const EMeasurementError& e) {
        EXPECT_EQ(e.Code, "unreadable-file");
        EXPECT_EQ(e.Message, "ファイル '/nonexistent/iv.csv' を読めません");
    }
}

// A file past the limit is refused from its size alone: a sparse file of that size costs
// nothing to make, and reading it whole would take the limit's memory.
TEST(MeasurementFile, LargerThanTheLimitIsRefusedUnread) {
    // The process id keeps test processes that run at the same time from sharing the file.
    const std::filesystem::path path =
        std::filesystem::path(testing::TempDir()) / ("large_" + std::to_string(getpid()) + ".csv");
    // The temporary stream is closed at the end of this statement, so the file exists with its 4
    // bytes before resize_file, which needs an existing file, changes its length.
    std::ofstream(path) << "V,I\n";
    std::filesystem::resize_file(path, kMostFileBytes + 1);
    // The limit is spelled out in digits, so a change of kMostFileBytes shows up here as a changed
    // message.
    const std::string expected =
        "ファイル '" + path.string() +
        "' は測定データとして読める 10000000 バイトより大きいので読みません";
    // The unary plus turns both lambdas into the same plain function pointer type. Without it they
    // would have two different types and could not stand in one braced list.
    for (const auto& read :
         {+[](const std::filesystem::path& p) { read_measurement_source(p, {}); },
          +[](const std::filesystem::path& p) { file_bytes(p); }}) {
        try {
            read(path);
            // Not fatal, so the second reader is still tried and the file is still removed at the
            // end.
            ADD_FAILURE() << "read a file past the limit";
        } catch (const EMeasurementError& e) {
            EXPECT_EQ(e.Code, "file-too-large");
            EXPECT_EQ(e.Message, expected);
        }
    }
    // the limit itself is read, as any smaller one given
    std::filesystem::resize_file(path, 8);
    // The file now holds "V,I", a newline and four zero bytes. A size equal to the limit is
    // accepted, and with a limit of 7 the same 8 bytes are one too many.
    EXPECT_EQ(file_bytes(path, 8).size(), 8u);
    EXPECT_THROW(file_bytes(path, 7), EMeasurementError);
    std::filesystem::remove(path);
}

TEST(MeasurementDescription, SaysWhatWasRecognised) {
    const MeasuredCurve curve = read_measurement(
        "V [mV];J [mA/cm2]\n0;60\n100;59,6\n200;58\nx\n300;52\n400;30\n500;-8\n", 0.25);
    // The sentence counts columns from 1, while the format's fields count them from 0.
    EXPECT_EQ(describe_format(curve.format),
              "区切り: セミコロン、小数点: カンマ、電圧: 1 列目 [mV]、電流: 2 列目 [mA/cm²] × S = "
              "0.25 cm²、電流の符号を反転 (発電を正とするファイル)");
    ASSERT_EQ(curve.skipped.size(), 1u);
    EXPECT_EQ(describe_skipped(curve.skipped[0]), "5 行目はデータではないので読み飛ばしました: x");
}

}  // namespace
}  // namespace helvarin::measurement
