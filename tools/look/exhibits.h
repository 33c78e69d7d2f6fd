#pragma once

#include "bake/compiler.h"
#include "look/request.h"

namespace wumble::look {

/// A baked class to show, and how.
struct Exhibit {
    Mode mode = Mode::labels;  ///< `labels`, `strip` or `view`.
    std::string className;
    std::string frame;
    std::string caption;
};

/// The exhibits for some subjects, with the YAML of those that are no classes of the content.
struct Exhibition {
    Exhibition() = default;
    Exhibition(const std::vector<Subject>& subjects, bake::Compiler& compiler);

    std::vector<Exhibit> exhibits;
    std::string extraClasses;

private:
    void addMadeUp(Mode mode, const std::string& clip, const std::string& caption, const std::string& frame = "");
    void addClip(const Subject& subject);
    void addWords(const Subject& subject, const bake::Rig& rig);
    void addMotions(const Subject& subject, const bake::Rig& rig);
};

}  // namespace wumble::look
