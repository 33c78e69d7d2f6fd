#include "platform/sdl/typesetter.h"

#include "platform/content/budget.h"
#include "platform/display/ranges.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace wumble::sdl {
namespace {

constexpr int rulerPixels = 200;
constexpr float lineHeight = 1.2F;     // in ems
constexpr float outlineWidth = 0.11F;  // in ems
constexpr float smallestSize = 4;
constexpr float shrinkStep = 0.95F;

float alignedShare(Align align) {
    switch (align) {
        case Align::left: return 0;
        case Align::right: return 1;
        default: return 0.5F;
    }
}

int toPixels(float length) {
    return static_cast<int>(std::lround(length));
}

}  // namespace

/// The page that lettering is set on, at a size of so many pixels to the em.
struct Typesetter::Page {
    Page(const TextField& field, const Layout& layout, int em, int fontHeight)
        : scale(static_cast<float>(em) / layout.size),
          outline(field.outline ? std::max(1, toPixels(outlineWidth * static_cast<float>(em))) : 0),
          margin(outline + em / 8 + 1),
          pitch(toPixels(lineHeight * static_cast<float>(em))),
          width(toPixels(field.box.width * scale) + 2 * margin),
          height(fontHeight + pitch * static_cast<int>(layout.lines.size() - 1) + 2 * margin) {}

    double pixels() const { return static_cast<double>(width) * height; }

    float scale;  ///< Pixels to the field's unit.
    int outline;
    int margin;
    int pitch;
    int width;
    int height;
};

Typesetter::Typesetter(std::vector<std::uint8_t> fontFile)
    : file(std::move(fontFile)), ruler(openFont(rulerPixels)), pen(openFont(rulerPixels)) {}

Typesetter::Font Typesetter::openFont(int pixels) const {
    Font font(TTF_OpenFontRW(readerOf(file), SDL_TRUE, pixels));
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

float Typesetter::widthInEms(const std::string& line) const {
    int width = 0;
    TTF_SizeUTF8(ruler.get(), line.c_str(), &width, nullptr);
    return static_cast<float>(width) / rulerPixels;
}

std::vector<std::string> Typesetter::wrap(const std::string& text, float ems) const {
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        lines.emplace_back();
        std::istringstream words(paragraph);
        for (std::string word; words >> word;) {
            std::string& line = lines.back();
            if (line.empty()) {
                line = word;
            } else if (widthInEms(line + ' ' + word) <= ems) {
                line += ' ' + word;
            } else {
                lines.push_back(word);
            }
        }
    }
    return lines;
}

Typesetter::Layout Typesetter::fit(const TextField& field, const std::string& text) const {
    // A line is as high as the letters: larger sizes never fit, and need not be wrapped to be tried.
    float size = field.size;
    while (size > field.box.height && size > smallestSize) size *= shrinkStep;
    for (;; size *= shrinkStep) {
        const float ems = field.box.width / size;
        std::vector<std::string> lines = wrap(text, ems);
        // The space between lines does not count above the first and below the last.
        const float height = size * (1 + lineHeight * static_cast<float>(std::ssize(lines) - 1));
        const bool fits = height <= field.box.height &&
                          ranges::all_of(lines, [&](const std::string& line) { return widthInEms(line) <= ems; });
        if (fits || size <= smallestSize) return {size, std::move(lines)};
    }
}

Typesetter::Lettering Typesetter::set(const TextField& field, const std::string& text, float pixelsPerUnit) {
    if (!ruler || !pen) return {};
    const Layout layout = fit(field, text);
    if (layout.lines.empty()) return {};

    // The font comes in whole pixel sizes only; the box makes up for the rounding.
    int em = std::max(1, toPixels(layout.size * pixelsPerUnit));
    const auto pageOf = [&](int emPixels) {
        TTF_SetFontOutline(pen.get(), 0);
        TTF_SetFontSize(pen.get(), emPixels);
        return Page(field, layout, emPixels, TTF_FontHeight(pen.get()));
    };
    Page shape = pageOf(em);
    // Lettering beyond the budget is set coarser, and drawn enlarged; beyond it at the coarsest, it is not shown.
    while (shape.pixels() > budget::letteringPixels && em > 1) {
        const double share = std::sqrt(static_cast<double>(budget::letteringPixels) / shape.pixels());
        em = std::max(1, std::min(em - 1, static_cast<int>(em * share)));
        shape = pageOf(em);
    }
    if (shape.pixels() > budget::letteringPixels) return {};
    // Named apart, as the browser's compiler lets no lambda capture a structured binding.
    const float scale = shape.scale;
    const int outline = shape.outline;
    const int margin = shape.margin;
    const int pitch = shape.pitch;
    const int width = shape.width;
    const int height = shape.height;
    Surface page(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!page) return {};

    // Blending onto transparent black leaves premultiplied pixels.
    const auto print = [&](Colour colour, int stroke) {
        TTF_SetFontOutline(pen.get(), stroke);
        int top = margin - stroke;
        for (const std::string& line : layout.lines) {
            const SDL_Color ink{colour.red, colour.green, colour.blue, SDL_ALPHA_OPAQUE};
            if (const Surface glyphs{TTF_RenderUTF8_Blended(pen.get(), line.c_str(), ink)}) {
                const int spare = width - 2 * margin - (glyphs->w - 2 * stroke);
                SDL_Rect at{margin - stroke + toPixels(static_cast<float>(spare) * alignedShare(field.align)), top};
                SDL_BlitSurface(glyphs.get(), nullptr, page.get(), &at);
            }
            top += pitch;
        }
    };
    if (field.outline) print(*field.outline, outline);
    print(field.colour, 0);

    const Point size{static_cast<float>(width) / scale, static_cast<float>(height) / scale};
    const Point centre = field.box.centre();
    return {std::move(page), {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}};
}

}  // namespace wumble::sdl
