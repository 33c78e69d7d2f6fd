#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/definitions.h"
#include "platform/sdl/handles.h"

namespace wumble::sdl {

/// Turns text fields into pixels: wrapped at the box's width, centred in its height, shrunk until they fit.
class Typesetter {
public:
    struct Lettering {
        Surface pixels;  ///< Premultiplied; null when there is nothing to show.
        Rect box;        ///< Where they lie, in the field's units.
    };

    explicit Typesetter(std::vector<std::uint8_t> fontFile);

    Lettering set(const TextField& field, const std::string& text, float pixelsPerUnit);

private:
    struct Library {
        Library() { TTF_Init(); }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library() { TTF_Quit(); }
    };
    using Font = Handle<TTF_Font, TTF_CloseFont>;
    struct Layout {
        float size;
        std::vector<std::string> lines;
    };

    struct Page;

    Font openFont(int pixels) const;
    float widthInEms(const std::string& line) const;
    std::vector<std::string> wrap(const std::string& text, float ems) const;
    Layout fit(const TextField& field, const std::string& text) const;

    Library library;
    std::vector<std::uint8_t> file;
    Font ruler;  ///< Of one fixed size, so that lines break alike in every window.
    Font pen;
};

}  // namespace wumble::sdl
