#include "HardwareModule.h"

#include "TruthTable.h"

#include <algorithm>

namespace core {

namespace {

std::string Lowered(std::string name) {
    for (char &c : name) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

// `wanted`, made longer until no port has it (in VHDL, whatever the case).
std::string FreeName(std::string wanted, const std::vector<std::string> &ports, bool ignoreCase) {
    const auto taken = [&](const std::string &name) {
        return std::any_of(ports.begin(), ports.end(), [&](const std::string &port) {
            return ignoreCase ? Lowered(port) == Lowered(name) : port == name;
        });
    };
    while (taken(wanted))
        wanted += "_0";
    return wanted;
}

bool SameButForCase(const std::vector<std::string> &names) {
    std::vector<std::string> lowered;
    for (const std::string &name : names)
        lowered.push_back(Lowered(name));
    std::sort(lowered.begin(), lowered.end());
    return std::adjacent_find(lowered.begin(), lowered.end()) != lowered.end();
}

}  // namespace

std::string WriteModule(const TModule &Module, TNotation Notation) {
    const bool vhdl = Notation == TNotation::nVhdl;
    const TNotation notation = vhdl ? TNotation::nVhdl : TNotation::nVerilog;
    const int n = std::clamp(Module.NumInputs, MinVars, MaxVars);

    std::vector<std::string> ports;
    for (int i = 0; i < n; ++i)
        ports.push_back(i < static_cast<int>(Module.InputNames.size()) ? Module.InputNames[i] : DefaultInputName(i));
    const std::vector<std::string> inputs(ports);
    for (const TModuleOutput &output : Module.Outputs)
        ports.push_back(output.Name);
    const bool escape = vhdl && SameButForCase(ports);
    std::vector<std::string> spelled;
    for (const std::string &port : ports)
        spelled.push_back(SpelledName(port, notation, escape));
    const std::span<const std::string> spelledInputs(spelled.data(), static_cast<std::size_t>(n));
    const std::string name = FreeName(Module.Name, ports, vhdl);

    std::string text;
    if (!vhdl) {
        text += "module " + name + " (\n";
        for (std::size_t i = 0; i < ports.size(); ++i) {
            text += i < inputs.size() ? "    input wire " : "    output wire ";
            text += spelled[i];
            text += i + 1 < ports.size() ? ",\n" : "\n";
        }
        text += ");\n";
    } else {
        text += "library ieee;\nuse ieee.std_logic_1164.all;\n\n";
        text += "entity " + name + " is\n    port (\n";
        for (std::size_t i = 0; i < ports.size(); ++i) {
            text += "        " + spelled[i] + (i < inputs.size() ? " : in std_logic" : " : out std_logic");
            text += i + 1 < ports.size() ? ";\n" : "\n";
        }
        text += "    );\nend entity " + name + ";\n\n";
    }

    std::vector<std::string> taken(ports);
    taken.push_back(name);
    const std::string architecture =
        FreeName(Module.Form == TResultForm::rfSumOfProducts ? "sum_of_products" : "product_of_sums", taken, true);
    if (vhdl)
        text += "architecture " + architecture + " of " + name + " is\nbegin\n";
    for (std::size_t o = 0; o < Module.Outputs.size(); ++o) {
        const TModuleOutput &output = Module.Outputs[o];
        const std::string expression = WriteSpelledExpression(output.Terms.data(), static_cast<int>(output.Terms.size()),
                                                              n, Module.Form, output.ConstantOne, notation,
                                                              spelledInputs, true);
        const std::string &target = spelled[inputs.size() + o];
        text += vhdl ? "    " + target + " <= " + expression + ";\n" : "    assign " + target + " = " + expression + ";\n";
    }
    text += vhdl ? "end architecture " + architecture + ";\n" : "endmodule\n";
    return text;
}

}  // namespace core
