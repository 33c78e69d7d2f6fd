/*
 * Bakes the content folder given first into the output folder given second, printing faults; the
 * exit code is 0 without faults, 1 with them, 2 for wrong usage.
 */
#include <iostream>

#include "bake/bake.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: bake CONTENT_DIR OUT_DIR\n";
        return 2;
    }
    try {
        const std::vector<std::string> faults = wumble::bake::bakeUnits({argv[1], argv[2]});
        for (const std::string& fault : faults) std::cerr << fault << '\n';
        return faults.empty() ? 0 : 1;
    } catch (const std::exception& fault) {
        std::cerr << "bake: " << fault.what() << '\n';
        return 1;
    }
}
