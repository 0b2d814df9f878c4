#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "text/catalogue.h"
#include "text/language.h"
#include "text/translate.h"

namespace helvarin::text {
namespace {

// The values as an initializer list live only as long as the call, so each case makes its call.
struct ArgCase {
    const char* label;
    std::string (*made)();
    const char* expected;
};

class Arg : public testing::TestWithParam<ArgCase> {};

TEST_P(Arg, PutsEachValueAtItsNumber) { EXPECT_EQ(GetParam().made(), GetParam().expected); }

// A value is put in as it is, so a "%2" inside it stays; a number without a value stays too.
INSTANTIATE_TEST_SUITE_P(
    Patterns, Arg,
    testing::Values(
        ArgCase{"InOrder", [] { return arg("%1 から %2 まで", {"a", "b"}); }, "a から b まで"},
        ArgCase{"Reversed", [] { return arg("from %2 to %1", {"a", "b"}); }, "from b to a"},
        ArgCase{"Repeated", [] { return arg("%1 and %1", {"x"}); }, "x and x"},
        ArgCase{"MissingValue", [] { return arg("%1, %3", {"a", "b"}); }, "a, %3"},
        ArgCase{"NoValues", [] { return arg("%1", {}); }, "%1"},
        ArgCase{"ValueHoldsPlaceholder", [] { return arg("%1 %2", {"%2", "b"}); }, "%2 b"},
        ArgCase{"PercentSigns", [] { return arg("10 % of %1%", {"Isc"}); }, "10 % of Isc%"},
        ArgCase{"ZeroIsNoPlaceholder", [] { return arg("%0%1", {"a"}); }, "%0a"},
        ArgCase{"Adjacent", [] { return arg("%1%2", {"a", "b"}); }, "ab"},
        ArgCase{"NinthValue",
                [] { return arg("%9", {"1", "2", "3", "4", "5", "6", "7", "8", "nine"}); },
                "nine"}),
    [](const auto& info) { return info.param.label; });

class Translate : public testing::Test {
protected:
    void TearDown() override { use_language(Language::Japanese); }
};

TEST_F(Translate, JapaneseIsTheTextItself) {
    use_language(Language::Japanese);
    EXPECT_EQ(translate("common", "0 による浮動小数点数除算"), "0 による浮動小数点数除算");
    EXPECT_EQ(translate("common", "カタログにない文"), "カタログにない文");
    EXPECT_EQ(translate("helvarin-fit", "ほか %n 本は別の条件", nullptr, 1), "ほか 1 本は別の条件");
}

TEST_F(Translate, EnglishComesFromTheCatalogueByContext) {
    use_language(Language::English);
    EXPECT_EQ(translate("common", "0 による浮動小数点数除算"), "Floating point division by zero");
    EXPECT_EQ(arg(translate("classic", "%1厳密な %2 は %3 です。"), {"A.", "Voc", "0.7 V"}),
              "A. The exact Voc is 0.7 V.");
    // one source, two contexts: the notebook's column says a run is shown, the menu names the view
    EXPECT_EQ(translate("notebook", "表示"), "Shown");
    EXPECT_EQ(translate("helvarin::analysis::AnalysisWindow", "表示"), "View");
    // a text the catalogue lacks, or lacks in that context, is shown as it is rather than lost
    EXPECT_EQ(translate("common", "カタログにない文"), "カタログにない文");
    EXPECT_EQ(translate("fit", "0 による浮動小数点数除算"), "0 による浮動小数点数除算");
}

TEST_F(Translate, EnglishCountsOneAndOther) {
    use_language(Language::English);
    const char* source = "ほか %n 本は別の条件";
    EXPECT_EQ(translate("helvarin-fit", source, nullptr, 1),
              "and 1 more curve under other conditions");
    EXPECT_EQ(translate("helvarin-fit", source, nullptr, 2),
              "and 2 more curves under other conditions");
    EXPECT_EQ(translate("helvarin-fit", source, nullptr, 0),
              "and 0 more curves under other conditions");
}

// Kana, ideographs, Japanese punctuation and full-width forms, except the full-width minus that
// marks an undetermined figure in every language.
bool japanese(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3300 && c <= 0x9FFF) ||
           (c >= 0xFF01 && c <= 0xFFEF && c != 0xFF0D);
}

std::u32string code_points(std::string_view utf8) {
    std::u32string out;
    for (std::size_t k = 0; k < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[k]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? byte : byte & (0x7F >> length);
        for (int i = 1; i < length && k + i < utf8.size(); ++i) {
            c = (c << 6) | (static_cast<unsigned char>(utf8[k + i]) & 0x3F);
        }
        out += c;
        k += length;
    }
    return out;
}

bool has_japanese(std::string_view utf8) {
    for (char32_t c : code_points(utf8)) {
        if (japanese(c)) return true;
    }
    return false;
}

std::multiset<std::string> placeholders(std::string_view text) {
    std::multiset<std::string> found;
    for (std::size_t k = 0; k + 1 < text.size(); ++k) {
        if (text[k] == '%' && ((text[k + 1] >= '1' && text[k + 1] <= '9') || text[k + 1] == 'n')) {
            found.insert(std::string(text.substr(k, 2)));
        }
    }
    return found;
}

TEST(Catalogue, EveryMessageIsEnglishWithTheSamePlaceholders) {
    std::set<std::string> keys;
    for (const Message& m : kEnglishMessages) {
        const std::string key = std::string(m.context) + "/" + std::string(m.source) + "/" +
                                std::string(m.comment);
        EXPECT_TRUE(keys.insert(key).second) << "twice: " << key;
        const auto source = placeholders(m.source);
        // a plural has English's two forms, one and other
        EXPECT_EQ(m.forms.size(), source.count("%n") > 0 ? 2u : 1u) << key;
        for (std::string_view english : m.forms) {
            EXPECT_FALSE(english.empty()) << key;
            EXPECT_FALSE(has_japanese(english)) << english;
            const auto found = placeholders(english);
            EXPECT_EQ(std::set(source.begin(), source.end()), std::set(found.begin(), found.end()))
                << key << " / " << english;
        }
    }
}

TEST(Catalogue, JapaneseCharactersAreFound) {
    EXPECT_TRUE(has_japanese("電流"));
    EXPECT_TRUE(has_japanese("a、b"));
    EXPECT_TRUE(has_japanese("（"));
    EXPECT_FALSE(has_japanese("Isc \xEF\xBC\x8D Ω ±0.1 mA −5.1 η W/m²"));
}

}  // namespace
}  // namespace helvarin::text
