// habitra-layercheck SOURCE_ROOT LAYERS_FILE: lists every include that
// breaks the layers and every place that breaks a promise beside them (SQL
// outside its folder, a widget an engine includes, a read of the clock
// outside the calendar ...); exit code 1 when there is one, 2 on a usage
// error.
#include "LayerCheck.h"

#include <iostream>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: habitra-layercheck SOURCE_ROOT LAYERS_FILE\n";
        return 2;
    }
    const TLayerRules rules = ReadLayerRules(argv[2]);
    if (rules.Layers.empty()) {
        std::cerr << "no layers in " << argv[2] << "\n";
        return 2;
    }
    const std::vector<TLayerViolation> violations = CheckSourceTree(argv[1], rules);
    for (const TLayerViolation &violation : violations)
        std::cout << DescribeViolation(violation) << "\n";
    if (!violations.empty())
        std::cout << violations.size() << " place(s) break the layers (see ARCHITECTURE.md)\n";
    return violations.empty() ? 0 : 1;
}
