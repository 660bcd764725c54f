// habitra-layercheck SOURCE_ROOT LAYERS_FILE: lists every include that
// breaks the layers; exit code 1 when there is one, 2 on a usage error.
#include "LayerCheck.h"

#include <iostream>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: habitra-layercheck SOURCE_ROOT LAYERS_FILE\n";
        return 2;
    }
    const std::vector<TLayer> layers = ReadLayers(argv[2]);
    if (layers.empty()) {
        std::cerr << "no layers in " << argv[2] << "\n";
        return 2;
    }
    const std::vector<TLayerViolation> violations = CheckLayers(argv[1], layers);
    for (const TLayerViolation &violation : violations)
        std::cout << DescribeViolation(violation) << "\n";
    if (!violations.empty())
        std::cout << violations.size() << " include(s) break the layers (see ARCHITECTURE.md)\n";
    return violations.empty() ? 0 : 1;
}
