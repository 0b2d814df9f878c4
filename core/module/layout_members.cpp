/*
 * Walks the JSON text once as a stream of events, building no document, to find what a parsed one
 * would hide or cost too much to hold: repeated keys, too many values, overlong arrays and deep
 * nesting. Each event updates a stack of open containers, from which the path for a message is
 * built. A handler that returns false ends the walk, so the problem kept is the first.
 */
#include "module/layout_members.h"

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "text/translate.h"

namespace helvarin::module {

namespace {

using Json = nlohmann::json;

// Keeps the path of the member being read ("shade[2].cell") and each open object's keys.
class MemberCheck : public nlohmann::json_sax<Json> {
public:
    std::optional<Problem> problem;

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override { return open(false); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    // The key is stored before the test so that member() names the repeated one.
    bool key(string_t& key) override {
        Container& object = open_.back();
        // An empty key is named by its quotes, so that the message still points at it.
        object.key = key.empty() ? "\"\"" : key;
        // The set takes the raw key, so an empty key and one made of two quote signs stay
        // distinct.
        if (!object.keys.insert(key).second) {
            return refuse(member(), text::translate("module", "この項目が 2 度あります。"));
        }
        return true;
    }

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& e) override {
        // a number past the double range ("1e400") is the one error that is not of the syntax
        if (e.id == 406) {
            problem = {"JSON", std::string(text::translate(
                                   "module", "JSON の数が倍精度の範囲を超えています。"))};
        } else {
            problem = {"JSON", text::arg(text::translate("module",
                                                         "JSON として読めません（%1 バイト目）。"),
                                         {std::to_string(position)})};
        }
        return false;
    }

private:
    struct Container {
        bool array;
        std::string name;
        std::size_t elements = 0;
        std::string key;
        std::set<std::string> keys;
    };

    // The layout itself is named "layout"; its members by their keys alone.
    static std::string name_of(const Container& c) { return c.name.empty() ? "layout" : c.name; }

    // For the third entry of shade, the array's elements is 2, giving "shade[2]"; the object
    // opened there takes that as its name, and its key adds ".cell".
    std::string member() const {
        if (open_.empty()) return "layout";
        const Container& c = open_.back();
        if (c.array) return name_of(c) + "[" + std::to_string(c.elements) + "]";
        return c.name.empty() ? c.key : c.name + "." + c.key;
    }

    bool refuse(std::string field, std::string_view message) {
        problem = {std::move(field), std::string(message)};
        return false;
    }

    // Counts a value in its container; the checks that do not depend on its kind.
    bool counted() {
        // Containers count as well as plain values, keys do not: {"cells": 60, "bypass": [20, 20]}
        // makes 5.
        if (++values_ > kMaxLayoutValues) {
            return refuse(
                member(),
                text::arg(text::translate("module", "レイアウトの値が多すぎます（%1 個まで）。"),
                          {std::to_string(kMaxLayoutValues)}));
        }
        if (!open_.empty() && open_.back().array && open_.back().elements >= kMaxCellsInArray) {
            return refuse(name_of(open_.back()),
                          text::arg(text::translate("module", "配列が長すぎます（%1 個まで）。"),
                                    {std::to_string(kMaxCellsInArray)}));
        }
        return true;
    }

    // A plain value is complete at once, so the array moves on to its next index here; a container
    // does so in close().
    bool value() {
        if (!counted()) return false;
        if (!open_.empty() && open_.back().array) ++open_.back().elements;
        return true;
    }

    bool open(bool array) {
        if (!counted()) return false;
        if (static_cast<int>(open_.size()) >= kMaxLayoutDepth) {
            return refuse(member(),
                          text::arg(text::translate(
                                        "module", "入れ子が深すぎます（レイアウトは %1 段まで）。"),
                                    {std::to_string(kMaxLayoutDepth)}));
        }
        // The name must be taken before the push, while the back of the stack is still the parent.
        std::string name = open_.empty() ? std::string() : member();
        open_.push_back({array, std::move(name), 0, {}, {}});
        return true;
    }

    bool close() {
        // Counted in the parent only now, so that everything inside the container was named with
        // its index.
        open_.pop_back();
        if (!open_.empty() && open_.back().array) ++open_.back().elements;
        return true;
    }

    // Outermost first; its size is the current depth.
    std::vector<Container> open_;
    long values_ = 0;
};

}  // namespace

std::optional<Problem> members_problem(std::string_view text) {
    MemberCheck check;
    // The returned flag is not needed: each handler that stops the walk sets problem first.
    Json::sax_parse(text, &check);
    return check.problem;
}

}  // namespace helvarin::module
