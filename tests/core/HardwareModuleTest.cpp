// The Verilog and VHDL writers checked by the languages' own tools: every
// module is compiled (iverilog, ghdl) and simulated on every input
// combination, and each output must equal its table on every 0 and 1 row.
// Skipped, with a message, where the tools are not installed.
#include "HardwareModule.h"
#include "MultiFunction.h"
#include "PlaFile.h"
#include "RandomTable.h"
#include "TableText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

using namespace core;

namespace {

// Joins texts by appending (g++ 12 warns, wrongly, on some chains of +).
template <class... T>
std::string Cat(const T &...parts) {
    // Each part is viewed as a string_view, so literals, C strings and std::string mix freely, but
    // a number has to go through Num first.
    std::string text;
    (text.append(std::string_view(parts)), ...);
    return text;
}

std::string Num(std::size_t n) { return std::to_string(n); }

// Which covers the module is written from.
enum class TCoverKind { ckGreedy, ckMinimal, ckShared };

// One module to generate and simulate. Its position in the list names the module (case0, case1 and
// so on) and places its outputs in each simulated line, so ModuleOf, the benches and Check must
// all see the same list in the same order.
struct TCase {
    TMultiFunction function;
    TResultForm form;
    TCoverKind covers;
    // Identifies the case in a failure message; for the single tables it holds or includes the
    // cells themselves.
    std::string what;
};

// The shell's command -v exits with 0 when it finds the tool. Both output streams are dropped, so
// only the status matters.
bool Installed(const char *tool) {
    return std::system(Cat("command -v ", tool, " > /dev/null 2>&1").c_str()) == 0;
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadAll(const std::filesystem::path &path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Builds the writer's input for one case. The name made from the index must match the one the
// benches instantiate, and the port names are passed on exactly as the function has them.
TModule ModuleOf(const TCase &c, std::size_t index) {
    TModule module;
    module.Name = Cat("case", Num(index));
    module.NumInputs = c.function.NumInputs;
    module.InputNames = c.function.InputNames;
    module.Form = c.form;
    // Shared products are chosen over all outputs together, so they are found once before the loop
    // and picked by output inside it. SharedResults is not given the form; Cases pairs ckShared
    // only with rfSumOfProducts.
    const std::vector<TOutputResult> shared =
        c.covers == TCoverKind::ckShared ? SharedResults(c.function).Outputs : std::vector<TOutputResult>{};
    for (std::size_t o = 0; o < c.function.Outputs.size(); ++o) {
        const TCells &cells = c.function.Outputs[o];
        const TOutputResult result = c.covers == TCoverKind::ckShared    ? shared[o]
                                     : c.covers == TCoverKind::ckMinimal ? MinimalResult(cells, c.function.NumInputs, c.form)
                                                                      : GreedyResult(cells, c.function.NumInputs, c.form);
        // ConstantOne must travel with the terms, since an output can have no terms and still be
        // constant 1, like g in the text test below.
        module.Outputs.push_back({c.function.OutputNames[o], result.Terms, result.ConstantOne});
    }
    return module;
}

// The worked examples in both forms, a random table of each size, greedy and
// minimal, and functions of several outputs (also with shared products)
// with names each language must escape.
std::vector<TCase> Cases() {
    // The order matters: the 20 example tables in two forms become cases 0 to 39, the random
    // tables 40 to 55, the decoder 56 to 58 and the PLA 59 to 61.
    std::vector<TCase> cases;
    const char *examples[] = {"01010111", "11100111", "01101001", "1111111111100111", "0110", "010?0101", "10",
                              "00000000", "11111111", "????????", "0111", "0001", "1110", "01010100",
                              "1111101111111111", "???1", "0000000001010101", "0000000001000000", "01", "0?"};
    for (const char *cells : examples) {
        for (const TResultForm form : {TResultForm::rfSumOfProducts, TResultForm::rfProductOfSums}) {
            // The cells loaded here are read back from Table below, so they have to be copied into
            // the case before the next table is loaded.
            TMultiFunction f = NamedFunction(reference::LoadTable(cells));
            f.Outputs.push_back(TCells{});
            std::copy(Table, Table + RowCount(f.NumInputs), f.Outputs[0].begin());
            f.OutputNames = {"y"};
            cases.push_back({f, form, TCoverKind::ckGreedy, cells});
        }
    }
    // The fixed seed gives both language tests the same tables on each run, so a failure can be
    // repeated. The PLA below draws from the same generator, so an added draw here changes its
    // cells too.
    std::mt19937 random(17);
    for (int n = 1; n <= 8; ++n) {
        for (const bool minimal : {false, true}) {
            TMultiFunction f = NamedFunction(n);
            f.Outputs.push_back(TCells{});
            reference::FillRandomCells(random, f.Outputs[0].data(), RowCount(n), 50, 10);
            f.OutputNames = {"y"};
            // The two forms and the two cover kinds are varied together: greedy covers are written
            // as sums of products, minimal ones as products of sums.
            cases.push_back({f, minimal ? TResultForm::rfProductOfSums : TResultForm::rfSumOfProducts,
                             minimal ? TCoverKind::ckMinimal : TCoverKind::ckGreedy,
                             Cat("random ", reference::CellsText(f.Outputs[0].data(), n))});
        }
    }
    // The seven-segment decoder: digits 0 to 9, 10 to 15 don't-care.
    const char *segments[] = {"1011011111??????", "1111100111??????", "1101111111??????", "1011011011??????",
                              "1010001010??????", "1000111111??????", "0011111011??????"};
    TMultiFunction seven = NamedFunction(4);
    for (int s = 0; s < 7; ++s) {
        seven.Outputs.push_back(TCells{});
        // The row number is the digit shown. The first string has 0 at positions 1 and 4, so a_seg
        // must be off for digits 1 and 4 and on for the other eight.
        for (int r = 0; r < 16; ++r)
            seven.Outputs[s][r] = segments[s][r] == '1' ? cvTrue : segments[s][r] == '0' ? cvFalse : cvDontCare;
        seven.OutputNames.push_back(Cat(std::string(1, static_cast<char>('a' + s)), "_seg"));
    }
    cases.push_back({seven, TResultForm::rfSumOfProducts, TCoverKind::ckMinimal, "seven segments"});
    cases.push_back({seven, TResultForm::rfSumOfProducts, TCoverKind::ckShared, "seven segments, shared"});
    cases.push_back({seven, TResultForm::rfProductOfSums, TCoverKind::ckGreedy, "seven segments, product of sums"});
    // A PLA of 6 inputs and 5 outputs with names that are keywords, not
    // identifiers, or differ only by case.
    std::string pla = ".i 6\n.o 5\n.ilb a[0] wire out A signal x.1\n.ob a in f_2 O1 o1\n.type fr\n";
    // Each of the 64 input rows is written exactly once, so no two lines can contradict each other
    // about an output.
    for (int r = 0; r < 64; ++r) {
        pla.append(BinaryText(static_cast<std::uint32_t>(r), 6)).append(" ");
        for (int o = 0; o < 5; ++o) {
            const unsigned draw = random() % 10;
            // Draws 0 and 1 give a dash, 2 to 5 a one and 6 to 9 a zero. Under .type fr ones and
            // zeros are both stated outright, and a dash states neither, which leaves that row
            // don't-care.
            pla += draw < 2 ? '-' : draw < 6 ? '1' : '0';
        }
        pla += "\n";
    }
    TPla read;
    TTextError error;
    // EXPECT and not ASSERT, because an ASSERT macro returns without a value and cannot be used in
    // a function that returns the cases.
    EXPECT_TRUE(ReadPla(pla, read, error)) << error.Message;
    cases.push_back({read.Function, TResultForm::rfSumOfProducts, TCoverKind::ckGreedy, "a PLA with awkward names"});
    cases.push_back({read.Function, TResultForm::rfProductOfSums, TCoverKind::ckMinimal, "a PLA with awkward names, minimal"});
    cases.push_back({read.Function, TResultForm::rfSumOfProducts, TCoverKind::ckShared, "a PLA with awkward names, shared"});
    return cases;
}

// One line per input combination r from 0 to 255: the outputs of every
// case, case after case, each case given r's low bits.
std::string VerilogBench(const std::vector<TCase> &cases) {
    // r has nine bits although eight drive the modules: an eight-bit r would wrap from 255 to 0
    // and the loop condition r < 256 would never become false.
    std::string text = "module bench;\n    reg [8:0] r;\n";
    std::string outputs;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const TMultiFunction &f = cases[k].function;
        std::string ports;
        // Ports are connected by position, so the bench needs no escaped names. The first input is
        // the highest bit of the table's row: three inputs get r[2], r[1], r[0], and the outputs
        // follow, as in the module's port list.
        for (int i = f.NumInputs - 1; i >= 0; --i)
            ports += Cat("r[", Num(static_cast<std::size_t>(i)), "], ");
        for (std::size_t o = 0; o < f.Outputs.size(); ++o) {
            // Case and output number together keep the wires unique; the shared decoder, case 57,
            // drives w57_0 to w57_6.
            const std::string wire = Cat("w", Num(k), "_", Num(o));
            text += Cat("    wire ", wire, ";\n");
            ports += Cat(wire, o + 1 < f.Outputs.size() ? ", " : "");
            outputs += Cat(outputs.empty() ? "" : ", ", wire);
        }
        text += Cat("    case", Num(k), " dut", Num(k), " (", ports, ");\n");
    }
    // The delay of #1 lets the assignments settle before the values are printed. Since %b prints a
    // concatenation from its leftmost member, one character per wire, the characters come in the
    // order Check reads them.
    text += Cat("    initial begin\n        for (r = 0; r < 256; r = r + 1) begin\n            #1 $display(\"%b\", {",
                outputs, "});\n        end\n    end\nendmodule\n");
    return text;
}

// Must print the same lines as VerilogBench, one character per output in case order, because Check
// reads both.
std::string VhdlBench(const std::vector<TCase> &cases) {
    std::string text = "library ieee;\nuse ieee.std_logic_1164.all;\nuse ieee.numeric_std.all;\nuse std.textio.all;\n\n"
                       "entity bench is\nend entity bench;\n\narchitecture run of bench is\n"
                       "    signal r : unsigned(7 downto 0);\n";
    // The loop feeds three places at once: signal declarations go straight into the text, while
    // instances and write calls wait here until the architecture's begin and the process are
    // reached.
    std::string body, write;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const TMultiFunction &f = cases[k].function;
        std::string ports;
        for (int i = f.NumInputs - 1; i >= 0; --i)
            ports += Cat("r(", Num(static_cast<std::size_t>(i)), "), ");
        for (std::size_t o = 0; o < f.Outputs.size(); ++o) {
            const std::string signal = Cat("w", Num(k), "_", Num(o));
            text += Cat("    signal ", signal, " : std_logic;\n");
            ports += Cat(signal, o + 1 < f.Outputs.size() ? ", " : "");
            write += Cat("            write(l, bit_char(", signal, "));\n");
        }
        body += Cat("    dut", Num(k), " : entity work.case", Num(k), " port map (", ports, ");\n");
    }
    // std_logic has more values than 0 and 1; the others are printed as X, which fails on a
    // specified row. The wait of 1 ns makes the new r take effect before the writes, and the final
    // bare wait ends the process so that the simulation can stop.
    text += Cat("    function bit_char(s : std_logic) return character is\n    begin\n"
                "        if s = '1' then return '1'; elsif s = '0' then return '0'; else return 'X'; end if;\n"
                "    end function;\nbegin\n",
                body,
                "    process\n        variable l : line;\n    begin\n        for v in 0 to 255 loop\n"
                "            r <= to_unsigned(v, 8);\n            wait for 1 ns;\n",
                write,
                "            writeline(output, l);\n        end loop;\n        wait;\n    end process;\n"
                "end architecture run;\n");
    return text;
}

// Compares the simulation's lines with the tables.
void Check(const std::vector<TCase> &cases, const std::string &printed, const char *language) {
    std::istringstream lines(printed);
    std::string line;
    int r = 0;
    while (std::getline(lines, line) && r < 256) {
        // Position in the line, carried across cases and outputs. It moves on for don't-care cells
        // too, or the later outputs would be compared with the wrong characters.
        std::size_t at = 0;
        for (const TCase &c : cases) {
            for (const TCells &cells : c.function.Outputs) {
                ASSERT_LT(at, line.size()) << language << ": line " << r << " is short: " << line;
                // A case with fewer than eight inputs sees its table repeated: with three inputs,
                // r = 13 (binary 1101) checks row 5 (101).
                const int row = r % RowCount(c.function.NumInputs);
                const char got = line[at++];
                if (cells[row] != cvDontCare) {
                    ASSERT_EQ(got, cells[row] == cvTrue ? '1' : '0')
                        << language << ", " << c.what << (c.form == TResultForm::rfProductOfSums ? " as a product of sums" : "")
                        << ": row " << row;
                }
            }
        }
        ++r;
    }
    // Catches a simulation that stopped early, including one that printed nothing and so never
    // entered the loop.
    EXPECT_EQ(r, 256) << language << ": the simulation printed " << r << " lines:\n" << printed.substr(0, 2000);
}

class HardwareModule : public testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test processes running at the same time out of each other's
        // folders.
        FFolder = std::filesystem::temp_directory_path() / Cat("hardware-test-", Num(static_cast<std::size_t>(::getpid())));
        std::filesystem::create_directories(FFolder);
    }
    void TearDown() override { std::filesystem::remove_all(FFolder); }

    // Runs a shell command in the folder; its output, and whether it passed.
    bool Run(const std::string &command, std::string &output) {
        const std::string log = (FFolder / "log.txt").string();
        // The log is named by its full path, which stays right after the cd, and the quotes let
        // the folder's name contain spaces. A failed cd also counts as a failed command.
        const int status = std::system(Cat("cd '", FFolder.string(), "' && ", command, " > '", log, "' 2>&1").c_str());
        output = ReadAll(log);
        return status == 0;
    }
    // The temporary stream is closed at the end of the statement, so the file is complete before a
    // tool reads it.
    void Write(const std::string &name, const std::string &text) { std::ofstream(FFolder / name) << text; }

    std::filesystem::path FFolder;
};

}  // namespace

