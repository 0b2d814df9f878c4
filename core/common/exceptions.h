#pragma once

#include <string>

#include "text/translate.h"

namespace helvarin {

// Every failure of a run is one of these; the window shows `Message` and goes on working.
class Exception {
public:
    explicit Exception(std::string message) : Message(std::move(message)) {}
    virtual ~Exception() = default;
    virtual const char* ClassName() const = 0;

    std::string Message;
};

class EConvertError : public Exception {
public:
    explicit EConvertError(const std::string& value)
        : Exception(
              text::arg(text::translate("common", "'%1' は浮動小数点数ではありません"), {value})) {}
    const char* ClassName() const override { return "EConvertError"; }
};

class EZeroDivide : public Exception {
public:
    EZeroDivide() : Exception(std::string(text::translate("common", "0 による浮動小数点数除算"))) {}
    const char* ClassName() const override { return "EZeroDivide"; }
};

class EInvalidOp : public Exception {
public:
    EInvalidOp()
        : Exception(std::string(text::translate("common", "不正な浮動小数点数演算命令"))) {}
    const char* ClassName() const override { return "EInvalidOp"; }
};

class EOverflow : public Exception {
public:
    EOverflow()
        : Exception(std::string(text::translate("common", "浮動小数点数のオーバーフロー"))) {}
    const char* ClassName() const override { return "EOverflow"; }
};

// The text a message box shows: a final "." unless the message already ends in
// a character that sorts at or before it.
std::string displayed_message(const Exception& e);

}  // namespace helvarin
