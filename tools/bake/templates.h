#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/node.h"

namespace wumble::bake {

/// Classes or rigs by name, as they are written.
using Sources = std::map<std::string, Entry, std::less<>>;

/// A clip with its `like` and its parameters worked in.
struct Expansion {
    Node clip;
    std::vector<std::string> likes;    ///< Nearest first.
    std::vector<std::string> missing;  ///< The parameters that got no value.
};

Expansion expand(const Node& clip, const Sources& classes);

}  // namespace wumble::bake
