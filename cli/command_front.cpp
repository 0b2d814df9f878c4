/*
 * Turns a tool's arguments into a Request, and that Request into output and an exit status. The
 * tool registers its flags and options first, then calls parse, which writes through the
 * registered targets and collects the operands, and hands the outcome to answer. A tool that finds
 * fault with the parsed values calls refuse itself and gets the same UsageError that parse
 * returns.
 */
#include "command_front.h"

#include <iostream>

#include "text/language.h"

namespace helvarin::cli {

CommandFront::CommandFront(std::string tool, std::string usage, std::string help)
    : tool_(std::move(tool)), usage_(std::move(usage)), help_(std::move(help)) {}

void CommandFront::flag(std::string name, bool& set) {
    options_.push_back({std::move(name), &set, nullptr});
}

void CommandFront::option(std::string name,
                          std::function<std::optional<std::string>(const std::string&)> take) {
    options_.push_back({std::move(name), nullptr, std::move(take)});
}

Request CommandFront::parse(int argc, char** argv) {
    // Set before the loop, so that messages made while parsing already have a language; --language
    // counts only from its place on the line.
    text::use_language(text::language_from_environment().value_or(text::Language::Japanese));
    bool options_ended = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The size test also keeps arg[1] below within the text, and makes an empty argument an
        // operand.
        if (options_ended || arg.size() < 2 || arg[0] != '-') {
            operands_.push_back(arg);
            continue;
        }
        if (arg == "--") {
            options_ended = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") return Request::Help;
        if (arg == "--version") return Request::Version;
        if (arg == "--language") {
            if (i + 1 == argc) return refuse(arg + " wants a value");
            const auto language = text::language_named(argv[++i]);
            if (!language) return refuse(arg + " wants en or ja");
            text::use_language(*language);
            continue;
        }
        const Option* option = nullptr;
        for (const Option& o : options_) {
            // The search runs to the end, so of two options with one name the later registration
            // wins.
            if (o.name == arg) option = &o;
        }
        if (option == nullptr && negative_operands_ && arg[1] != '-') {
            operands_.push_back(arg);
            continue;
        }
        if (option == nullptr) return refuse("unknown option " + arg);
        if (option->flag != nullptr) {
            *option->flag = true;
            continue;
        }
        if (i + 1 == argc) return refuse(arg + " wants a value");
        // The next argument is taken whatever it looks like: "--area --json" hands "--json" to
        // take as the value.
        if (const auto problem = option->take(argv[++i])) return refuse(arg + " " + *problem);
    }
    return Request::Run;
}

Request CommandFront::refuse(const std::string& message) const {
    complain(message);
    return Request::UsageError;
}

std::optional<int> CommandFront::answer(Request request) const {
    switch (request) {
        case Request::Run:
            return std::nullopt;
        case Request::Help:
            std::cout << usage_ << "\n\n" << help_;
            return 0;
        case Request::Version:
            std::cout << tool_ << " " << HELVARIN_VERSION << "\n";
            return 0;
        case Request::UsageError:
            // The reason is already on stderr from refuse, so only the usage lines follow.
            std::cerr << usage_ << "\n";
            return kUsageError;
    }
    return kUsageError;
}

void CommandFront::complain(const std::string& message) const {
    std::cerr << tool_ << ": " << message << "\n";
}

std::string json_line(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void print_json(std::ostream& out, const nlohmann::ordered_json& value) {
    out << json_line(value) << "\n";
}

}  // namespace helvarin::cli
