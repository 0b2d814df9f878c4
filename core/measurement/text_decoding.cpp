/*
 * Reads a measurement file into memory up to a size limit, and separately turns such bytes into
 * UTF-8 according to the byte order mark they begin with. Failures to read are thrown as
 * EMeasurementError with the path in the message. Decoding throws no such error: malformed UTF-16
 * is replaced, and bytes without a mark pass through unchanged.
 */
#include "measurement/text_decoding.h"

#include <fstream>

#include "measurement/measurement.h"
#include "text/translate.h"

namespace helvarin::measurement {
namespace {

// Expects a code point that is no surrogate; utf8_from_utf16 sees to that. U+00B2 (²) takes the
// second branch and becomes C2 B2.
void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// An unpaired surrogate becomes U+FFFD; an odd last byte is dropped.
std::string utf8_from_utf16(std::string_view bytes, bool little_endian) {
    const auto unit = [&](std::size_t i) -> char32_t {
        // Without the cast to unsigned char, a byte from 0x80 up could be negative and spoil the
        // combined unit.
        const auto lo = static_cast<unsigned char>(bytes[little_endian ? i : i + 1]);
        const auto hi = static_cast<unsigned char>(bytes[little_endian ? i + 1 : i]);
        return static_cast<char32_t>(hi << 8 | lo);
    };
    std::string out;
    out.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t c = unit(i);
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t next = unit(i + 2);
            if (next >= 0xDC00 && next < 0xE000) {
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The second unit is
                // consumed just when it completes a pair; otherwise the next round decodes it by
                // itself.
                c = 0x10000 + ((c - 0xD800) << 10) + (next - 0xDC00);
                i += 2;
            }
        }
        if (c >= 0xD800 && c < 0xE000) c = 0xFFFD;
        append_utf8(out, c);
    }
    return out;
}

}  // namespace

std::string utf8_text(std::string_view bytes) {
    // The mark is removed, as it would otherwise stick to the first field of the first line.
    if (bytes.starts_with("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE")) return utf8_from_utf16(bytes.substr(2), true);
    if (bytes.starts_with("\xFE\xFF")) return utf8_from_utf16(bytes.substr(2), false);
    return std::string(bytes);
}

std::string file_bytes(const std::filesystem::path& path, std::uintmax_t most) {
    const auto unreadable = [&] {
        return EMeasurementError(
            "unreadable-file",
            text::arg(text::translate("measurement", "ファイル '%1' を読めません"),
                      {path.string()}));
    };
    const auto too_large = [&] {
        return EMeasurementError(
            "file-too-large",
            text::arg(
                text::translate("measurement",
                                "ファイル '%1' は測定データとして読める %2 バイトより大きいので"
                                "読みません"),
                {path.string(), std::to_string(most)}));
    };
    std::error_code error;
    // Checked first because on some systems a directory can be opened as a stream and fails only
    // when read.
    if (std::filesystem::is_directory(path, error)) throw unreadable();
    if (const auto size = std::filesystem::file_size(path, error); !error && size > most) {
        throw too_large();
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) throw unreadable();
    // a pipe or a device tells no size: it is read only up to one byte past the limit
    std::string bytes;
    char buffer[65536];
    // The last read usually comes up short and sets the fail state, yet its bytes count: 70000
    // bytes arrive as 65536 and then 4464. A read that brings nothing ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > most) throw too_large();
    }
    // The end of the file does not set bad(), a real read error does; without this test, part of a
    // file would pass for the whole.
    if (in.bad()) throw unreadable();
    return bytes;
}

}  // namespace helvarin::measurement
