/*
 * Checks the single-diode functions, from current, voltage and slope to figures, sensitivities and
 * sampled curves, against high-precision references and against one another. Reference numbers are
 * kept as decimal text and become doubles only at the moment of comparison, so the tables can hold
 * more digits than a double. Parameterized suites walk tables of cells and the curve sets read
 * from disk, and plain tests cover the limits: no shunt, no diode, underflow, too few points.
 * Current is negative where an illuminated cell delivers power, so a positive photocurrent gives a
 * negative Isc while Pmax stays positive.
 */
#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "exact/exact_solution.h"
#include "quantities/physical_constants.h"

using helvarin::quantities::kBoltzmann;
using helvarin::quantities::kElementaryCharge;

namespace helvarin::exact {
namespace {

// As Rsh this means a cell without a shunt, which is inside the domain. For Rs, I0 or IL an
// infinite value is outside it.
constexpr double kInf = std::numeric_limits<double>::infinity();
// Marks a figure that must have no value. matches() has to test for it before the pointer can
// reach std::stod, because a std::string cannot be built from null.
constexpr const char* kAbsent = nullptr;
// About 4500 times the double epsilon of 2.2e-16, which leaves room for accumulated rounding but
// not for a lost term.
constexpr double kTolerance = 1e-12;

// Within 1e-12 of a 40-digit reference, relative to the reference or, where the reference is
// (near) zero, to the scale of the quantity: a for voltages, |IL| + I0 for currents.
testing::AssertionResult near_reference(double actual, const char* reference, double scale) {
    // Rounding the 40 digits to the nearest double costs about 1e-16 relative, far below the
    // tolerance. std::stod throws for text beyond the double range, so a reference has to fit in a
    // double.
    const double expected = std::stod(reference);
    // With scale 0 the check is purely relative, and a zero reference would then demand exact
    // equality. With the scale a = 0.0259 V, a Voc reference of 0.0 still allows 2.6e-14 V.
    const double allowed = kTolerance * std::max(std::fabs(expected), scale);
    // A NaN result makes this comparison false, so it fails instead of slipping through.
    if (std::fabs(actual - expected) <= allowed) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " differs from " << reference << " by "
                                       << std::fabs(actual - expected) << " > " << allowed;
}

// Extends near_reference to figures that may be missing. A value where none is expected fails just
// as a missing one does, and neither the optional nor the reference is read before it is known to
// be there.
testing::AssertionResult matches(const std::optional<double>& actual, const char* reference,
                                 double scale) {
    if (!reference) {
        if (!actual) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "expected absent, got " << *actual;
    }
    if (!actual) return testing::AssertionFailure() << "absent, expected " << reference;
    return near_reference(*actual, reference, scale);
}

// Serves both directions: `at` is a voltage and `expected` a current in HandCheckedCell::currents,
// and the other way round in voltages.
struct Probe {
    double at;
    const char* expected;
};

struct HandCheckedCell {
    const char* name;
    // Filled in the order IL, I0, Rs, Rsh, a. IL and I0 are currents of the whole cell, already
    // multiplied by the area.
    DiodeCell cell;
    // Affects Eta alone. In these rows Eta is 10·Pmax/area, so Default gives 10 · 2.4619e-3 / 0.5
    // = 4.9239e-2.
    double area;
    // The test reads these by index, so the order is fixed. An initializer list that is too short
    // leaves null pointers at the end, which count as kAbsent. FF is Pmax/(Voc·Isc): for Default
    // 2.4619e-3 / (0.65434 · 4.9900e-3) = 0.7540.
    std::array<const char*, 9> figures;  // Voc, Isc, Pmax, Vmax, Imax, FF, Eta, Roc, Rsc
    std::vector<Probe> currents;         // I(V) at the given voltages
    std::vector<Probe> voltages;         // V(I) at the given currents
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failure would print the raw bytes of the struct.
void PrintTo(const HandCheckedCell& c, std::ostream* os) { *os << c.name; }

// References from tests/core/exact_reference.py, which solves the implicit equation in 60-digit
// arithmetic without the Lambert W forms.
const HandCheckedCell kHandChecked[] = {
    {"Default",
     {0.005, 5e-14, 10.0, 5000.0, 0.025861423220973782},
     0.5,
     {"6.543434973061428800327009594406024179207e-1",
      "-4.990019959786116784778810377166768360261e-3",
      "2.461945433769458295560971072740904128522e-3",
      "5.303889377357449227175189875132000644279e-1",
      "-4.641773722279386168626502955173131366816e-3",
      "7.539982700028411985813510257129927880196e-1",
      "4.923890867538916591121942145481808257043e-2",
      "1.530566526453598832494434764877677685642e+1",
      "5.009999667157661942266297453680747914912e+3"},
     {{0.6, "-2.985276368460137104426062558827154698538e-3"},
      {-50.0, "-1.497005988028942126156028798415879535218e-2"},
      {2.0, "1.26053210881072945279321905893121596633e-1"}},
     {{-0.004, "5.700420052844417752028466333033634115376e-1"},
      {0.01, "7.832044194542022386522225538113901892161e-1"}}},
    {"Dark",
     {0.0, 5e-14, 10.0, 5000.0, 0.025861423220973782},
     0.5,
     {"0.0", "0.0", kAbsent, kAbsent, kAbsent, kAbsent, kAbsent,
      "5.009999951665460278976178299292809641495e+3",
      "5.009999951665460278976178299292809641495e+3"},
     {{0.7, "4.719130853362360387166523830389972775649e-3"},
      {1e-09, "1.996008003288648822910423819952669033991e-13"},
      {-1.0, "-1.996007984530938123752495016457348513589e-4"}},
     {{0.001, "6.200420052844417762436807188894476681848e-1"},
      {-1e-06, "-5.009999956050803580800376174453105288966e-3"}}},
    {"RsZero",
     {0.035, 1e-12, 0.0, 1000.0, 0.031033707865168538},
     1.0,
     {"7.5278065489709883213238406174275786832e-1", "-3.50000000000000033306690738754696212709e-2",
      "2.153620876547386879487381331551552975697e-2",
      "6.561420532241240963446777399574481409381e-1",
      "-3.282247900382260721879064356419574350685e-2",
      "8.173964705910535518158235235095308422414e-1",
      "2.153620876547386879487381331551552975697e-1",
      "9.053468336413968972593992134247464789905e-1",
      "9.999999677769742461438416138498779142851e+2"},
     {{0.55, "-3.440024285070825432793670309723198403644e-2"},
      {0.9, "3.900082058189990291101778467420344386013"}},
     {{-0.03, "6.88469119120478494933127851790609626262e-1"}}},
    {"TinyRs",
     {0.035, 1e-12, 1e-200, 1000.0, 0.031033707865168538},
     1.0,
     {"7.5278065489709883213238406174275786832e-1", "-3.50000000000000033306690738754696212709e-2",
      "2.153620876547386879487381331551552975697e-2",
      "6.561420532241240963446777399574481409381e-1",
      "-3.282247900382260721879064356419574350685e-2",
      "8.173964705910535518158235235095308422414e-1",
      "2.153620876547386879487381331551552975697e-1",
      "9.053468336413968972593992134247464789905e-1",
      "9.999999677769742461438416138498779142851e+2"},
     {{0.55, "-3.440024285070825432793670309723198403644e-2"},
      {0.9, "3.900082058189990291101778467420344386013"}},
     {{-0.03, "6.88469119120478494933127851790609626262e-1"}}},
    {"Rsh1e12",
     {0.005, 5e-14, 10.0, 1000000000000.0, 0.025861423220973782},
     0.5,
     {"6.550294035113377962281091274842115817877e-1",
      "-4.99999999965435773926102537914849423201e-3",
      "2.517781533939689082360756409991836142567e-3",
      "5.305152528469688795758996488053292342644e-1",
      "-4.745917333061038547140972353750691600497e-3",
      "7.687537446767943619882502289320083840251e-1",
      "5.035563067879378164721512819983672285134e-2",
      "1.517228464479388069808301209859710734803e+1",
      "6.961281165033506694210155961556003761715e+10"},
     {{0.65, "-3.276581119036671673243815384276399013984e-4"},
      {-1000000.0, "-5.000999999999990104083408659086278856295e-3"}},
     {{-0.001, "6.392585936910249013336880117594620670598e-1"},
      {-0.005, "-5.000000000000000104083408558608425664715e-2"}}},
    {"NoShunt",
     {0.005, 5e-14, 10.0, kInf, 0.025861423220973782},
     0.5,
     {"6.550294035147257947535749146750691872781e-1",
      "-4.999999999704357739250886370633017778612e-3",
      "2.517781534218883142730837819057427021974e-3",
      "5.305152528474789588772076284808277491401e-1",
      "-4.745917333582745066769239150798285643146e-3",
      "7.687537447503768793497307661748743729375e-1",
      "5.035563068437766285461675638114854043948e-2",
      "1.517228464414303352139915483082965779618e+1",
      "7.482133515942445139069120413760952894528e+10"},
     {{0.65, "-3.27658112136424608910579017091113440977e-4"},
      {-1000.0, "-5.000000000050000104083408560127112942885e-3"}},
     {{-0.001, "6.392585936952225891518006770533914691599e-1"},
      {-0.00499, "4.444107934579880979693497861087640733385e-1"}}},
    {"Linear",
     {0.005, 0.0, 10.0, 5000.0, 0.025861423220973782},
     0.5,
     {"2.500000000000000052041704279304212832358e+1",
      "-4.990019960079840423236934689229965733249e-3",
      "3.118762475049900329445369958343845743577e-2",
      "1.250000000000000026020852139652106416179e+1",
      "-2.495009980039920211618467344614982866624e-3", "2.5e-1",
      "6.237524950099800658890739916687691487153e-1", "5.01e+3", "5.01e+3"},
     {{10.0, "-2.9940119760479042954924237111860535576e-3"}},
     {{-0.002, "1.498000000000000031183389204159084329149e+1"}}},
    {"TinyJo",
     {0.005, 1e-300, 10.0, 1000000000000.0, 0.025861423220973782},
     1.0,
     {"1.772741624980026145005224801241538308476e+1",
      "-4.99999999995000010408390855756758657914e-3", "8.74153563999939397493487939429571500964e-2",
      "1.75089683578246803443966000279902660076e+1", "-4.99260462487091105363599652347484559383e-3",
      "9.862165492035876216424159881286195624375e-1", "8.74153563999939397493487939429571500964e-1",
      "1.51722846625062524742464998772264658026e+1", "1.00000000001e+12"},
     {{17.0, "-4.999999982928961129503694669331512967872e-3"},
      {40.0, "2.211497788171372465276469750214975741053"}},
     {{0.1, "1.880615193315528334494691943000476014723e+1"},
      {-0.004, "1.764579389443323407486039856099879058542e+1"}}},
    {"TinyT",
     {0.005, 5e-14, 10.0, 5000.0, 8.620474406991261e-08},
     0.5,
     {"2.18343133752020016233103206757660083674e-6",
      "-2.183427573001385742778413880620311989605e-7",
      "1.191841046546659031455317191743916581028e-13",
      "1.091715668770374599492733120661883158035e-6",
      "-1.091713786510967671127383070680675608415e-7",
      "2.500000000047057435302605949416108379911e-1",
      "2.383682093093318062910634383487833162056e-12",
      "1.000001724095026013728774490110399641123e+1",
      "1.000001724170318040043756300964468499094e+1"},
     {{0.5, "4.999976098590820246036767489028294359655e-2"},
      {1e-06, "-1.183429297151488931483899593644583856218e-7"}},
     {{0.01, "1.000022781369336088055405867788917505276e-1"}}},
    {"SeriesLimited",
     {0.005, 5e-14, 10000.0, 5000.0, 0.025861423220973782},
     0.5,
     {"6.543434973061428800327009594406024179207e-1",
      "-6.539941635907226728793482051095877680006e-5",
      "1.06984399725914957077092820543668384799e-5", "3.271720419349103473214344313125434701627e-1",
      "-3.269973775668738308932962138384445636192e-5",
      "2.50000450231114615380503074183720481298e-1", "2.139687994518299141541856410873367695979e-4",
      "1.000530566526453598832494434764877677686e+4",
      "1.000537774232703999894989082751347142182e+4"},
     {{0.6, "-5.43146637130306959852172554945218005475e-6"},
      {30.0, "2.93334702520727376002895252249542003531e-3"}},
     {{-0.002, "-1.935931016862745410985909957217230103255e+1"}}},
    {"FaintLightHugeI0",
     {4.02235e-07, 5809450.0, 1.20345e-09, 0.00387363, 3.58888e-10},
     1.0,
     {"2.48487059325741180173517485914293668947e-23",
      "-2.064789119366641517589722209346275394322e-14",
      "1.282683440998008844912736294907988415633e-37",
      "1.242435296628705900867587429599803155992e-23",
      "-1.032394559683320758794861104696682347793e-14",
      "2.500000000000000000000000000114029323435e-1",
      "1.282683440998008844912736294907988415633e-36",
      "1.20345006177658816146733173047239095222e-9",
      "1.203450061776588161467331730691956706351e-9"},
     {{0.0, "-2.064789119366641517589722209346275394322e-14"},
      {1e-23, "-1.233844793746886171281305365553445883631e-14"}},
     {{-1e-14, "1.281420531480823641688745358811306349083e-23"}}},
    {"SteepJunction",
     {3.34519e-06, 39088800000.0, 0.00134815, 705672000000.0, 1.29332e-15},
     1.0,
     {"1.106813494095495372226882229027877093362e-31",
      "-8.209869036053075493983104149264215780603e-29",
      "2.271698458465080239118264680837661954286e-60",
      "5.534067470477476861134411145190926016967e-32",
      "-4.104934518026537746991552074579851876721e-29",
      "2.499999999999999999999999999991458183944e-1",
      "2.271698458465080239118264680837661954286e-59",
      "1.348149999999999999397737095856228848283e-3",
      "1.348149999999999999397737095856228848283e-3"},
     {{2.21752e-14, "1.644861476838630672174524957330128958483e-11"},
      {0.001, "7.417572228609576243470048368659739893028e-1"}},
     {{1e-11, "1.348149999999999928898711174258338712503e-14"}}},
    {"NegativePhotocurrent",
     {-0.005, 5e-14, 10.0, 5000.0, 0.025861423220973782},
     0.5,
     {"-2.499999999975000052041704278544869193273e+1",
      "4.99001996003718660658216113432678857402e-3", "3.118762474987525079944683827406319092203e-2",
      "-1.249999999987500026020852139272434596636e+1",
      "2.49500998001497011181806814226034849628e-3", "2.499999999996369562144010517975772327728e-1",
      "6.237524949975050159889367654812638184407e-1", "5.01e+3",
      "5.009999992980978231859806184765727603812e+3"},
     {{-5.0, "3.992015968013972159763880795498740904736e-3"}},
     {{0.002, "-1.497999999975000031183389203399740690064e+1"}}},
};

// The rows press on the limits of the formulas. RsZero and TinyRs share one set of references,
// since Rs = 1e-200 must behave as no series resistance at all. Linear has I0 = 0, which leaves I
// = (V − IL·Rsh)/(Rs + Rsh): at 10 V that is (10 − 25)/5010 = −2.994e-3 A, and FF is exactly a
// quarter.
class ExactHandChecked : public testing::TestWithParam<HandCheckedCell> {};

TEST_P(ExactHandChecked, FiguresAndCurveMatchTheReference) {
    const HandCheckedCell& c = GetParam();
    // Outside the domain the functions answer NaN or nothing, so stopping here reports the cause
    // once instead of a mismatch for each figure.
    ASSERT_EQ(domain_violation(c.cell), std::nullopt);
    const double V = c.cell.a;
    // For Dark, IL is 0 and this falls to I0 = 5e-14, so its Isc of 0 is held to 5e-26 A. For
    // Default it is about 0.005, which allows 5e-15 A.
    const double I = std::fabs(c.cell.IL) + c.cell.I0;
    const Figures f = exact_figures(c.cell, c.area);
    EXPECT_TRUE(matches(f.Voc, c.figures[0], V)) << "Voc";
    EXPECT_TRUE(matches(f.Isc, c.figures[1], I)) << "Isc";
    // From here on the scale is 0 and the check purely relative. SteepJunction's Pmax is 2.27e-60,
    // and an allowance tied to volts or amperes would accept any tiny number in its place.
    EXPECT_TRUE(matches(f.Pmax, c.figures[2], 0)) << "Pmax";
    EXPECT_TRUE(matches(f.Vmax, c.figures[3], 0)) << "Vmax";
    EXPECT_TRUE(matches(f.Imax, c.figures[4], 0)) << "Imax";
    EXPECT_TRUE(matches(f.FF, c.figures[5], 0)) << "FF";
    EXPECT_TRUE(matches(f.Eta, c.figures[6], 0)) << "Eta";
    EXPECT_TRUE(matches(f.Roc, c.figures[7], 0)) << "Roc";
    EXPECT_TRUE(matches(f.Rsc, c.figures[8], 0)) << "Rsc";
    for (const Probe& p : c.currents) {
        EXPECT_TRUE(near_reference(current_at(c.cell, p.at), p.expected, I)) << "I(" << p.at << ")";
    }
    for (const Probe& p : c.voltages) {
        EXPECT_TRUE(near_reference(voltage_at(c.cell, p.at), p.expected, V)) << "V(" << p.at << ")";
    }
    // Roc reached by a second path: the slope taken at the computed Voc must agree with the
    // figure. near_reference cannot take a null reference, so a row whose cell has a Voc must also
    // give a Roc.
    if (f.Voc) {
        EXPECT_TRUE(near_reference(slope_resistance_at(c.cell, *f.Voc), c.figures[7], 0))
            << "dV/dI at Voc";
    }
}

// GoogleTest builds the test names from these strings, so each row needs a unique name made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cells, ExactHandChecked, testing::ValuesIn(kHandChecked),
                         [](const testing::TestParamInfo<HandCheckedCell>& info) {
                             return info.param.name;
                         });

// A cell that breaks one condition of the domain, with the exact sentence domain_violation must
// give for it.
struct OutsideCell {
    const char* name;
    DiodeCell cell;
    const char* message;
};

// The same values as the Default row above, so its Voc is about 0.654 V and its Isc about −4.99e-3
// A. It has to be defined before kOutside, whose rows are built from it through with().
const DiodeCell kGood{0.005, 5e-14, 10, 5000, 0.025861423220973782};
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Changes a single field of a copy of kGood, so the message that comes back can be due to that
// field alone.
DiodeCell with(double DiodeCell::*field, double value) {
    DiodeCell c = kGood;
    c.*field = value;
    return c;
}

// The message depends on how a value fails, not only on which field it is in: Rs = −1 is negative,
// while an infinite or NaN Rs is not finite. Rsh has a message for NaN only, since an infinite Rsh
// is allowed. Zero is rejected for Rsh and a, but Rs = 0 and I0 = 0 are valid cells, as RsZero and
// Linear show.
const OutsideCell kOutside[] = {
    {"NegativeRs", with(&DiodeCell::Rs, -1), "直列抵抗 Rs が負です。"},
    {"InfiniteRs", with(&DiodeCell::Rs, kInf), "直列抵抗 Rs が有限の数ではありません。"},
    {"NaNRs", with(&DiodeCell::Rs, kNaN), "直列抵抗 Rs が有限の数ではありません。"},
    {"ZeroRsh", with(&DiodeCell::Rsh, 0), "並列抵抗 Rsh が正ではありません。"},
    {"NegativeRsh", with(&DiodeCell::Rsh, -5000), "並列抵抗 Rsh が正ではありません。"},
    {"NaNRsh", with(&DiodeCell::Rsh, kNaN), "並列抵抗 Rsh が数ではありません。"},
    {"NegativeI0", with(&DiodeCell::I0, -1e-13), "飽和電流 I0 が負です。"},
    {"InfiniteI0", with(&DiodeCell::I0, kInf), "飽和電流 I0 が有限の数ではありません。"},
    {"ZeroA", with(&DiodeCell::a, 0), "熱電圧 n·k·T/q が正ではありません（n·T ≤ 0）。"},
    {"NegativeA", with(&DiodeCell::a, -0.0258), "熱電圧 n·k·T/q が正ではありません（n·T ≤ 0）。"},
    {"NaNA", with(&DiodeCell::a, kNaN), "熱電圧 n·k·T/q が有限の数ではありません。"},
    {"InfiniteIL", with(&DiodeCell::IL, -kInf), "光電流 IL が有限の数ではありません。"},
    {"NaNIL", with(&DiodeCell::IL, kNaN), "光電流 IL が有限の数ではありません。"},
};

void PrintTo(const OutsideCell& c, std::ostream* os) { *os << c.name; }

class ExactOutsideTheDomain : public testing::TestWithParam<OutsideCell> {};

// Two ways of giving no answer are fixed here: functions that return a plain double give NaN, and
// the figures come back as empty optionals.
TEST_P(ExactOutsideTheDomain, SaysWhichConditionFailsAndAnswersNothing) {
    const OutsideCell& c = GetParam();
    EXPECT_EQ(domain_violation(c.cell), c.message);
    EXPECT_TRUE(std::isnan(current_at(c.cell, 0.5)));
    EXPECT_TRUE(std::isnan(voltage_at(c.cell, -0.001)));
    EXPECT_TRUE(std::isnan(slope_resistance_at(c.cell, 0)));
    const Figures f = exact_figures(c.cell, 1);
    // An optional tests as whether it holds a value, so a figure present with the value 0.0 would
    // fail here too.
    for (const auto& figure : {f.Voc, f.Isc, f.Pmax, f.Vmax, f.Imax, f.FF, f.Eta, f.Roc, f.Rsc}) {
        EXPECT_FALSE(figure);
    }
    // A curve may come back empty or filled with NaN currents; a finite current is what fails.
    for (const CurvePoint& p : smooth_curve(c.cell, -0.2, 0.8)) EXPECT_TRUE(std::isnan(p.I));
}

INSTANTIATE_TEST_SUITE_P(Cells, ExactOutsideTheDomain, testing::ValuesIn(kOutside),
                         [](const testing::TestParamInfo<OutsideCell>& info) {
                             return info.param.name;
                         });

// The first argument is the area: 0.5 · 0.01 = 0.005 for IL and 0.5 · 1e-13 = 5e-14 for I0.
TEST(ExactCellFromInputs, ScalesTheCurrentsByTheAreaAndTakesTheThermalTerm) {
    const DiodeCell c = cell_from_inputs(0.5, 0.01, 10, 5000, 1e-13, 1.5, 300);
    // Exact equality holds because multiplying by 0.5 changes only the binary exponent, so no
    // rounding takes place.
    EXPECT_EQ(c.IL, 0.005);
    EXPECT_EQ(c.I0, 5e-14);
    EXPECT_EQ(c.Rs, 10);
    EXPECT_EQ(c.Rsh, 5000);
    // Compared within 4 units in the last place, since the order of the multiplications may change
    // the last bit. The value is about 0.0388 V.
    EXPECT_DOUBLE_EQ(c.a, 1.5 * kBoltzmann * 300 / kElementaryCharge);
}

TEST(ExactFigures, EfficiencyNeedsAnArea) {
    // NaN is listed because it fails every comparison: a test written as area <= 0 would let it
    // through and produce a NaN efficiency.
    for (double area : {0.0, -1.0, kNaN}) EXPECT_FALSE(exact_figures(kGood, area).Eta) << area;
}

// A cell with no shunt and a photocurrent no larger than −I0 never reaches zero current, and
// delivers ever more power in reverse bias: no Voc, no maximum.
TEST(ExactFigures, NoZeroCurrentWithoutAShunt) {
    // In reverse bias the diode term tends to −I0, so the current falls towards 1e-3 − 5e-14 A and
    // never goes below it.
    const DiodeCell c{-1e-3, 5e-14, 10, kInf, 0.025861423220973782};
    const Figures f = exact_figures(c, 1);
    EXPECT_FALSE(f.Voc);
    EXPECT_FALSE(f.Roc);
    EXPECT_FALSE(f.Pmax);
    EXPECT_FALSE(f.FF);
    // The current at zero volts exists for a valid cell, whether or not the curve crosses zero
    // anywhere.
    EXPECT_TRUE(f.Isc);
    // −2e-3 A lies below the whole curve. The answer is −infinity, not the NaN that stands for a
    // cell outside the domain.
    EXPECT_EQ(voltage_at(c, -2e-3), -kInf);
}

// A photocurrent and no diode and no shunt: the curve is flat, with no zero current and an
// infinite slope resistance.
TEST(ExactFigures, FlatCurveHasNoVocAndNoSlopeResistance) {
    const Figures f = exact_figures({0.005, 0, 10, kInf, 0.0258}, 1);
    // Comparing an optional with a number also fails when it is empty. The value is exact because
    // IL is the only term left.
    EXPECT_EQ(f.Isc, -0.005);
    EXPECT_FALSE(f.Voc);
    EXPECT_FALSE(f.Rsc);
    // The delivered power is 0.005·V and grows without limit, so there is no maximum to report.
    EXPECT_FALSE(f.Pmax);
}

// With a = 8.6e-304 V, Voc and Isc are about 1e-302 V and 1e-303 A, so Pmax, about 1e-605 W,
// is no double, and no FF is shown without it.
TEST(ExactFigures, AFigureBelowTheDoubleRangeIsAbsent) {
    const Figures f = exact_figures({0.005, 5e-14, 10, 5000, 8.6e-304}, 1);
    // Asserted rather than expected, because the next line dereferences it.
    ASSERT_TRUE(f.Voc);
    EXPECT_GT(*f.Voc, 0);
    ASSERT_TRUE(f.Isc);
    EXPECT_LT(*f.Isc, 0);
    EXPECT_FALSE(f.Pmax);
    EXPECT_FALSE(f.FF);
    EXPECT_FALSE(f.Eta);
}

// The implicit derivatives against central differences of I(V) itself, at voltages around the
// knee, for the parameters a fit varies.
TEST(ExactCurrentSensitivity, MatchesCentralDifferences) {
    // The second cell has a = 1.3 · 72 · 0.025693 ≈ 2.405 V, about 93 times that of kGood, so the
    // derivatives are tried at two very different scales.
    const DiodeCell cells[] = {kGood, {1, 5e-10, 0.1, 300, 1.3 * 72 * 0.025693}};
    for (const DiodeCell& cell : cells) {
        // Both cells have IL > 0 and a finite shunt, so a Voc exists and can be dereferenced. A
        // cell added here must have one too.
        const double Voc = *exact_figures(cell, 1).Voc;
        // Runs from reverse bias through short circuit and the knee to past Voc, where the diode
        // term takes over.
        for (double fraction : {-0.5, 0.0, 0.5, 0.8, 0.95, 1.0, 1.1}) {
            const double V = fraction * Voc;
            const CurrentSensitivity s = current_sensitivity_at(cell, V);
            // Exact equality: the current returned with the derivatives must be the very number
            // current_at gives, not a close one.
            EXPECT_EQ(s.I, current_at(cell, V));
            // A relative step of 1e-5 leaves a truncation error near 1e-10 relative, and the
            // rounding of I, about 1e-16·|I|, divided by the step.
            const auto check = [&](double derivative, double DiodeCell::*field) {
                // The step is relative because the fields range from 5e-14 to 5000 and no single
                // absolute step suits them all. A field that is zero or infinite would give a
                // useless step, which is why the infinite Rsh is checked separately after the
                // loop.
                const double h = 1e-5 * cell.*field;
                DiodeCell up = cell, down = cell;
                up.*field += h;
                down.*field -= h;
                // Divides by the difference actually stored, since adding and subtracting h rounds
                // and the distance is not exactly 2h.
                const double expected =
                    (current_at(up, V) - current_at(down, V)) / (up.*field - down.*field);
                // IL is included because near Voc the current is almost zero while the terms that
                // cancel in it are as large as IL. For kGood's dIL at 0 V, h is 5e-8 and this is
                // about 1e-15 · 0.01 / 5e-8 = 2e-10.
                const double noise = 1e-15 * (std::fabs(s.I) + std::fabs(cell.IL)) / h;
                EXPECT_NEAR(derivative, expected, 1e-6 * std::fabs(expected) + noise)
                    << "at " << V << " V";
            };
            check(s.dIL, &DiodeCell::IL);
            check(s.dI0, &DiodeCell::I0);
            check(s.dRs, &DiodeCell::Rs);
            check(s.dRsh, &DiodeCell::Rsh);
            check(s.da, &DiodeCell::a);
        }
    }
    // The shunt current varies as 1/Rsh, so its derivative varies as 1/Rsh² and vanishes for an
    // infinite Rsh. The result must be 0, not a NaN from infinite operands.
    EXPECT_EQ(current_sensitivity_at({0.005, 5e-14, 10, kInf, 0.0258}, 0.5).dRsh, 0);
    EXPECT_TRUE(std::isnan(current_sensitivity_at(with(&DiodeCell::Rs, -1), 0.5).dRs));
}

// The ivcurves sets: 32 curves of 100 points each, computed with 40-digit arithmetic, for
// modules of Ns cells in the generator convention (I_ours = −I_theirs).
struct IvcurvesCurve {
    DiodeCell cell;
    // The whole JSON entry of the curve. Its measured quantities are strings, to be read through
    // number().
    nlohmann::json data;
};

// Pairs the two files by position: row k of the CSV gives the parameters and entry k of the JSON
// the expected values.
std::vector<IvcurvesCurve> read_ivcurves(const std::string& name) {
    // The macro has to be a string literal, because it is joined to "/" at compile time.
    const std::string dir = HELVARIN_IVCURVES_DIR "/";
    std::ifstream csv(dir + name + ".csv");
    nlohmann::json json = nlohmann::json::parse(std::ifstream(dir + name + ".json"));
    std::string line;
    // Discards the header row, so that the next getline yields the first curve.
    std::getline(csv, line);
    // vth = k·T/q at 298.15 K with the CODATA constants
    const long double vth = 1.380649e-23L * 298.15L / 1.602176634e-19L;
    std::vector<IvcurvesCurve> curves;
    for (const nlohmann::json& data : json.at("IV Curves")) {
        std::getline(csv, line);
        // Stream extraction splits at whitespace, so the commas become blanks. This works while
        // each field is a number; an empty field would shift all those after it.
        for (char& ch : line) {
            if (ch == ',') ch = ' ';
        }
        std::istringstream fields(line);
        int index;
        double IL, I0, Rs, Rsh, n, Ns;
        fields >> index >> IL >> I0 >> Rs >> Rsh >> n >> Ns;
        // Catches files that are out of step, where a cell would be compared with the values of
        // another curve.
        EXPECT_EQ(index, data.at("Index").get<int>());
        // The diode voltages of Ns cells in series add up, so a is n·Ns·vth with vth about
        // 0.025693 V. The product with vth is formed in long double and rounded to double once.
        curves.push_back({{IL, I0, Rs, Rsh, static_cast<double>(n * Ns * vth)}, data});
    }
    return curves;
}

// The sets store their numbers as text, which keeps the digits a double would lose. A bare JSON
// number would make get<std::string>() throw.
double number(const nlohmann::json& text) { return std::stod(text.get<std::string>()); }

class ExactIvcurves : public testing::TestWithParam<const char*> {};

TEST_P(ExactIvcurves, EveryPointAndFigureMatches) {
    const std::vector<IvcurvesCurve> curves = read_ivcurves(GetParam());
    // Without this count a truncated or empty set would pass, as the loop would have little or
    // nothing to check.
    ASSERT_EQ(curves.size(), 32u);
    for (const IvcurvesCurve& c : curves) {
        SCOPED_TRACE("curve " + std::to_string(c.data.at("Index").get<int>()));
        const double Isc = number(c.data.at("i_sc"));
        const nlohmann::json& V = c.data.at("Voltages");
        const nlohmann::json& I = c.data.at("Currents");
        ASSERT_EQ(V.size(), I.size());
        for (std::size_t k = 0; k < V.size(); ++k) {
            // The two conventions differ in sign, so the currents are added and must cancel. The
            // allowance is relative to Isc, since the current itself passes through zero near Voc.
            EXPECT_LE(std::fabs(current_at(c.cell, number(V[k])) + number(I[k])), kTolerance * Isc)
                << "at " << V[k];
        }
        // The area of 1 only feeds Eta, which is not compared here.
        const Figures f = exact_figures(c.cell, 1);
        // A failed ASSERT returns from this lambda alone, so the figures after a missing one are
        // still checked.
        const auto expect_near = [](const std::optional<double>& actual, double expected,
                                    const char* figure) {
            ASSERT_TRUE(actual) << figure;
            EXPECT_LE(std::fabs(*actual - expected), kTolerance * std::fabs(expected)) << figure;
        };
        expect_near(f.Voc, number(c.data.at("v_oc")), "Voc");
        // Isc and Imax change sign between the conventions; the voltages and the delivered power
        // do not.
        expect_near(f.Isc, -Isc, "Isc");
        expect_near(f.Vmax, number(c.data.at("v_mp")), "Vmax");
        expect_near(f.Imax, -number(c.data.at("i_mp")), "Imax");
        expect_near(f.Pmax, number(c.data.at("p_mp")), "Pmax");
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, ExactIvcurves, testing::Values("case1", "case2"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

struct SmoothCase {
    const char* name;
    DiodeCell cell;
    // The tolerance is a fraction of the current span between the two ends, not a current in
    // amperes.
    double from, to, tolerance;
    int max_points;
};

void PrintTo(const SmoothCase& c, std::ostream* os) { *os << c.name; }

class ExactSmoothCurve : public testing::TestWithParam<SmoothCase> {};

// Every chord stays within the tolerance of the exact curve, checked at points in between.
TEST_P(ExactSmoothCurve, ChordsStayCloseToTheCurve) {
    const SmoothCase& c = GetParam();
    const std::vector<CurvePoint> points =
        smooth_curve(c.cell, c.from, c.to, c.tolerance, c.max_points);
    ASSERT_GE(points.size(), 2u);
    EXPECT_LE(points.size(), static_cast<std::size_t>(c.max_points));
    // The ends must be the requested voltages to the last bit, not values reached by adding up
    // steps.
    EXPECT_EQ(points.front().V, c.from);
    EXPECT_EQ(points.back().V, c.to);
    // Current rises with voltage, so the ends give the full range. For Linear it is 31/5010 ≈
    // 6.19e-3 A, and its tolerance of 1e-3 allows about 6.2e-6 A.
    const double span = std::fabs(points.back().I - points.front().I);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const CurvePoint& l = points[i];
        const CurvePoint& r = points[i + 1];
        // Strictly increasing voltages rule out duplicate points and chords of zero length.
        ASSERT_LT(l.V, r.V);
        EXPECT_EQ(l.I, current_at(c.cell, l.V));
        // Several places along the chord are tried, because the largest deviation need not lie at
        // the middle where the curvature changes.
        for (double t : {0.1, 0.3, 0.5, 0.7, 0.9}) {
            const double V = l.V + (r.V - l.V) * t;
            const double chord = l.I + (r.I - l.I) * t;
            // The extra millionth absorbs rounding in the chord and in the span.
            EXPECT_LE(std::fabs(current_at(c.cell, V) - chord), c.tolerance * span * 1.000001)
                << "between " << l.V << " and " << r.V;
        }
    }
}

// Linear has no diode term, so its curve is one straight line that a chord fits exactly, and the
// ends, order and cap are what it really tests.
INSTANTIATE_TEST_SUITE_P(
    Cells, ExactSmoothCurve,
    testing::Values(SmoothCase{"Default", kGood, -0.2, 0.8, 1e-3, 2000},
                    SmoothCase{"DefaultFine", kGood, -0.2, 0.7, 1e-5, 2000},
                    SmoothCase{
                        "Module", {1, 5e-10, 0.1, 300, 1.3 * 72 * 0.025693}, 0, 50, 1e-4, 2000},
                    SmoothCase{"Linear", {0.005, 0, 10, 5000, 0.0258}, -1, 30, 1e-3, 2000}),
    [](const testing::TestParamInfo<SmoothCase>& info) { return info.param.name; });

// With too few points for the tolerance, they go where the curve bends: the knee of the
// default cell, not its straight reverse-bias part.
TEST(ExactSmoothCurve, SpendsACapOfPointsWhereTheCurveBends) {
    // A tolerance of 1e-7 needs more than 100 points, so the cap decides, and it must be used in
    // full.
    const std::vector<CurvePoint> points = smooth_curve(kGood, -0.2, 0.7, 1e-7, 100);
    EXPECT_EQ(points.size(), 100u);
    std::size_t knee = 0, reverse = 0;
    for (const CurvePoint& p : points) {
        // Each comparison adds 0 or 1. Points between 0.2 V and 0.5 V count for neither side.
        knee += p.V >= 0.5 && p.V <= 0.7;
        reverse += p.V <= 0.2;
    }
    // Equal spacing of 0.9/99 V would put about 23 points in the knee and 45 in the reverse part,
    // so this passes only if points are moved to the bend.
    EXPECT_GT(knee, 4 * reverse);
}

// Equal ends leave a single voltage to sample, and a cap of 1 or 0 takes precedence over returning
// both ends.
TEST(ExactSmoothCurve, DegenerateRequestsGiveAtMostOnePoint) {
    EXPECT_EQ(smooth_curve(kGood, 0.3, 0.3).size(), 1u);
    EXPECT_EQ(smooth_curve(kGood, -0.2, 0.8, 1e-3, 1).size(), 1u);
    EXPECT_TRUE(smooth_curve(kGood, -0.2, 0.8, 1e-3, 0).empty());
}

TEST(ExactCurve, SpacesItsPointsEquallyAndEndsAtTheLastVoltage) {
    const std::vector<CurvePoint> points = curve(kGood, -0.2, 0.8, 1000);
    ASSERT_EQ(points.size(), 1000u);
    EXPECT_EQ(points.front().V, -0.2);
    EXPECT_EQ(points.back().V, 0.8);
    // 1000 points make 999 intervals, so point k is from + (to − from)·k/999, here about 0.1333 V.
    // Exact equality needs each voltage computed from its index; a step added repeatedly would
    // gather rounding errors.
    EXPECT_EQ(points[333].V, -0.2 + 1.0 * 333 / 999);
    EXPECT_EQ(points[333].I, current_at(kGood, points[333].V));
    EXPECT_TRUE(curve(kGood, 0, 1, 0).empty());
}

}  // namespace
}  // namespace helvarin::exact
