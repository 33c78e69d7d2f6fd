/*
 * Draws cells into PNG files: many on a sheet, or one as a view, a cut-out or an icon. Apart from
 * the view, which draws its list as it is, each picks an area in the clip's own space, leads it
 * through the cell's `toList` and has the canvas fit it to a rectangle of pixels. For a sheet,
 * `Layout` first places all the boxes without drawing, since the canvas needs its size at the
 * start and `fittingScale` has to compare several layouts.
 */
#include "look/contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/sdl/canvas.h"

namespace wumble::look {
namespace {

// In pixels.
constexpr float sheetWidth = 1640;
constexpr float wantedHeight = 1300;
constexpr float gap = 8;
constexpr float captionHeight = 22;
constexpr float narrowestCell = 90;

constexpr Colour paper{250, 246, 238};
constexpr Colour backing{205, 226, 232};
constexpr Colour ink{70, 55, 60};

// Sets out one box of whole pixels for each cell, in the same order, with room for its caption
// below.
struct Layout {
    Layout(const std::vector<Cell>& cells, float scale) {
        float x = gap;
        for (const Cell& cell : cells) {
            const float cellWidth = std::max(narrowestCell, std::ceil(cell.box.width * scale));
            // At x 1500, a cell 140 wide would need 1648 of the 1640 pixels and starts a new row.
            // The test for `x > gap` keeps a cell that is first in its row there, however wide, so
            // no empty row arises.
            if (x > gap && (cell.startsRow || x + cellWidth + gap > sheetWidth)) x = endRow();
            boxes.push_back({x, height, cellWidth, std::max(1.0F, std::ceil(cell.box.height * scale))});
            x += cellWidth + gap;
            width = std::max(width, x);
        }
        // Without this, the last row would keep its uneven heights and add nothing to the height
        // of the sheet.
        endRow();
    }

    /// Stands the cells of the last row on one line, and gives the x at which the next row starts.
    float endRow() {
        float tallest = 0;
        for (std::size_t i = rowStart; i < boxes.size(); ++i) tallest = std::max(tallest, boxes[i].height);
        // `rowStart` ends up at the first box of the next row. A tallest picture of 100 moves that
        // row down by 100 + 22 + 8 = 130.
        for (; rowStart < boxes.size(); ++rowStart) boxes[rowStart].height = tallest;
        height += tallest + captionHeight + gap;
        return gap;
    }

    std::vector<Rect> boxes;
    std::size_t rowStart = 0;
    float width = 0;
    float height = gap;
};

float fittingScale(const std::vector<Cell>& cells) {
    // Runs from large to small, so the first that fits is the largest. The last resort below is
    // taken even if it does not fit.
    for (const float scale : {2.4F, 2.0F, 1.5F, 1.25F, 1.0F}) {
        const Layout layout(cells, scale);
        if (layout.width <= sheetWidth && layout.height <= wantedHeight) return scale;
    }
    return 0.75F;
}

void drawCell(Canvas& canvas, const Cell& cell, const Rect& pixels, float scale) {
    // The box can be larger than the cell needs, through the least width or a taller neighbour.
    // The area shown grows with it, which keeps the scale, and the cell stands centred at the
    // bottom. At scale 2, a cell 20 wide in a box of 90 pixels shows 45 units, 12.5 more on each
    // side.
    const float width = pixels.width / scale;
    const float height = pixels.height / scale;
    const Rect shown{cell.box.centre().x - width / 2, cell.box.bottom() - height, width, height};
    canvas.draw(cell.list, cell.toList.apply(shown), pixels);
}

}  // namespace

void saveContactSheet(const std::vector<Cell>& cells, std::optional<float> scale, const Content& content,
                      const std::string& file) {
    if (!scale) scale = fittingScale(cells);
    const Layout layout(cells, *scale);
    Canvas canvas(content, static_cast<int>(layout.width), static_cast<int>(layout.height));
    canvas.clear(paper);
    std::vector<TextField> captions(cells.size());  // The canvas knows a field by its address.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Rect& pixels = layout.boxes[i];
        captions[i] = {cells[i].caption, {pixels.x, pixels.bottom(), pixels.width, captionHeight}, 15, ink};
        const Rect both = pixels.united(captions[i].box);
        // The same rectangle serves as area and as target, so the backing and the caption are
        // given straight in pixels.
        canvas.draw({draw::Fill{pixels, backing}, draw::Text{&captions[i], cells[i].caption}}, both, both);
        drawCell(canvas, cells[i], pixels, *scale);
    }
    canvas.savePng(file);
}

void saveView(const Cell& cell, float scale, const Content& content, const std::string& file) {
    Canvas canvas(content, static_cast<int>(viewWidth * scale), static_cast<int>(viewHeight * scale));
    canvas.clear(backing);
    canvas.draw(cell.list);
    canvas.savePng(file);
}

void saveCutOut(const Cell& cell, float scale, const Content& content, const std::string& file) {
    // Rounded up so that no edge is cut. The area below is worked out from the rounded size, which
    // keeps the scale exact: 10.3 units at scale 2 take 21 pixels and show 10.5 units.
    const int width = static_cast<int>(std::ceil(cell.box.width * scale));
    const int height = static_cast<int>(std::ceil(cell.box.height * scale));
    if (width <= 0 || height <= 0) throw std::runtime_error("it shows nothing");
    Canvas canvas(content, width, height);
    canvas.clearToTransparent();
    canvas.draw(cell.list, cell.toList.apply(Rect{cell.box.x, cell.box.y, width / scale, height / scale}));
    canvas.savePng(file);
}

void saveIcon(const Cell& cell, int side, const Content& content, const std::string& file) {
    // A box of 40 by 20 is shown in an area of 40 by 40, with 10 clear units above and below it.
    const float extent = std::max(cell.box.width, cell.box.height);
    if (extent <= 0) throw std::runtime_error("it shows nothing");
    Canvas canvas(content, side, side);
    canvas.clearToTransparent();
    const Point centre = cell.box.centre();
    canvas.draw(cell.list, cell.toList.apply(Rect{centre.x - extent / 2, centre.y - extent / 2, extent, extent}));
    canvas.savePng(file);
}

}  // namespace wumble::look
