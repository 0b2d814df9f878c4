// helvarin-module run as the real binary: exit codes, the JSON fields, errors naming the field
// with nothing on stdout.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tool_output.h"

namespace {

using nlohmann::json;

using Output = ToolOutput;

// Runs the tool with `arguments`, the layout on standard input.
Output run(const std::string& arguments, const std::string& layout) {
    const std::string in = own_file("module_layout.json");
    std::ofstream(in) << layout;
    return run_tool(HELVARIN_MODULE " " + arguments + " < " + in);
}

// Cell 3 lies in the first bypass group, cells 0 to 19, so that group alone is shaded. Its light
// of 0.2 leaves it about 1.83 A of the full 243.36 * 0.0375 = 9.126 A.
const std::string kLeaf = R"({"cell": {"S": 243.36, "Jph": 0.0375, "Rs": 0.004, "Rsh": 500,
  "Jo": 1e-12, "n": 1.2, "T": 298.15}, "breakdown": {"voltage": -15, "factor": 0.002,
  "exponent": 3}, "cells": 60, "bypass": [20, 20, 20], "bypass_drop": 0.5,
  "shade": [{"string": 0, "module": 0, "cell": 3, "light": 0.2}]})";

TEST(ModuleTool, JsonAtTheMaximumPowerPoint) {
    const Output o = run("--json --points 11 -", kLeaf);
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    const json r = json::parse(o.out);
    EXPECT_GT(r["Voc"].get<double>(), 44);
    // Generated current is negative, so a short circuit near 9.126 A reads as less than -9.
    EXPECT_LT(r["Isc"].get<double>(), -9);
    ASSERT_EQ(r["maxima"].size(), 2u);
    // With one group shaded the curve has two peaks, and the larger is the first, at the lower
    // voltage, where the shaded group is bypassed.
    EXPECT_EQ(r["mpp"], r["maxima"][0]);
    EXPECT_EQ(r["operating"], r["mpp"]);
    EXPECT_LT(r["mpp"]["I"].get<double>(), 0);
    EXPECT_GT(r["mpp"]["P"].get<double>(), r["maxima"][1]["P"].get<double>());
    ASSERT_EQ(r["cells"].size(), 60u);
    EXPECT_EQ(r["cells"][3]["light"], 0.2);
    EXPECT_LT(r["cells"][3]["P"].get<double>(), -30);  // the shaded cell heats
    EXPECT_EQ(r["hottest"]["cell"], 3);
    ASSERT_EQ(r["bypass"].size(), 3u);
    EXPECT_EQ(r["bypass"][0]["conducting"], true);
    EXPECT_EQ(r["bypass"][1]["conducting"], false);
    ASSERT_EQ(r["curve"].size(), 11u);
    EXPECT_EQ(r["curve"][0][0], 0.0);
    // Compared exactly: the last point must be Voc itself, not a sum of ten rounded steps.
    EXPECT_EQ(r["curve"][10][0], r["Voc"]);
}

TEST(ModuleTool, GivenOperatingPoints) {
    // The exit status is not looked at here. If the tool printed nothing, json::parse would throw
    // and fail the test.
    const json at_voltage = json::parse(run("--json --operating-voltage 44 -", kLeaf).out);
    EXPECT_EQ(at_voltage["operating"]["V"], 44.0);
    EXPECT_EQ(at_voltage["bypass"][0]["conducting"], false);
    // At 9 A the string carries more than the shaded cell's 1.83 A, so the first diode must
    // conduct; near Voc, at 44 V, it must not.
    const json at_current = json::parse(run("--json --operating-current -9 -", kLeaf).out);
    EXPECT_DOUBLE_EQ(at_current["operating"]["I"].get<double>(), -9);
    EXPECT_EQ(at_current["bypass"][0]["conducting"], true);
}

// The plain text counts strings, modules, cells and bypass groups from 1, as the window does;
// the layout and the JSON count from 0. It says first how its currents are signed.
TEST(ModuleTool, PlainText) {
    const Output o = run("-", kLeaf);
    ASSERT_EQ(o.status, 0);
    EXPECT_EQ(o.out.rfind("(電流は発電中が負、電力は発電する向きが正)\nVoc 45.00", 0), 0u) << o.out;
    EXPECT_NE(o.out.find("\nIsc -9.12"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("最大電力点 24.47"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("極大 2: 43.9"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("最も熱いセル: ストリング 1 モジュール 1 セル 4、-14.37"),
              std::string::npos)
        << o.out;
    EXPECT_NE(o.out.find("導通中のバイパスダイオード: ストリング 1 モジュール 1 グループ 1,"),
              std::string::npos)
        << o.out;
}

// Without shade every cell delivers at the maximum: the text says that none dissipates instead
// of a negative power taken up; the JSON still names the cell that delivers least.
TEST(ModuleTool, WithoutShadeNoCellDissipates) {
    const std::string unshaded = R"({"cell": {"S": 243.36, "Jph": 0.0375, "Rs": 0.004,
      "Rsh": 500, "Jo": 1e-12, "n": 1.2, "T": 298.15}, "cells": 60, "bypass": [20, 20, 20]})";
    const Output o = run("-", unshaded);
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.out.find("電力を消費しているセルはありません\n"), std::string::npos) << o.out;
    EXPECT_EQ(o.out.find("最も熱いセル"), std::string::npos) << o.out;
    const json r = json::parse(run("--json -", unshaded).out);
    EXPECT_GT(r["hottest"]["P"].get<double>(), 0);
}

