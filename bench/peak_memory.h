// The peak of the process's resident memory since a mark, from Linux's VmHWM, which writing "5"
// to /proc/self/clear_refs sets back to the memory resident now (getrusage's peak cannot be
// set back, so it would still hold what the benchmark's own set-up took).
#pragma once

#include <fstream>
#include <string>

namespace bench_memory {

// Bytes of one line "VmRSS:  1234 kB" of /proc/self/status; 0 when there is none.
inline double status_bytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) * 1024;
    }
    return 0;
}

// Marks the memory resident now; peak_growth() is measured from it.
class PeakMemory {
public:
    PeakMemory() {
        std::ofstream("/proc/self/clear_refs") << "5";
        start_ = status_bytes("VmRSS");
    }
    double growth() const { return status_bytes("VmHWM") - start_; }

private:
    double start_;
};

}  // namespace bench_memory
