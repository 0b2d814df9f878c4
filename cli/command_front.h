#pragma once

#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace helvarin::cli {

// What a command line asks of a tool.
enum class Request { Run, Help, Version, UsageError };

// The exit status of a command line the tool cannot follow.
inline constexpr int kUsageError = 2;

// The part every tool shares: its options and operands, --help, --version, --language and usage
// errors, in the same words. "--" ends the options; a lone "-" is an operand.
class CommandFront {
public:
    // `usage`: the usage lines; `help`: what --help prints after them.
    CommandFront(std::string tool, std::string usage, std::string help);

    void flag(std::string name, bool& set);
    // An option with a value; `take` returns what is wrong with the value, or nothing.
    void option(std::string name,
                std::function<std::optional<std::string>(const std::string&)> take);
    // "-5" is then an operand (a negative number), not an unknown option.
    void accept_negative_operands() { negative_operands_ = true; }

    // Also sets the language of the tool's messages: --language's, else HELVARIN_LANGUAGE's, else
    // Japanese.
    Request parse(int argc, char** argv);
    const std::vector<std::string>& operands() const { return operands_; }

    // Says "tool: message" on stderr; the command line is then a usage error.
    Request refuse(const std::string& message) const;
    // Prints what the request asks for and returns the exit status; nothing for Run.
    std::optional<int> answer(Request request) const;
    // "tool: message" on stderr, for an error that is not the command line's.
    void complain(const std::string& message) const;

private:
    struct Option {
        std::string name;
        bool* flag = nullptr;
        std::function<std::optional<std::string>(const std::string&)> take;
    };

    std::string tool_, usage_, help_;
    std::vector<Option> options_;
    std::vector<std::string> operands_;
    bool negative_operands_ = false;
};

// One JSON value as one line of text, without its line break; bytes that are not UTF-8 (from an
// argument or a file) become U+FFFD.
std::string json_line(const nlohmann::ordered_json& value);
// The same, printed with its line break.
void print_json(std::ostream& out, const nlohmann::ordered_json& value);

}  // namespace helvarin::cli