TEST_F(HardwareModule, VerilogCompilesAndGivesEveryRow) {
    if (!Installed("iverilog") || !Installed("vvp"))
        GTEST_SKIP() << "iverilog is not installed (Debian package iverilog)";
    const std::vector<TCase> cases = Cases();
    // All modules go into one file, so their names must differ; the index in each name sees to
    // that.
    std::string modules;
    for (std::size_t k = 0; k < cases.size(); ++k)
        modules.append(WriteModule(ModuleOf(cases[k], k), TNotation::nVerilog)).append("\n");
    Write("modules.v", modules);
    Write("bench.v", VerilogBench(cases));
    std::string output;
    ASSERT_TRUE(Run("iverilog -Wall -o bench.vvp modules.v bench.v", output)) << output << modules.substr(0, 3000);
    // With -Wall a warning alone fails the test, even though the compiler accepted the modules.
    EXPECT_EQ(output.find("warning"), std::string::npos) << output;
    // The -n option keeps vvp from waiting at its interactive prompt.
    ASSERT_TRUE(Run("vvp -n bench.vvp", output)) << output;
    Check(cases, output, "Verilog");
}

TEST_F(HardwareModule, VhdlCompilesAndGivesEveryRow) {
    if (!Installed("ghdl"))
        GTEST_SKIP() << "ghdl is not installed (Debian package ghdl)";
    const std::vector<TCase> cases = Cases();
    std::string modules;
    for (std::size_t k = 0; k < cases.size(); ++k)
        modules.append(WriteModule(ModuleOf(cases[k], k), TNotation::nVhdl)).append("\n");
    Write("modules.vhdl", modules);
    Write("bench.vhdl", VhdlBench(cases));
    std::string output;
    // The modules come before the bench, since the bench instantiates entities from work that must
    // be analysed first. Elaboration then builds bench for the run below.
    ASSERT_TRUE(Run("ghdl -a --std=93c modules.vhdl bench.vhdl && ghdl -e --std=93c bench", output))
        << output << modules.substr(0, 3000);
    ASSERT_TRUE(Run("ghdl -r --std=93c bench", output)) << output;
    Check(cases, output, "VHDL");
}

