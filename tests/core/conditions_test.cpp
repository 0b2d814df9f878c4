/*
 * Checks the translation of a solar cell's seven inputs to another light and temperature, and the
 * wording of the refusals. Reference rows pass through translate and then through the exact
 * solution, so the inputs and the figures that follow from them are both compared. Further tests
 * use pvlib's published module and the known trends of silicon cells. The refusal rows go to
 * translated_problem, which sees the cell, and to conditions_problem, which does not, and tell
 * which of the two must object. The last tests pin the names and the order of the material
 * presets.
 */
#include "conditions/conditions.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "common/std_compat.h"
#include "exact/exact_solution.h"
#include "quantities/physical_constants.h"

using helvarin::quantities::index;
using helvarin::quantities::Input;
using helvarin::quantities::InputValues;
using helvarin::quantities::kBoltzmann;
using helvarin::quantities::kElementaryCharge;
using helvarin::quantities::kFigureQuantities;
using helvarin::quantities::kInputQuantities;
using helvarin::quantities::kInputs;
using helvarin::quantities::kResultBoxes;
using helvarin::quantities::ResultBox;

namespace helvarin::conditions {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The area goes in twice, once to build the cell and once for the figures. No light goes in, so
// Eta counts against 0.1 W/cm² whatever light the cell was translated to. Row0 shows it: 0.29378 W
// / 52.110 cm² / 0.1 = 0.05638, although its light is 755 W/m².
exact::Figures figures_of(const InputValues& v) {
    const exact::DiodeCell cell = exact::cell_from_inputs(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
    return exact::exact_figures(cell, v[0]);
}

// The tolerance is relative to the reference, since the compared values run from about 1e-26 to
// above 1e6 and no absolute limit would suit them all. A reference of 0 would therefore demand an
// exact match.
testing::AssertionResult within(double actual, const char* reference, double tolerance) {
    const double expected = std::stod(reference);
    const double allowed = tolerance * std::fabs(expected);
    // Written as "within the limit" so that a NaN fails: every ordered comparison with NaN is
    // false, and the function falls through to the failure.
    if (std::fabs(actual - expected) <= allowed) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " differs from " << reference << " by "
                                       << std::fabs(actual - expected) << " > " << allowed;
}

// One reference row: a cell, the conditions and material to translate it with, and the expected
// results. The rows are filled by position, so the order of the fields is the order of the numbers
// in the table.
struct TranslatedCell {
    const char* name;
    InputValues cell;
    // Light in W/m² and the target cell temperature in K. The temperature the cell starts from is
    // the last value of its inputs.
    double light, temperature;
    // Band gap in eV, its relative slope per K counted from 298.15 K, and the relative
    // photocurrent coefficient per K counted from the cell's own T.
    MaterialValues material;
    // S, Rs and n come back unchanged and T becomes the target temperature. In Row0 Rsh is
    // 333488.75 × 1000 / 755.1448 = 441622.3, and Jph is 0.00712666 × 0.7551448 × (1 + 0.00054 ×
    // (314.588 - 340.495)) = 0.0053064. Text keeps more digits than a double can hold; within
    // rounds them to the nearest one.
    std::array<const char*, kInputs> inputs;        // translated
    // In the order of ResultBox: Voc, Isc, Pmax, Vmax, Imax, FF, Eta, Roc, Rsc, in volts, amperes,
    // watts and ohms, with FF and Eta as fractions. In very faint light the shunt makes the curve
    // almost a straight line, so Vmax and Imax are half of Voc and Isc and FF comes close to 0.25,
    // as in Row1 and Row9.
    std::array<const char*, kResultBoxes> figures;  // of the translated cell
};

// Lets GoogleTest show a failing row by its name; without it the whole structure would be dumped
// as bytes.
void PrintTo(const TranslatedCell& c, std::ostream* os) { *os << c.name; }

// Random cells, conditions and materials (every preset and a few custom ones) from
// tests/core/translation_reference.py, which translates them in 60-digit arithmetic and finds the
// figures on the curve written in the diode voltage, without the exact solution's forms.
const TranslatedCell kTranslated[] = {
    {"Row0",
     {52.109754668523934, 0.007126663020731512, 0.2813789817153325, 333488.7509019672,
      2.1799524836251238e-14, 1.6357258696059893, 340.4945694666479},
     755.1447970136047,
     314.5881338498444,
     {1.121, -0.0002677, 0.00054},
     {"5.210975466852393367389595368877053260803e+1",
      "5.306375865915704811544528090801675386351e-3",
      "2.813789817153324879228648569551296532154e-1",
      "4.416222586990281327589423523464351866772e+5",
      "5.760252400263691899338278987531852022532e-16", "1.635725869605989313271265928051434457302",
      "3.145881338498443824391870293766260147095e+2"},
     {"1.324190665137859544300722373133487461915", "-2.765137683713536908095545083116507377775e-1",
      "2.937826541873417001048749625675016732741e-1", "1.108065329080746482879096309526949753542",
      "-2.65131167339261899097467774835706357329e-1",
      "8.023407817270130827467749910801364233287e-1",
      "5.637766979639925794683131512351352691798e-2",
      "4.418037942045795525409658393993258009864e-1",
      "4.416217776109702975550811109740887166653e+5"}},
    {"Row1",
     {0.32220647329848023, 0.0012915531040393273, 2.9666824160814427, 32.827589916044005,
      7.451648138677283e-14, 1.9500391079535002, 294.94007558523253},
     4.8815021923764,
     263.3807966491186,
     {1.424, -0.000304, 0.0006},
     {"3.222064732984802337689700379996793344617e-1",
      "6.185335871767704652515405887999858988199e-6", "2.966682416081442674737900233594700694084",
      "6.724895047125434492944597806805940591989e+3",
      "3.516248957051327049258593708407218570934e-17", "1.950039107953500217007558603654615581036",
      "2.633807966491186220991949085146188735962e+2"},
     {"1.340241493966445542021205893941205612696e-2",
      "-1.992076454372185100429856469845765685168e-6",
      "6.674658808258905236766221455297612593915e-9",
      "6.701207469832761518716127034216582858668e-3",
      "-9.960382271861642805071243077586844889474e-7",
      "2.500000000000379185431277532537602145739e-1",
      "2.071547085919576374270787318100899294738e-7",
      "6.727861729525852360658877822096018586752e+3",
      "6.727861729529941914395951560192498092497e+3"}},
    {"Row2",
     {53.19949805567959, 0.0008054448115671156, 0.008378631098169526, 13753.688547086365,
      1.7793674116247205e-09, 1.4921135858068837, 258.14659834380694},
     77.90992971232535,
     207.01943069967052,
     {1.475, -0.000203, 0.0004},
     {"5.319949805567959089103169390000402927399e+1",
      "6.146881280659789873376608688305043472869e-5",
      "8.378631098169525559526960023504216223955e-3",
      "1.765331915696816739127898445858863377318e+5",
      "2.649980967144029518817998108806789967349e-17", "1.492113585806883691020630067214369773865",
      "2.070194306996705222445598337799310684204e+2"},
     {"7.581382322791187921037998961420490722399e-1",
      "-3.270109832183346978868722620364324401481e-3",
      "2.10852464954063249277116866589178048869e-3", "6.711208510464390728062751582042090145565e-1",
      "-3.141795767860489869305294779343415908005e-3",
      "8.50487519134200770972221495853923999816e-1", "3.963429593515734133144503490295297017169e-4",
      "8.161660768865441756027222200922933965637", "1.765331982967095022683045327101975784674e+5"}},
    {"Row3",
     {0.1921210352996336, 0.00032652118175370234, 0.1319690232462106, 261.4340225924771,
      1.6302277834728918e-10, 1.1633494468328136, 261.769688804215},
     1.1940914819122048,
     341.15674232536503,
     {1.15, -9.6e-05, 0.0001},
     {"1.921210352996335912756364905362715944648e-1",
      "3.929914325424218251905406007098367929818e-7",
      "1.319690232462105983213263016295968554914e-1",
      "2.189396931077839775920734531500835173077e+5",
      "7.161482325751959680427239396272694121017e-5", "1.163349446832813605112733057467266917229",
      "3.41156742325365030410466715693473815918e+2"},
     {"1.851433989670340353026067043596020261639e-4",
      "-7.549786865381904767045750052665083574003e-8",
      "3.49915865967666044993133078752714326911e-12",
      "9.263358277393001632012819271897340802843e-5",
      "-3.777419111831473926220798849345469603268e-8",
      "2.50334502652979978953927218693986041424e-1",
      "1.821330316182891173036116984034206293937e-10",
      "2.445751081108814190277459619278852987881e+3",
      "2.458871542278810567143257042330561029084e+3"}},
    {"Row4",
     {37.786609420127434, 0.00039182952406145775, 0.0011723631633249216, 11.611823755327064,
      6.363939197393941e-11, 1.3007460778906799, 263.68723041920373},
     136.3586658269267,
     319.9467103500564,
     {1.6, 0.00022, 0.0002},
     {"3.778660942012743362283799797296524047852e+1",
      "5.403053263417288029838295697940115128785e-5",
      "1.172363163324921563404612534498028253438e-3",
      "8.515647821067255119667972047413885572868e+1",
      "1.197850187625415529220388822294825511441e-5", "1.300746077890679863742207089671865105629",
      "3.199467103500563780471566133201122283936e+2"},
     {"5.130883978944614568689678836394673940959e-2",
      "-2.041572328586780188574131953688767110531e-3",
      "3.300107771084372626370924905309279276646e-5",
      "2.876859942005644186358593794664059976049e-2",
      "-1.147121457982294106094557666898522230299e-3",
      "3.150439599908622632010023845395787219119e-1",
      "8.733537678367447350891372163679618702942e-6",
      "1.551149602590871878053884766784770702302e+1",
      "4.105134201827417021383270230220882048892e+1"}},
    {"Row5",
     {2.198698369232297, 0.0002589022821722399, 0.07482004786214771, 6004.081190210691,
      7.872436510293633e-13, 1.1646715879870595, 342.8834220072079},
     705.4444810414087,
     337.96057570753715,
     {2.492004674371662, -0.00010356621359095279, 3.433233255200306e-05},
     {"2.198698369232297000763765026931650936604", "1.826103173898587512253436321405422532507e-4",
      "7.482004786214771496766218206175835803151e-2", "8.51106125509295539852309522028468576208e+3",
      "2.12548087601257176787407850655914038941e-13", "1.164671587987059497848463252012152224779",
      "3.37960575707537145717651583254337310791e+2"},
     {"6.903589605239616465413375109466059110626e-1",
      "-4.015014774827992014278803405909932033966e-4",
      "1.86262797707068011466378252905056634988e-4", "5.852279831006036718027071320463581306582e-1",
      "-3.182739087769295673006450920284460045715e-4",
      "6.719918531335455605294696685611122260338e-1", "8.47150297255662193750942923826845586551e-4",
      "1.046788712383778272706024598611156722665e+2",
      "8.511135076581101706315650894571986844925e+3"}},
    {"Row6",
     {0.2233805733054089, 0.0043727172040235445, 0.021761918382588754, 1521.1971647142552,
      8.584473047040189e-08, 1.839482546456112, 261.4831445991548},
     827.7612601275694,
     200.39996029439558,
     {1.424, -0.000304, 0.0006},
     {"2.233805733054088915601198550575645640492e-1",
      "3.486909136290913544881272674875717606067e-3",
      "2.176191838258875396738822871611773734912e-2",
      "1.837724520328262144093358695471187448854e+3",
      "2.927280404475132971256457226007665501855e-17", "1.8394825464561119776618625110131688416",
      "2.003999602943955835598899284377694129944e+2"},
     {"9.923985181551380727061001270387675541426e-1",
      "-7.788985383880979133540137798513851637149e-4",
      "2.787044215327117722301200979140147810308e-4", "7.1487756910247634779607450344414729147e-1",
      "-3.898631508086387032728125693486995368548e-4",
      "3.605594334707747455637488398356688020678e-1",
      "1.247666336461870296010140234909732974699e-2",
      "1.240643982607785257268410574491097312755e+2",
      "1.837746282245949424040197206696422598765e+3"}},
    {"Row7",
     {9.0032369397154, 0.0007102024379748788, 0.19232347225145402, 579002.6448822091,
      5.931121733885382e-12, 1.7629183137824653, 255.43594720648466},
     159.30814133380906,
     223.50917002272456,
     {1.475, -0.000203, 0.0004},
     {"9.003236939715399955730390502139925956726", "1.11696138977802150186110922630845455867e-4",
      "1.923234722514540195881238560104975476861e-1",
      "3.634482456668588934565503577346169887866e+6",
      "1.556580377428550379361826978421171665128e-16", "1.762918313782465329353499328135512769222",
      "2.235091700227245610221871174871921539307e+2"},
     {"9.272645539924641008597862349600352099218e-1",
      "-1.005626751254448626598350037033233693755e-3",
      "7.892749576048398639942703414999321835128e-4",
      "8.176465043764888563984336923686341913248e-1",
      "-9.653009624332898860745983563406080251375e-4",
      "8.464237625115460751848193189847537611556e-1",
      "8.766568767319251764432478566704313697465e-4",
      "3.397764214447639354473384872976822965985e+1",
      "3.634482100879885074577251010524981317503e+6"}},
    {"Row8",
     {2.320977786911081, 0.0007952849356428376, 0.00021328501731666719, 54474.54746936778,
      6.908171892556266e-16, 1.2573114979468025, 258.5918187768715},
     153.29220213838255,
     260.20179042763124,
     {1.15, -9.6e-05, 0.0001},
     {"2.320977786911080809062468688352964818478", "1.219306064342011088835261785914732615899e-4",
      "2.132850173166671856658099803993877685571e-4",
      "3.553641131738168291813544985483381407141e+5",
      "9.773345829550580495108120819938375316434e-16", "1.257311497946802525405018968740478157997",
      "2.602017904276312378897273447364568710327e+2"},
     {"7.203556705419237562722033858348375275103e-1",
      "-2.829982289085261403579445762480409801373e-4",
      "1.699929374309855926823686304083091878441e-4",
      "6.313058525398707199294532260725812335672e-1",
      "-2.692719174819459280643673810119098405636e-4",
      "8.338735176599294963640849194391170416425e-1",
      "7.324194931534612207737466078656296085784e-4",
      "1.003461921651153546276722178163631052871e+2",
      "3.553641032298091115901278179587911548031e+5"}},
    {"Row9",
     {0.13581982089953665, 0.00011838320437350371, 0.000973558126353375, 3413.508924144699,
      1.2864134174739794e-16, 1.0237850988324322, 316.6572174018176},
     54.96482935658812,
     227.02615692006438,
     {1.6, 0.00022, 0.0002},
     {"1.358198208995366473850197053252486512065e-1",
      "6.390268331230346093433843557427505150906e-6",
      "9.735581263533750473460059993158211000264e-4",
      "6.210351172018245647247186967439862839245e+4",
      "1.927715735741386249645736412526864609892e-26", "1.023785098832432183257878932636231184006",
      "2.270261569200643805288564180955290794373e+2"},
     {"5.390119663547273421107647453625304817784e-2",
      "-8.679250866417647806661581657887537675073e-7",
      "1.169555018998436828208710184480978428667e-8",
      "2.695059831773636710600430657282583208351e-2",
      "-4.339625433208823903361223161662068728246e-7",
      "2.500000000000000000060765328203800297373e-1",
      "8.611077611886519528888408910446839194819e-7",
      "6.210351269374058281842089643253237181382e+4",
      "6.210351269374058282534292621553720804896e+4"}},
    {"Row10",
     {0.8635352766974916, 0.00021892475054277247, 0.001728556024341057, 871.3587908218159,
      9.162574889728289e-15, 1.1975351710555528, 272.6394348570784},
     9.878278548920614,
     311.0044157352405,
     {1.121, -0.0002677, 0.00054},
     {"8.635352766974916383091454008535947650671e-1",
      "2.207402438347487529145858392001676085033e-6",
      "1.728556024341056963911089638941120938398e-3",
      "8.820957887617251837446298690151256183707e+4",
      "7.812325930919594069398397335540129604598e-12", "1.197535171055552849495029477111529558897",
      "3.11004415735240513640746939927339553833e+2"},
     {"1.680314737687103359549041551602278381311e-1",
      "-1.906169838027094753359178614782771923194e-6",
      "8.011980325329305149401021921745596487857e-8",
      "8.405675960883535223783292767279011472111e-2",
      "-9.531631200885778564787285385155772997736e-7",
      "2.501425912088779648076969857550055802991e-1",
      "9.278115835603567091338911733585013651284e-7",
      "8.790412748993057996196900188506200616387e+4",
      "8.820794567936765208439764868742886050718e+4"}},
    {"Row11",
     {45.5549076636062, 0.005617163253289495, 0.01043119674626492, 10.380236647708061,
      4.978072197596022e-15, 1.6342062079257507, 290.5068210827405},
     624.2853660515849,
     381.76577214689496,
     {1.0929647267911724, -0.0003626101140120028, -0.00010533764636872238},
     {"4.555490766360620114028279203921556472778e+1",
      "3.473002776510271035491808953000398396775e-3", "1.04311967462649198695734398256718122866e-2",
      "1.662739063284456217493371415351897721814e+1",
      "1.184932591819688727995106714887877537351e-9", "1.634206207925750664600172967766411602497",
      "3.817657721468949603149667382240295410156e+2"},
     {"7.818863375293080021863146718935003886338e-1",
      "-1.581131268175066579414929139497244811961e-1",
      "7.151080931950764336562526699534413202042e-2",
      "6.282270100157539771595549858521988378311e-1",
      "-1.138295682602286949540288294305837860777e-1",
      "5.784424293890888162207831833985669431108e-1",
      "1.569771798190639346737870535679091598702e-2",
      "4.804573589884550035942165415166559884429e-1",
      "1.663753570649867215153764300289736572694e+1"}},
    {"Row12",
     {10.699717735240188, 0.00018468406028097025, 0.0017498888329582378, 246937.38749632324,
      2.2862143495927286e-13, 1.9699320665190276, 289.5902499407584},
     577.8858659982258,
     292.5039094838401,
     {1.475, -0.000203, 0.0004},
     {"1.069971773524018843204430595505982637405e+1",
      "1.068506937619878469225911900324952973642e-4",
      "1.749888832958237765147213593763808603399e-3",
      "4.273116925429032514606428152198320417664e+5",
      "4.397794178392960574682789569144052459735e-13", "1.969932066519027635820293653523549437523",
      "2.92503909483840118355146842077374458313e+2"},
     {"9.589958844341275169037465653156541061499e-1",
      "-1.143272258385843156252269420527127106283e-3",
      "8.790304928332296870314981604206780559306e-4",
      "8.169069740474043987528840244735382931716e-1", "-1.0760472376408189590280489178958987747e-3",
      "8.017473476088992804559175506858650678696e-1",
      "8.215454973527833111059875143511110676686e-4",
      "4.353023393636173117687625653218433597853e+1",
      "4.272943968224879184716027567130090156405e+5"}},
    {"Row13",
     {0.19866422421733596, 0.0036278861530739154, 0.0008930410562742499, 388606.3472894259,
      2.0330043146916793e-10, 1.5292670508473225, 342.2583108776372},
     63.87623565584065,
     393.34000250818724,
     {1.15, -9.6e-05, 0.0001},
     {"1.986642242173359551582478843556600622833e-1",
      "2.329194560584343682058352153591399294309e-4",
      "8.930410562742499254798578256497876282083e-4",
      "6.083739019675510551686175602454970130521e+6", "5.63168858299701006488193123286847341417e-8",
      "1.529267050847322506612613324250560253859", "3.933400025081872399823623709380626678467e+2"},
     {"4.317450942198749012759333594309208986626e-1",
      "-4.627276302726423300269146571964925804196e-5",
      "1.311359820766822391890334347744839691546e-5",
      "3.283904983326070409100679204011184475994e-1",
      "-3.993294042992147345161353209345374116499e-5",
      "6.564006897691107260273187708106593063346e-1",
      "6.600885619608151545506521705894885009816e-4", "1.12186049294666454802580514304035416651e+3",
      "2.630643468277593122908687666080387055313e+6"}},
    {"Row14",
     {13.947322349387356, 0.00030422385189329555, 0.0021040408453765562, 169782.95691342646,
      7.924601300598454e-16, 1.9815454183857326, 254.12370131262682},
     297.8834681621397,
     323.65379623927225,
     {1.6, 0.00022, 0.0002},
     {"1.394732234938735615514815435744822025299e+1",
      "9.188346481945366569107203463871464453629e-5",
      "2.104040845376556247842136926351486181375e-3",
      "5.699643486795064703383154616738917774172e+5",
      "3.814137763366562208577977417038982287729e-9", "1.981545418385732615362826436467003077269",
      "3.236537962392722533877531532198190689087e+2"},
     {"5.57772515531116806961846187258433359082e-1",
      "-1.281528295090148767709978409193149622795e-3",
      "4.967369265681384401966994278476081276014e-4",
      "4.368752818902456203128398493072075736673e-1",
      "-1.137022274226381190856433022378679838768e-3",
      "6.949301207987076461042259749121679069868e-1",
      "3.561521804147287700085774463600269546415e-4",
      "4.317076040845139242354647695606190903004e+1",
      "3.680860804837270912935546892129500993767e+5"}},
    {"Row15",
     {1.6529854402653406, 0.004201224286446116, 0.04170384715282637, 628.8729055741624,
      3.520661877441088e-14, 1.0498807565127497, 315.5042269361743},
     805.0840364766095,
     275.1903472831705,
     {1.121, -0.0002677, 0.00054},
     {"1.652985440265340555399120603397022932768", "3.308706803246579102771366073392595408777e-3",
      "4.170384715282637183575431549797940533608e-2", "7.811270340502314643190308144087171934e+2",
      "3.443169351790250500803916923553558902569e-17", "1.049880756512749702125120165874250233173",
      "2.75190347283170524406159529462456703186e+2"},
     {"7.967424009878856111225941880850875696488e-1",
      "-5.468952188193226416218222832762029766375e-3",
      "3.140386171634612864701978584941858545395e-3",
      "7.074733481382482768160989811544166180851e-1",
      "-4.43887558435762581428506675957265569089e-3",
      "7.207107495027832647057153455532515752151e-1",
      "1.899826879981781173587006506098153488648e-2", "5.599671467333584037728733153984248043718",
      "7.811687378959771307824089230094421536317e+2"}},
};

class TranslationAgainstReference : public testing::TestWithParam<TranslatedCell> {};

// Compares in two stages. If an input is off, the figures below it usually are too, so the first
// failure names the cause; if just the figures are off, the exact solution is the place to look.
TEST_P(TranslationAgainstReference, InputsAndExactFiguresAgree) {
    const TranslatedCell& c = GetParam();
    const InputValues translated = translate(c.cell, {c.light, c.temperature}, c.material);
    for (int k = 0; k < kInputs; ++k) {
        // 1e-13 is some 450 times the double epsilon, which leaves room for the rounding of the
        // power and the exponential in Jo but for no difference in a constant or a formula that
        // matters.
        EXPECT_TRUE(within(translated[k], c.inputs[k], 1e-13)) << kInputQuantities[k].name;
    }
    const exact::Figures f = figures_of(translated);
    for (int box = 0; box < kResultBoxes; ++box) {
        // The loop index is cast to ResultBox, so the enumerators must count from 0 in the order
        // in which the rows list their figures.
        const std::optional<double>& figure = exact::figure(f, static_cast<ResultBox>(box));
        // A figure may be absent, and the next line dereferences it, so the test has to stop here
        // instead of going on.
        ASSERT_TRUE(figure) << kFigureQuantities[box].ascii_name;
        // Looser than for the inputs, because the rounding of the translation and that of the
        // exact solution add up here.
        EXPECT_TRUE(within(*figure, c.figures[box], 1e-9)) << kFigureQuantities[box].ascii_name;
    }
}

INSTANTIATE_TEST_SUITE_P(Random, TranslationAgainstReference, testing::ValuesIn(kTranslated),
                         [](const auto& info) { return std::string(info.param.name); });

// Stricter than ==, which takes 0.0 and -0.0 for equal, and unlike == it accepts a NaN with the
// same bits. It holds for infinite and denormal values as well.
bool same_bits(const InputValues& a, const InputValues& b) {
    for (int k = 0; k < kInputs; ++k) {
        if (std::bit_cast<std::uint64_t>(a[k]) != std::bit_cast<std::uint64_t>(b[k])) return false;
    }
    return true;
}

// At 1000 W/m² and the cell's own temperature nothing may move, not even the last bit, whatever
// the material: the windows and files rely on it to keep every reference run as it was.
TEST(Translation, ReferenceConditionsGiveTheInputsBack) {
    // Extremes on purpose: an infinite shunt, a Jo of 0, denormal Rs and Jo, a negative
    // photocurrent and a T of 1e-3 K. The refusal rules would object to some of these elsewhere,
    // but translate itself has to hand them back untouched.
    const InputValues cells[] = {
        {0.5, 0.01, 10, 5000, 1e-13, 1, 300},
        {1, 0.035, 0.5, 1000, 1e-12, 1.2, 298.15},
        {0.1, 0.1, 0, kInf, 0, 3, 400},
        {243.36, 1e-300, 4.9e-324, 1e300, 5e-324, 0.7, 1e-3},
        {0.3, -0.000484, 5, 6404, 1.3e-12, 1.3, 320},
    };
    for (const InputValues& cell : cells) {
        for (const Material& m : kMaterials) {
            EXPECT_TRUE(same_bits(translate(cell, reference_conditions(cell), m.values), cell))
                << m.name << " T " << cell[6];
        }
        // Coefficients of unusual size must not matter either: at the reference the light ratio is
        // 1 and the temperature difference 0, so whatever they multiply drops out.
        const MaterialValues custom{2.5, 0.001, -0.003};
        EXPECT_TRUE(same_bits(translate(cell, reference_conditions(cell), custom), cell));
    }
}

// pvlib's test of calcparams_desoto: the CEC "Example Module" (18 cells) at 800 W/m² and 25 or
// 50 °C. The module is a cell of 1 cm² whose n holds the 18 cells; pvlib's α of 0.003 A/K is
// 0.003/7.545 relative. Published: IL 6.036 and 6.096 A, I0 1.94e-9 A at 25 °C, Rsh 19.65 Ω,
// a = n·Ns·kT/q 0.473 and 0.5127 V. pvlib's I0 of 7.419e-8 A at 50 °C is not what its own
// formula gives (9.455e-8; its check compares three decimals absolute, which any I0 passes), so
// I0 is compared with that formula evaluated beside ours with CODATA's k, which moves I0 by
// 1.3e-3 against the program's k/q.
TEST(Translation, MatchesPvlibsDeSotoTest) {
    const double k_over_q = kBoltzmann / kElementaryCharge;
    // n is worked back from the published a at 25 °C: 0.473 / (k/q × 298.15) is about 18.4, that
    // is the 18 cells in series times an ideality factor near 1.02.
    const double n = 0.473 / (k_over_q * 298.15);
    const InputValues module = {1, 7.545, 0.094, 15.72, 1.94e-9, n, 298.15};
    const MaterialValues silicon{1.121, -0.0002677, 0.003 / 7.545};
    struct Published {
        double celsius, IL, Rsh, a;
    };
    for (const Published p : {Published{25, 6.036, 19.65, 0.473}, {50, 6.096, 19.65, 0.5127}}) {
        // Long double keeps the rounding of the comparison value far below the tolerances on
        // platforms where the type is wider than double. At 25 °C TC equals Tref, so the power and
        // the exponential become 1 and I0 stays 1.94e-9.
        const long double TC = p.celsius + 273.15L, Tref = 298.15L;
        const long double k_codata = 8.617333262e-5L;  // eV/K
        // The gap narrows as the cell warms: at 50 °C it is 1.121 × (1 - 0.0002677 × 25), about
        // 1.1135 eV. The exponent takes each gap at its own temperature, so the two terms cannot
        // share one value.
        const long double gap = 1.121L * (1 - 0.0002677L * (TC - Tref));
        const double I0 =
            static_cast<double>(1.94e-9L * std::pow(TC / Tref, 3) *
                                std::exp(1.121L / (k_codata * Tref) - gap / (k_codata * TC)));

        const InputValues t = translate(module, {800, static_cast<double>(TC)}, silicon);
        // Dividing by the expected value turns the absolute tolerance of EXPECT_NEAR into a
        // relative one. At 50 °C the photocurrent is 0.8 × (7.545 + 0.003 × 25) = 6.096.
        EXPECT_NEAR(t[1] / p.IL, 1, 1e-4) << p.celsius;
        // The wider limit covers the 1.3e-3 by which the two values of k/q move I0.
        EXPECT_NEAR(t[4] / I0, 1, 2e-3) << p.celsius;
        // 15.72 / 0.8 = 19.65 at both temperatures, because the shunt depends on the light alone.
        EXPECT_NEAR(t[3] / p.Rsh, 1, 1e-4) << p.celsius;
        // n stays as it is and a grows with T alone: 0.473 × 323.15 / 298.15 = 0.5127.
        EXPECT_NEAR(t[5] * k_over_q * t[6] / p.a, 1, 1e-4) << p.celsius;
        // Compared exactly, since the series resistance is passed on and not computed.
        EXPECT_EQ(t[2], 0.094);
    }
}

// Translates with the first preset, which is silicon, and dereferences Voc directly, so it is
// meant for cells that have one.
double exact_voc(const InputValues& cell, double light, double temperature) {
    const InputValues t = translate(cell, {light, temperature}, kMaterials[0].values);
    return *figures_of(t).Voc;
}

// What a course teaches of a silicon cell: Voc falls by 1.5 to 3 mV per kelvin as it warms, and
// rises by n·kT/q·ln 10 per decade of light.
class SiliconLesson : public testing::TestWithParam<InputValues> {};

TEST_P(SiliconLesson, VocFallsWithHeatAndRisesByDecadesOfLight) {
    const InputValues cell = GetParam();
    const double T = cell[6];
    // A mean slope over 25 K in V/K, taken at full light so that temperature is the only thing
    // that changes. The limits are negative, hence "less than -1.5 mV" for the least fall and
    // "greater than -3 mV" for the steepest.
    const double per_kelvin = (exact_voc(cell, 1000, T + 25) - exact_voc(cell, 1000, T)) / 25;
    EXPECT_LT(per_kelvin, -1.5e-3);
    EXPECT_GT(per_kelvin, -3e-3);
    // Both cells stay at their own T, so just the light changes, by a factor of ten.
    const double per_decade = exact_voc(cell, 1000, T) - exact_voc(cell, 100, T);
    // For n = 1 and 300 K this is 0.02585 V × 2.3026, about 59.5 mV per decade.
    const double thermal = cell[5] * kBoltzmann / kElementaryCharge * T * std::log(10.0);
    // The ideal rise assumes that the current grows tenfold and nothing else counts. As the
    // translation also makes Rsh ten times smaller, the shunt takes a like share of the current at
    // both lights, and 5 % is room enough for what remains.
    EXPECT_NEAR(per_decade / thermal, 1, 0.05);
}

// A small laboratory-sized cell, a 1 cm² cell and a large wafer-sized one, with different n,
// resistances and temperatures, so that the trends do not rest on a single set of values.
INSTANTIATE_TEST_SUITE_P(TypicalCells, SiliconLesson,
                         testing::Values(InputValues{0.5, 0.01, 10, 5000, 1e-13, 1, 300},
                                         InputValues{1, 0.035, 0.01, 1000, 1e-12, 1.2, 298.15},
                                         InputValues{243.36, 0.0375, 4e-6, 5e5, 1e-12, 1.2,
                                                     298.15}));

// One combination of cell, conditions and material with the answer expected of both checks. Rows
// that must be accepted stand beside the refused ones, so a limit moved in either direction is
// noticed.
struct Refusal {
    const char* name;
    // Matters for reasons that depend on where the cell starts. With slope 0.01 a target of 250 K
    // leaves 1 + 0.01 × (250 - 298.15) = 0.52 of the gap, but a cell at 150 K had -0.48 of it, so
    // that cell is refused.
    InputValues cell;
    // Light, then temperature. NaN and infinity are among the values and must be refused like any
    // other value out of range, so the range checks have to be written in a way that NaN does not
    // slip through.
    Conditions at;
    // Where two reasons apply, the rows fix which one is told: silicon at 5000 K would have a
    // negative gap, 1 - 0.0002677 × 4701.85 = -0.26, yet the temperature range is what is
    // reported.
    MaterialValues material;
    // the reason, word for word; nullptr for a cell that translates
    const char* reason;
    // whether conditions_problem gives the reason already, without the cell
    bool of_conditions;
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

// A cell with nothing special about it: all its values are in range, so a refusal in a row that
// uses it as it stands comes from the conditions, the material or the translated result.
constexpr InputValues kTypical = {0.5, 0.01, 10, 5000, 1e-13, 1, 300};
// Taken by position, so the first preset has to remain silicon; the test of the material names
// checks that.
constexpr MaterialValues kSilicon = kMaterials[0].values;
// The expected texts are written out here and not taken from the core, so that an unintended
// change of the words a user reads makes a test fail.
constexpr const char* kLightRange =
    "光の強さは 0.001 W/m² 以上 100000 W/m² 以下の数です (暗いセルは Jph 0 で表します)。";
constexpr const char* kTemperatureRange = "セル温度は 1 K 以上 1000 K 以下の数です。";
constexpr const char* kBandGapRange = "バンドギャップ Eg は 0 eV より大きく 10 eV 以下の数です。";
// Here the whole sentence is needed, with the part in brackets, because these tests compare
// complete messages.
constexpr const char* kSlopeRange =
    "バンドギャップの温度係数 s は -0.01 /K 以上 0.01 /K 以下の数です (変換の式が成り立つ範囲)。";
constexpr const char* kCoefficientRange =
    "光電流の温度係数 α は -0.01 /K 以上 0.01 /K 以下の数です (変換の式が成り立つ範囲)。";
// The target temperature and the cell's own T have the same limits but different messages, so that
// the user knows which of the two to change.
constexpr const char* kCellTRange = "変換するセルの T は 1 K 以上 1000 K 以下の数です。";

// Takes the cell by value and returns the altered copy, so kTypical itself stays as it is and a
// row can name the one input that matters to it.
InputValues with(InputValues cell, Input input, double value) {
    cell[index(input)] = value;
    return cell;
}

// Every value that comes in is refused outside its range with the range in words, and a cell
// whose translation is no cell any more (no band gap, light that takes current away, numbers
// past the double range) is refused with what went wrong; the ends of each range translate.
const Refusal kRefusals[] = {
    {"LightZero", kTypical, {0, 300}, kSilicon, kLightRange, true},
    {"LightNegative", kTypical, {-1, 300}, kSilicon, kLightRange, true},
    {"LightNaN", kTypical, {kNaN, 300}, kSilicon, kLightRange, true},
    {"LightInfinite", kTypical, {kInf, 300}, kSilicon, kLightRange, true},
    {"LightOfNoMeaning", kTypical, {1e-300, 300}, kSilicon, kLightRange, true},
    {"LightBelowTheLeast", kTypical, {0.00099, 300}, kSilicon, kLightRange, true},
    {"LightAboveHundredSuns", kTypical, {100001, 300}, kSilicon, kLightRange, true},
    {"LightLeast", kTypical, {kLeastLight, 300}, kSilicon, nullptr, false},
    {"LightMost", kTypical, {kMostLight, 300}, kSilicon, nullptr, false},
    {"TemperatureZero", kTypical, {1000, 0}, kSilicon, kTemperatureRange, true},
    {"TemperatureNegative", kTypical, {1000, -5}, kSilicon, kTemperatureRange, true},
    {"TemperatureNaN", kTypical, {1000, kNaN}, kSilicon, kTemperatureRange, true},
    {"TemperatureOfNoMeaning", kTypical, {1000, 1e-10}, kSilicon, kTemperatureRange, true},
    {"TemperatureBelowTheLeast", kTypical, {1000, 0.99}, kSilicon, kTemperatureRange, true},
    {"SiliconWithoutBandGap", kTypical, {1000, 5000}, kSilicon, kTemperatureRange, true},
    {"TemperatureMost", kTypical, {1000, kMostTemperature}, kSilicon, nullptr, false},
    {"NoBandGap", kTypical, {1000, 300}, {0, 0, 0}, kBandGapRange, true},
    {"BandGapNaN", kTypical, {1000, 300}, {kNaN, 0, 0}, kBandGapRange, true},
    {"BandGapTooWide", kTypical, {1000, 300}, {10.5, 0, 0}, kBandGapRange, true},
    {"BandGapWidest", kTypical, {1000, 350}, {kMostBandGap, 0, 0}, nullptr, false},
    {"SlopeInfinite", kTypical, {1000, 300}, {1.1, kInf, 0}, kSlopeRange, true},
    {"SlopeAbsurd", kTypical, {1000, 300}, {1.1, 5, 0}, kSlopeRange, true},
    {"SlopeTooSteep", kTypical, {1000, 300}, {1.1, -0.0101, 0}, kSlopeRange, true},
    {"CoefficientNaN", kTypical, {1000, 300}, {1.1, 0, kNaN}, kCoefficientRange, true},
    {"CoefficientTooSteep", kTypical, {1000, 300}, {1.1, 0, 0.02}, kCoefficientRange, true},
    {"CustomMaterialWarm", kTypical, {2000, 400}, {2.5, 0.001, -0.003}, nullptr, false},
    {"SteepestMaterial", kTypical, {2000, 330}, {2.5, kMostSlope, -kMostSlope}, nullptr, false},
    {"BandGapGoneWhenCold", kTypical, {1000, 150}, {1.5, 0.01, 0},
     "セル温度 150 K ではバンドギャップ Eg·(1 + s·(TC − 298.15)) が 0 以下になります。", true},
    {"BandGapGoneWhenWarm", kTypical, {1000, 400}, {1.5, -0.01, 0},
     "セル温度 400 K ではバンドギャップ Eg·(1 + s·(TC − 298.15)) が 0 以下になります。", true},
    {"BandGapGoneAtTheCellsT", with(kTypical, Input::T, 150), {1000, 250}, {1.5, 0.01, 0},
     "セルの T 150 K ではバンドギャップ Eg·(1 + s·(T − 298.15)) が 0 以下になります。", false},
    {"CellTZero", with(kTypical, Input::T, 0), {500, 300}, kSilicon, kCellTRange, false},
    {"CellTBelowTheLeast", with(kTypical, Input::T, 0.5), {500, 300}, kSilicon, kCellTRange, false},
    {"CellTHot", with(kTypical, Input::T, 5000), {500, 300}, kSilicon, kCellTRange, false},
    {"PhotocurrentNegative", kTypical, {1000, 500}, {1.1, 0, -0.01},
     "セル温度 500 K では光電流が 0 以下になります: 1 + α·(TC − T) = -1 (α -0.01 /K、T 300 K)。",
     false},
    {"JoUnderflowsWhenCold", kTypical, {1000, 10}, kSilicon,
     "光 1000 W/m²、セル温度 10 K へ変換した Jo は数の範囲を下回り、0 と区別できません。", false},
    {"FaintestAndColdest", kTypical, {kLeastLight, kLeastTemperature}, kSilicon,
     "光 0.001 W/m²、セル温度 1 K へ変換した Jo は数の範囲を下回り、0 と区別できません。", false},
    {"JoBelowNormalNumbers", with(kTypical, Input::Jo, 1e-307), {1000, 290}, kSilicon,
     "光 1000 W/m²、セル温度 290 K へ変換した Jo は数の範囲を下回り、0 と区別できません。", false},
    {"JoOverflowsFromAColdCell", with(kTypical, Input::T, 10), {1000, 1000}, kSilicon,
     "光 1000 W/m²、セル温度 1000 K へ変換した Jo は数の範囲を超えます。", false},
    {"RshOverflowsInFaintLight", with(kTypical, Input::Rsh, 1e306), {kLeastLight, 300}, kSilicon,
     "光 0.001 W/m²、セル温度 300 K へ変換した Rsh は数の範囲を超えます。", false},
    {"IdealShuntStaysIdeal", with(kTypical, Input::Rsh, kInf), {500, 320}, kSilicon, nullptr,
     false},
    {"DarkCellStaysDark", with(kTypical, Input::Jph, 0), {500, 320}, kSilicon, nullptr, false},
};

class Refusals : public testing::TestWithParam<Refusal> {};

// Asks both checks about the same row. translated_problem must give the reason in any case, while
// conditions_problem may object only if the cell has no part in it, as with a light out of range.
// A Jo that underflows depends on the cell, so conditions_problem has to stay silent there.
TEST_P(Refusals, SayWhyInWords) {
    const Refusal& r = GetParam();
    // Refusal also covers results no normal double can hold. A Jo of 1e-307 taken from 300 K to
    // 290 K shrinks to about 1.8e-308, below the smallest normal number 2.2e-308, and an Rsh of
    // 1e306 at 0.001 W/m² would be 1e312. An Rsh that is infinite from the start, or a Jph of 0,
    // is an ideal value and goes through.
    const auto translated = translated_problem(r.cell, r.at, r.material);
    const auto conditions = conditions_problem(r.at, r.material);
    if (r.reason == nullptr) {
        // The macro evaluates the streamed text only when the expectation fails, so the optional
        // is dereferenced just when it holds a message.
        EXPECT_FALSE(translated) << *translated;
        EXPECT_FALSE(conditions) << *conditions;
        return;
    }
    // Stops the test when no reason came back, since the next line reads the text.
    ASSERT_TRUE(translated);
    EXPECT_EQ(*translated, r.reason);
    if (r.of_conditions) {
        // The same words must come without the cell, so that a message does not depend on which of
        // the two checks ran.
        ASSERT_TRUE(conditions);
        EXPECT_EQ(*conditions, r.reason);
    } else {
        // An objection here would refuse conditions that suit other cells.
        EXPECT_FALSE(conditions) << *conditions;
    }
}

// The row's name becomes the test's name, so a failure points at its row and a single row can be
// run with a filter.
INSTANTIATE_TEST_SUITE_P(Table, Refusals, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// The single checks say the same as the whole: the windows check one typed box at a time.
TEST(Refusals, EachValueAloneSaysWhatTheWholeSays) {
    // Values well outside the limits, with one check called for each. The std::string around the
    // expected text makes this a comparison of contents and not of pointers.
    EXPECT_EQ(light_problem(1e-300), std::string(kLightRange));
    EXPECT_EQ(temperature_problem(5000), std::string(kTemperatureRange));
    EXPECT_EQ(material_problem({1.1, 5, 0}), std::string(kSlopeRange));
    // The ends of the ranges belong to them, so none of these may give a message.
    EXPECT_FALSE(light_problem(kLeastLight) || temperature_problem(kMostTemperature) ||
                 material_problem(kSilicon));
}

// Every preset translates a typical cell to the corners of the range.
TEST(Refusals, NoneForThePresetsAtTheCornersOfTheRange) {
    for (const Material& m : kMaterials) {
        // The cold corners use 50 K and not the least temperature allowed. For silicon, Jo falls
        // by roughly e^-234 at 50 K, which a double still holds, but at 1 K it underflows and the
        // cell is rightly refused, as the row FaintestAndColdest expects.
        for (const Conditions at : {Conditions{kLeastLight, 50}, Conditions{kMostLight, 50},
                                    Conditions{kLeastLight, kMostTemperature},
                                    Conditions{kMostLight, kMostTemperature}}) {
            const auto problem = translated_problem(kTypical, at, m.values);
            // The message is read only on failure, so an empty optional is not dereferenced when
            // all is well.
            EXPECT_FALSE(problem) << m.name << " " << at.light << " W/m², " << at.temperature
                                  << " K: " << *problem;
        }
    }
}

TEST(Materials, NamesFindTheirValuesAndCustomIsNone) {
    // Compares addresses: the result must point at the entry in the table itself, not at a copy.
    for (const Material& m : kMaterials) EXPECT_EQ(find_material(m.name), &m);
    // The word for a custom material has no values behind it, so a caller that looks it up gets a
    // null pointer and has to take the numbers from elsewhere.
    EXPECT_EQ(find_material(kCustomMaterial), nullptr);
    // The lookup is exact, capitals included.
    EXPECT_EQ(find_material("Silicon"), nullptr);
    // The helper for Voc and the constant kSilicon above take the first entry by index, so a
    // reordered table would quietly change what they test.
    EXPECT_STREQ(kMaterials[0].name, "silicon");
    EXPECT_EQ(kMaterials[0].values.band_gap, 1.121);
    EXPECT_EQ(kMaterials[0].values.band_gap_slope, -0.0002677);
}

// The tools' messages list the materials as the command line takes them.
TEST(Materials, NamesListEveryMaterialThenCustom) {
    // The argument goes before the last name only, while commas join the others. Passing ", "
    // therefore gives a plain list. A preset added to the table has to be added to both texts
    // here.
    EXPECT_EQ(material_names(" or "), "silicon, gaas, cdte, cigs, perovskite or custom");
    EXPECT_EQ(material_names(", "), "silicon, gaas, cdte, cigs, perovskite, custom");
}

}  // namespace
}  // namespace helvarin::conditions
