// Any byte string is either refused with a message or read as a notebook that writes out and
// reads back to the same notebook: the same text when written again.
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "notebook/notebook_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::setlocale(LC_ALL, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const helvarin::notebook::NotebookReading reading = helvarin::notebook::read_notebook(text);
    if (!reading.notebook) {
        if (reading.error.empty()) std::abort();
        return 0;
    }
    const std::string written = helvarin::notebook::write_notebook(*reading.notebook);
    const helvarin::notebook::NotebookReading again = helvarin::notebook::read_notebook(written);
    if (!again.notebook) std::abort();
    if (helvarin::notebook::write_notebook(*again.notebook) != written) std::abort();
    return 0;
}