// The texts themselves, as a person reads them.
TEST(HardwareModuleText, WritesACompleteModule) {
    TModule module;
    module.NumInputs = 3;
    // Bit 0 of a term is the last input: {1, 1} is c, and {6, 6} sets bits 2 and 1, giving a and
    // b. Module name, input names and form are left at their defaults, which the expected texts
    // below show.
    module.Outputs = {{"f", {{1, 1}, {6, 6}}, false}, {"g", {}, true}};
    EXPECT_EQ(WriteModule(module, TNotation::nVerilog),
              "module boolean_function (\n    input wire a,\n    input wire b,\n    input wire c,\n"
              "    output wire f,\n    output wire g\n);\n    assign f = c | (a & b);\n    assign g = 1'b1;\nendmodule\n");
    EXPECT_EQ(WriteModule(module, TNotation::nVhdl),
              "library ieee;\nuse ieee.std_logic_1164.all;\n\nentity boolean_function is\n    port (\n"
              "        a : in std_logic;\n        b : in std_logic;\n        c : in std_logic;\n"
              "        f : out std_logic;\n        g : out std_logic\n    );\nend entity boolean_function;\n\n"
              "architecture sum_of_products of boolean_function is\nbegin\n    f <= c or (a and b);\n    g <= '1';\n"
              "end architecture sum_of_products;\n");
    // A port may not share the module's name.
    module.Outputs[0].Name = "boolean_function";
    // The module gives way and takes the suffix _0.
    EXPECT_NE(WriteModule(module, TNotation::nVerilog).find("module boolean_function_0 ("), std::string::npos);
}
