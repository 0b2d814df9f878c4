#include "common/exceptions.h"

#include "common/extended.h"

namespace helvarin::common {

std::string displayed_message(const Exception& e) {
    const std::string& m = e.Message;
    if (m.empty()) return m;
    const unsigned char last = static_cast<unsigned char>(m.back());
    // a byte of a multi-byte character stands for a character that sorts after "."
    return (last >= 0x80 || last > '.') ? m + "." : m;
}

void raise(Fault fault) {
    switch (fault) {
        case Fault::ZeroDivide:
            throw EZeroDivide();
        case Fault::InvalidOp:
            throw EInvalidOp();
        case Fault::Overflow:
        case Fault::None:
            break;
    }
    throw EOverflow();
}

}  // namespace helvarin::common