struct Refused {
    std::string name, arguments, layout;
    int status;
    std::string says;
};

class ModuleToolRefusal : public testing::TestWithParam<Refused> {};

TEST_P(ModuleToolRefusal, ExitsWithAMessageAndNothingOnStdout) {
    const Output o = run(GetParam().arguments, GetParam().layout);
    // Status 1 stands for a layout or operating point that cannot be used, 2 for a wrong command
    // line.
    EXPECT_EQ(o.status, GetParam().status);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find(GetParam().says), std::string::npos) << o.err;
}

// Each name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Errors, ModuleToolRefusal,
    testing::Values(
        Refused{"MalformedJson", "--json -", "{\"cells\": ", 1, "JSON:"},
        Refused{"NoCells", "--json -", R"({"cell": {"S": 1, "Jph": 0.03, "Rs": 0, "Rsh": 1,
            "Jo": 1e-12, "n": 1, "T": 300}, "cells": 0})", 1, "cells:"},
        Refused{"LightOutside", "-", R"({"cell": {"S": 1, "Jph": 0.03, "Rs": 0, "Rsh": 1,
            "Jo": 1e-12, "n": 1, "T": 300}, "cells": 2, "shade": [{"cell": 0, "light": -1}]})",
                1, "shade[0].light:"},
        Refused{"TemperatureNotPositive", "-", R"({"cell": {"S": 1, "Jph": 0.03, "Rs": 0,
            "Rsh": 1, "Jo": 1e-12, "n": 1, "T": 300}, "cells": 2, "temperature": -5})", 1,
                "temperature:"},
        Refused{"MissingFile", "/nonexistent/layout.json", "", 1, "/nonexistent/layout.json:"},
        Refused{"UnreachableVoltage", "--operating-voltage -100 -", kLeaf, 1,
                "--operating-voltage:"},
        Refused{"BothOperatingPoints", "--operating-voltage 1 --operating-current 1 -", kLeaf, 2,
                "exclude"},
        Refused{"NoFile", "--json", kLeaf, 2, "no layout"},
        Refused{"TwoFiles", "a b", kLeaf, 2, "only one"},
        Refused{"BadPoints", "--points 1 -", kLeaf, 2, "--points"},
        Refused{"UnknownOption", "--lights -", kLeaf, 2, "unknown option"}),
    [](const testing::TestParamInfo<Refused>& info) { return info.param.name; });

// A layout of 100 MB, as a file and as standard input, is refused with the limit named while the
// tool's peak resident size stays under 100 MB: a file from its size, a stream once it passes
// the limit. The tool runs as a child of its own, so that its peak is its own.
TEST(ModuleTool, RefusesAHugeLayoutInBoundedMemory) {
    const std::string file = own_file("huge_layout.json"), err = own_file("huge_stderr.txt");
    {
        std::ofstream out(file, std::ios::binary);
        out << R"({"cell": {"S": 1, "Jph": 0.03, "Rs": 0, "Rsh": 1, "Jo": 1e-12, "n": 1, "T": 300},
                  "cells": 2, "shade": [)";
        const std::string entries = [] {
            std::string block;
            for (int k = 0; k < 10000; ++k) block += R"({"cell": 0, "light": 0.5},)";
            return block;
        }();
        // a failed write (a full disk) makes tellp() -1: stop rather than write on for ever
        while (out && out.tellp() < 100'000'000) out << entries;
        out << R"({"cell": 1, "light": 0.5}]})";
        if (!out.flush()) {
            std::remove(file.c_str());
            FAIL() << "could not write the 100 MB layout to " << file;
        }
    }
    for (const bool as_stream : {false, true}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const int error = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(error, 2);
            if (as_stream) dup2(open(file.c_str(), O_RDONLY), 0);
            const int nothing = open("/dev/null", O_WRONLY);
            dup2(nothing, 1);
            execl(HELVARIN_MODULE, HELVARIN_MODULE, as_stream ? "-" : file.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        ASSERT_EQ(wait4(child, &status, 0, &usage), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1) << (as_stream ? "stream" : "file");
        EXPECT_LT(usage.ru_maxrss, 100 * 1024) << "KB, " << (as_stream ? "stream" : "file");
        std::ifstream e(err);
        const std::string said(std::istreambuf_iterator<char>(e), {});
        EXPECT_NE(said.find("10000000"), std::string::npos) << said;
    }
    std::remove(file.c_str());
}

}  // namespace
