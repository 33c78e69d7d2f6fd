/*
 * Paints a flat list of draw commands with SDL, redoing just the changed pixels of the last
 * picture where that is cheaper. `draw` finds opaque covers, announces pictures to the cache,
 * compares the list with the last one, then walks it; nested groups are cut off the front of the
 * list and drawn by recursion. Shapes become triangles placed by `toPixels` and by what `bind` set
 * last, so code that draws into another target must bind its own again. Glows and shaped masks go
 * through borrowed layers; steady boxed groups are kept as pictures.
 */
#include "platform/sdl/renderer.h"
#include "platform/display/ranges.h"
#include "platform/display/shown_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <type_traits>
#include <utility>

namespace wumble::sdl {
namespace {

// Colour and alpha get the same factors, so a layer's alpha builds up just as its colours do and
// the layer can later be blended like any other premultiplied picture.
SDL_BlendMode blendMode(SDL_BlendFactor source, SDL_BlendFactor destination) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

// The source is not multiplied by its alpha again, as its colours are premultiplied.
// Half-transparent white, 128 in each channel, over solid black gives 128 in the colours and 128 +
// 127 = 255 in alpha.
const SDL_BlendMode blendOver = blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
// Sums the weighted copies of a blur. The layer beneath has to start out transparent, or old
// pixels would be added in.
const SDL_BlendMode blendAdd = blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE);
/// Keeps what is there only where the source is solid.
const SDL_BlendMode blendCut = blendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
/// Gives what is there the source's colour and keeps its shape.
const SDL_BlendMode blendDye = blendMode(SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ZERO);

// As a tint, white leaves a texture's colours as they are, so that the alpha alone fades it.
constexpr Colour white{255, 255, 255};
constexpr Rect wholeTexture{0, 0, 1, 1};

/// A bell curve sampled every `blurSpacing` standard deviations; the weights add up to 1.
constexpr std::array blurWeights{0.009F, 0.022F, 0.045F, 0.078F, 0.117F, 0.149F, 0.160F,
                                 0.149F, 0.117F, 0.078F, 0.045F, 0.022F, 0.009F};
constexpr float blurSpacing = 0.4F;
constexpr float blurTapsEachWay = (blurWeights.size() - 1) / 2.0F;

// The clamp keeps a channel within a byte when alpha lies outside 0 to 1. A channel of 200 at
// alpha 0.5 becomes 100, and the alpha itself 128.
SDL_Color premultiplied(Colour colour, float alpha) {
    alpha = std::clamp(alpha, 0.0F, 1.0F);
    const auto faded = [&](float channel) { return static_cast<Uint8>(std::lround(channel * alpha)); };
    return {faded(colour.red), faded(colour.green), faded(colour.blue), faded(255)};
}

// Uses lengths rather than `a` and `d` alone, so that turning does not change the result: a
// quarter turn at scale 2 has zeros in `a` and `d`, but still gives 2.
float largestScale(const Matrix& matrix) {
    return std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
}

// A negative margin shrinks the box, which `findCovers` uses to stay clear of uncertain edges.
Rect grown(const Rect& box, Point margin) {
    return {box.x - margin.x, box.y - margin.y, box.width + 2 * margin.x, box.height + 2 * margin.y};
}

Rect moved(const Rect& box, float x, float y) {
    return {box.x + x, box.y + y, box.width, box.height};
}

/// The whole pixels that the box touches.
Rect covered(const Rect& box) {
    // A box from 1.2 to 3.5 becomes 1 to 4. The far edge is rounded up before the width is taken;
    // rounding the width itself could lose the last pixel.
    const Point corner{std::floor(box.x), std::floor(box.y)};
    return {corner.x, corner.y, std::ceil(box.right()) - corner.x, std::ceil(box.bottom()) - corner.y};
}

/// The whole pixels whose centres lie in the box: those that drawing it paints.
Rect painted(const Rect& box) {
    // A box from 1.6 to 3.4 becomes 2 to 3, since 2.5 is the one pixel centre within it; `covered`
    // would give 1 to 4.
    const Point corner{std::round(box.x), std::round(box.y)};
    return {corner.x, corner.y, std::round(box.right()) - corner.x, std::round(box.bottom()) - corner.y};
}

/// Takes the commands before the group's next divider or end off the front of `rest`, and drops that marker.
std::span<const draw::Command> takeSection(std::span<const draw::Command>& rest) {
    // `depth` counts the groups opened inside this section, so their dividers and ends are passed
    // over. For a mask, the first call gives its shape and the second gives what is masked, nested
    // groups included.
    std::size_t length = 0;
    for (int depth = 0; length < rest.size(); ++length) {
        const draw::Command& command = rest[length];
        const bool ends = std::holds_alternative<draw::End>(command);
        if (depth == 0 && (ends || std::holds_alternative<draw::BeginMasked>(command))) break;
        if (std::holds_alternative<draw::BeginGlow>(command) || std::holds_alternative<draw::BeginMask>(command)) {
            ++depth;
        }
        // Reached only for the end of a nested group, because at depth 0 an end has already left
        // the loop.
        if (ends) --depth;
    }
    const auto section = rest.first(length);
    // The marker goes too, so that the next call starts right behind it. The limit leaves `rest`
    // empty when the list ran out without a marker.
    rest = rest.subspan(std::min(length + 1, rest.size()));
    return section;
}

// An unlit glow has no halo, so its contents are drawn straight onto the target without layers.
// Announcing, drawing and measuring must agree on this.
bool isLit(const Glow& glow) {
    return glow.strength > 0 && glow.opacity > 0;
}

// A mask whose shape is one lone fill can be done by clipping; two fills already need a layer. The
// result points into the list and lives no longer than it.
const draw::Fill* asBox(std::span<const draw::Command> shape) {
    return shape.size() == 1 ? std::get_if<draw::Fill>(&shape.front()) : nullptr;
}

Point sizeOf(const Texture& texture) {
    SDL_Point size{};
    SDL_QueryTexture(texture.get(), nullptr, nullptr, &size.x, &size.y);
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

SDL_Renderer* openDevice(SDL_Window& window, bool waitForDisplay) {
    // SDL reads this hint when it creates the renderer, so it has to be set before.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 flags =
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0);
    // The index of -1 lets SDL take the first driver that supports the flags. Among them are
    // target textures, without which there could be no layers.
    return require(SDL_CreateRenderer(&window, -1, flags), "no graphics device");
}

}  // namespace

/// A borrowed texture that stands for the pixels of `area`, of which those of `drawn` are cleared and bound for
/// drawing.
class Renderer::Layer {
public:
    // Smooth sampling reads a little beyond the area.
    Layer(Renderer& renderer, const Rect& area, const Rect& drawn)
        : renderer(renderer), extent(grown(covered(area), {2, 2})) {
        // A borrowed texture still holds what its last user drew. The margin is cleared along with
        // the part, because smooth sampling at the edges would otherwise pull old pixels in.
        const Rect cleared = grown(covered(drawn), {2, 2});
        // Must come before the target is made: it sets the texture and widens `extent` to the
        // texture's size.
        borrow();
        target = {texture.get(), drawn, {extent.x, extent.y}, {}, {}, area};
        // Bound first with the wider clip and no outline, so that the clearing reaches the margin
        // and is not cut. The second binding then narrows the clip to what may be drawn.
        renderer.bind({target.texture, cleared, target.origin});
        // Without blending, the transparent colour replaces the pixels; blended over them it would
        // change nothing.
        renderer.fill(cleared, {}, SDL_BLENDMODE_NONE);
        renderer.bind(target);
    }
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;
    ~Layer() {
        // After `keep` the texture is empty here and nothing goes back to the spares.
        if (texture) renderer.spareLayers.push_back(std::move(texture));
    }

    /// Takes the texture for good, with the pixels for which it stands.
    std::pair<Texture, Rect> keep() && { return {std::move(texture), extent}; }

    /// Where `part` lies on the texture, in shares of its sides.
    Rect shareOf(const Rect& part) const {
        // With an extent that starts at 10 and is 256 wide, a part from 74 to 138 has its left
        // side at 64 / 256 = 0.25 and a width of 0.25.
        return Matrix::placed({}, {1 / extent.width, 1 / extent.height}).apply(moved(part, -extent.x, -extent.y));
    }

    Target target;

private:
    /// Any spare that is large enough serves. Else one is replaced by a larger, in steps, so that an object which
    /// moves or grows soon finds a layer that lasts.
    void borrow() {
        // An extent of 300 by 90 gets a texture of 384 by 128.
        constexpr float step = 128;
        // Tells `draw` to keep the spares. A frame that borrows no layer drops them when it ends.
        renderer.usedLayers = true;
        auto& spares = renderer.spareLayers;
        const auto spare = ranges::find_if(spares, [&](const Texture& each) {
            return sizeOf(each).x >= extent.width && sizeOf(each).y >= extent.height;
        });
        if (spare != spares.end()) {
            texture = std::move(*spare);
            spares.erase(spare);
        } else {
            Point size{std::ceil(extent.width / step) * step, std::ceil(extent.height / step) * step};
            if (!spares.empty()) {
                // The replacement is at least as large as the one it replaces in both directions,
                // so it serves the former user too: a spare of 256 by 512 and a need of 384 by 128
                // make 384 by 512.
                size = {std::max(size.x, sizeOf(spares.back()).x), std::max(size.y, sizeOf(spares.back()).y)};
                renderer.software.destroyTarget(std::move(spares.back()));
                spares.pop_back();
            }
            texture.reset(
                require(SDL_CreateTexture(renderer.device(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          static_cast<int>(size.x), static_cast<int>(size.y)),
                        "no memory for a layer"));
            // Halos are made small and stretched when copied, which needs smooth sampling.
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        }
        // Shares are counted from the texture's real sides. Were the extent left at the size asked
        // for, copies from a larger spare would come out stretched.
        extent.width = sizeOf(texture).x;
        extent.height = sizeOf(texture).y;
    }

    Renderer& renderer;
    // Its corner is the texture's first pixel and serves as the target's origin. Its size is that
    // of the texture, which may be larger than the area.
    Rect extent;
    Texture texture;
};

Renderer::Renderer(SDL_Window& window, const Content& content, bool waitForDisplay)
    : deviceHandle(openDevice(window, waitForDisplay)), cache(*deviceHandle, content) {
    // Not every SDL driver supports composed blend modes, and those that do not refuse them here.
    // Found out at the start, this does not spoil frames later.
    if (SDL_SetRenderDrawBlendMode(device(), blendOver) != 0) throw Error("the graphics device cannot blend");
}

// Returns false, with nothing drawn, when pictures are still missing and cannot be waited for.
// What is remembered of the last frame then stays as it was, so the next call still compares with
// what was really drawn.
bool Renderer::draw(const DrawList& list, const Rect& view, const Rect& pixels, std::optional<SDL_Color> background,
                    bool onLastPicture) {
    const Point scale{pixels.width / view.width, pixels.height / view.height};
    // Takes the view's corner to the corner of `pixels`: at scale 2, a view that starts at 10
    // shifted onto pixel 0 gives an offset of -20.
    toPixels = Matrix::placed({pixels.x - view.x * scale.x, pixels.y - view.y * scale.y}, scale);
    std::vector<Cover> covers;
    findCovers(list, covered(pixels), covers);
    const Target screen{SDL_GetRenderTarget(device()), pixels, {}, covers, {}, pixels};
    screenTexture = screen.texture;
    // Must be worked out before `lastList` is replaced below. Groups do not count a repeated frame
    // towards getting a picture.
    repeats = list == lastList;
    announce(list, screen);
    if (cache.prepareAnnounced()) software.releaseLastBatch();
    if (!Decoders::canWait && cache.lacksPictures()) {
        // Both ways out of this method end the cache's frame.
        cache.endFrame();
        return false;
    }
    // Beneath a cover of the whole view nothing is seen, whatever changes there.
    const auto seen = ShownPicture::seenPart(list);
    // The positions of the pieces count from the start of the whole list, not of the seen part,
    // because `boxedGroupOf` later looks them up in the whole list.
    std::vector<Piece> pieces = piecesOf(seen, static_cast<std::size_t>(seen.data() - list.data()), covered(pixels),
                                         [this](Commands piece) { return paintedBy(piece); });
    // The old pixels may be kept only if the same view was last drawn to the same place on the
    // same texture. After `forgetTextures` there is no last frame, so the next one is drawn whole.
    paintsChangesOnly = onLastPicture && lastFrame == pixels && lastView == view && lastScreen == screen.texture;
    // Has to happen before the drawing, which takes entries out of `lastBoxedGroups`, and before
    // `lastList` and `lastPieces` are replaced.
    changed = paintsChangesOnly ? changesSince(list, pieces) : Region{};
    // Where the boxes of change are wide or many, a whole frame costs less than drawing them one by one.
    if (!paintsChangesOnly || !changesCostLess(pieces, changed, covered(pixels))) {
        // Switched off before the clearing and drawing below, since `triangles` and `paintedPart`
        // both go by it.
        paintsChangesOnly = false;
        changed = {covered(pixels)};
    }
    if (background) {
        SDL_SetRenderDrawColor(device(), background->r, background->g, background->b, background->a);
        if (paintsChangesOnly) {
            // Where an opaque picture or fill will paint over it, the background would not be seen: a clear would
            // cost nothing, but a box must be filled like any shape.
            Region bare = changed;
            for (const Cover& cover : covers) subtract(bare, cover.pixels);
            // The background replaces the old pixels, as a clear would, even where it is
            // translucent itself.
            SDL_SetRenderDrawBlendMode(device(), SDL_BLENDMODE_NONE);
            for (const Rect& part : bare) {
                const SDL_FRect box{part.x, part.y, part.width, part.height};
                SDL_RenderFillRectF(device(), &box);
            }
        } else {
            // SDL clears the whole target here, whatever the clip, so pixels outside `pixels` are
            // lost too.
            SDL_RenderClear(device());
        }
    }
    usedLayers = false;
    drawAll(list, screen);
    // By now the groups that were drawn have moved to `boxedGroups`; what is left among the last
    // ones was not drawn.
    forgetBoxedGroups();
    if (!repeats) lastList = list;
    lastPieces = std::move(pieces);
    lastFrame = pixels;
    lastView = view;
    lastScreen = screen.texture;
    paintsChangesOnly = false;
    if (!usedLayers) dropSpareLayers();
    // Left in place, the clip would also cut the background boxes of the next frame, which are
    // filled before anything is bound.
    SDL_RenderSetClipRect(device(), nullptr);
    cache.endFrame();
    return true;
}

// Without a last frame, nothing that was drawn before is relied on, and the remaining pieces of
// that frame are not compared with.
void Renderer::forgetTextures() {
    cache.clear();
    spareLayers.clear();
    boxedGroups.clear();
    lastBoxedGroups.clear();
    lastList.clear();
    lastFrame.reset();
}

// Gathers the pixel boxes that an opaque command paints completely, each with the command's
// address, by which `visiblePart` tells what lies beneath it. A cover that claimed a pixel too
// many would leave a hole there.
void Renderer::findCovers(Commands commands, const Rect& clip, std::vector<Cover>& covers) const {
    // Small covers would only cut what lies beneath into crumbs.
    constexpr float leastShareOfView = 0.03F;
    // On a view of 2,000,000 pixels, a cover needs at least 60,000.
    const float leastPixels = leastShareOfView * viewWidth * toPixels.a * viewHeight * toPixels.d;
    while (!commands.empty()) {
        const draw::Command& command = commands.front();
        commands = commands.subspan(1);
        const auto add = [&](const auto& item, const Rect& box, float margin) {
            // The slightest transparency lets what is beneath show through.
            if (item.alpha < 1 || box.empty()) return;
            const Matrix matrix = toPixels * item.matrix;
            const Rect inner = matrix.isUpright() ? matrix.apply(box) : uprightWithin(outlineOf(box, matrix));
            const Rect pixels = painted(grown(inner, {margin, margin})).intersection(clip);
            if (!pixels.empty() && pixels.width * pixels.height >= leastPixels) covers.push_back({&command, pixels});
        };
        if (const auto* sprite = std::get_if<draw::Sprite>(&command)) {
            add(*sprite, sprite->picture->opaqueBox, -0.1F);  // An edge through a pixel's centre may round either way.
        } else if (const auto* box = std::get_if<draw::Fill>(&command)) {
            add(*box, box->box, 0);
        } else if (std::holds_alternative<draw::BeginGlow>(command)) {
            // Called to move past the group; otherwise its contents would be taken for commands
            // outside it. They are never counted as covers.
            takeSection(commands);
        } else if (const auto* mask = std::get_if<draw::BeginMask>(&command)) {
            const draw::Fill* kept = asBox(takeSection(commands));
            const Commands inside = takeSection(commands);
            if (!kept) continue;  // A shape's layer is drawn as a whole.
            const Rect seen = kept->matrix.isUpright()
                                  ? covered(toPixels.apply(mask->box))
                                  : painted(uprightWithin(outlineOf(kept->box, toPixels * kept->matrix)));
            // The smaller clip keeps a cover from claiming pixels that the mask hides.
            findCovers(inside, seen.intersection(clip), covers);
        }
    }
}

// Walks the list as `drawAll` does, with the same visibility tests and scales, so that the cache
// hears of what the drawing will ask for. A change to one walk needs the same change in the other.
void Renderer::announce(Commands commands, const Target& target) {
    while (!commands.empty()) {
        const draw::Command& command = commands.front();
        commands = commands.subspan(1);
        if (const auto* sprite = std::get_if<draw::Sprite>(&command)) {
            const Matrix matrix = toPixels * sprite->matrix;
            if (!visiblePart(command, matrix.apply(sprite->picture->box), target).empty()) {
                cache.keep(*sprite->picture, largestScale(matrix));
            }
        } else if (const auto* text = std::get_if<draw::Text>(&command)) {
            cache.lettering(*text->field, text->text, largestScale(toPixels * text->matrix));
        } else if (const auto* glow = std::get_if<draw::BeginGlow>(&command)) {
            const Commands inside = takeSection(commands);
            const Rect box = covered(toPixels.apply(glow->box)).intersection(target.clip);
            // A lit glow is drawn into a layer of its own, where covers on the screen hide
            // nothing, so its target has none. An unlit one keeps the covers.
            if (!box.empty()) announce(inside, isLit(glow->glow) ? Target{nullptr, box} : target);
        } else if (const auto* mask = std::get_if<draw::BeginMask>(&command)) {
            const Commands shape = takeSection(commands);
            const Commands inside = takeSection(commands);
            const Rect box = covered(toPixels.apply(mask->box)).intersection(target.clip);
            if (box.empty()) continue;
            if (asBox(shape)) {
                announce(inside, {target.texture, box, target.origin, target.covers});
            } else {
                // The contents come before the shape, in the order in which `drawMasked` draws
                // them.
                announce(inside, {nullptr, box});
                announce(shape, {nullptr, box});
            }
        }
    }
}

// An empty region means that the command is hidden or out of the clip. Otherwise it holds the box
// less the covers that are drawn later.
Region Renderer::visiblePart(const draw::Command& command, const Rect& pixels, const Target& target) {
    const Rect box = covered(pixels).intersection(covered(target.clip));
    if (box.empty()) return {};
    Region region{box};
    for (const Cover& cover : target.covers) {
        // Commands lie one after another in the list, so a higher address means drawn later, on
        // top. This holds only for covers and commands of the same list; layers, whose commands
        // may come from elsewhere, have no covers.
        if (cover.by > &command && cover.pixels.overlaps(box)) subtract(region, cover.pixels);
    }
    return region;
}

// Binds the target once. Whatever draws a group must leave this target bound, since the commands
// after it are drawn without binding again.
void Renderer::drawAll(Commands commands, const Target& target) {
    bind(target);
    while (!commands.empty()) {
        const draw::Command& command = commands.front();
        commands = commands.subspan(1);
        if (const auto* sprite = std::get_if<draw::Sprite>(&command)) {
            drawSprite(*sprite, visiblePart(command, (toPixels * sprite->matrix).apply(sprite->picture->box), target));
        } else if (const auto* box = std::get_if<draw::Fill>(&command)) {
            drawFill(*box, visiblePart(command, (toPixels * box->matrix).apply(box->box), target));
        } else if (const auto* text = std::get_if<draw::Text>(&command)) {
            drawText(*text);
        } else if (const auto* glow = std::get_if<draw::BeginGlow>(&command)) {
            drawGlowing(*glow, takeSection(commands), target);
        } else if (const auto* mask = std::get_if<draw::BeginMask>(&command)) {
            // Taken in a statement of its own: C++ does not fix the order in which arguments are
            // evaluated, and two calls in one argument list could swap the shape and the contents.
            const Commands shape = takeSection(commands);
            drawMasked(*mask, shape, takeSection(commands), target);
        }
    }
}

void Renderer::drawSprite(const draw::Sprite& sprite, Region visible) {
    if (visible.empty()) return;  // It is not even uploaded.
    const Matrix matrix = toPixels * sprite.matrix;
    const TextureCache::Image& image = cache.picture(*sprite.picture, largestScale(matrix));
    // Without patches there is nothing to build a mesh from, and the picture is drawn as one quad.
    if (!image.texture || image.level->patches.empty()) {
        drawImage(image, matrix, sprite.alpha);
        return;
    }
    const Rect& box = image.box;
    // Patches are placed in the level's pixels. A level 512 wide for a box 128 wide is scaled by
    // 0.25, so that each level fills the same box.
    const Matrix toBox =
        Matrix::placed({box.x, box.y}, {box.width / image.level->width, box.height / image.level->height});
    // The mesh is built relative to the bound texture's corner, so the visible parts have to be
    // moved there as well.
    for (Rect& part : visible) part = moved(part, -origin.x, -origin.y);
    mesh.build(*image.level, Matrix::placed({-origin.x, -origin.y}) * matrix * toBox, std::min(sprite.alpha, 1.0F),
               visible);
    triangles(nullptr, mesh.shaded, blendOver);
    triangles(image.texture.get(), mesh.textured, blendOver);
}

void Renderer::drawFill(const draw::Fill& box, const Region& visible) {
    const Matrix matrix = toPixels * box.matrix;
    const SDL_Color colour = premultiplied(box.colour, box.alpha);
    if (!matrix.isUpright()) {
        // A turned box does not follow the pixel grid and is drawn in one piece; covers above it
        // paint over what they hide.
        quad(nullptr, {}, box.box, matrix, colour, blendOver);
        return;
    }
    for (const Rect& part : visible) {
        // Rounded to whole pixels before it is cut, so that neighbouring parts meet at exact
        // edges. A translucent fill would show a seam at any gap or overlap.
        const Rect pixels = painted(matrix.apply(box.box)).intersection(part);
        if (!pixels.empty()) fill(pixels, colour, blendOver);
    }
}

void Renderer::drawText(const draw::Text& text) {
    const Matrix matrix = toPixels * text.matrix;
    // Asks for the same scale as `announce` and `paintedBy`, so that what was prepared and
    // measured is what gets drawn.
    drawImage(cache.lettering(*text.field, text.text, largestScale(matrix)), matrix, text.alpha);
}

void Renderer::drawImage(const TextureCache::Image& image, const Matrix& matrix, float alpha) {
    if (!image.texture) return;
    quad(image.texture.get(), wholeTexture, image.box, matrix, premultiplied(white, alpha), blendOver);
}

void Renderer::drawGlowing(const draw::BeginGlow& begin, Commands inside, const Target& target) {
    const Glow& glow = begin.glow;
    // Cut to the target's whole area and not to its clip, so that the halo comes out the same
    // however small a part of it is let through.
    const Rect box = covered(toPixels.apply(begin.box)).intersection(target.whole);
    if (box.intersection(target.clip).empty()) return;
    if (!isLit(glow)) {
        drawAll(inside, target);
        return;
    }
    const Layer body(*this, box, box);
    drawAll(inside, body.target);

    // A halo is soft enough to be made at one pixel a unit, whatever the size of the window.
    const Point shrink{1 / std::max(1.0F, toPixels.a), 1 / std::max(1.0F, toPixels.d)};
    const Matrix toSmall = Matrix::placed({}, shrink);
    // Half the blur serves as the standard deviation: a blur of 10 puts the taps 5 * 0.4 = 2 units
    // apart, and the halo reaches 6 * 2 = 12 units beyond the box.
    const float spacing = glow.blur / 2 * blurSpacing;
    const Point step{spacing * toPixels.a * shrink.x, spacing * toPixels.d * shrink.y};
    const Rect small = toSmall.apply(box);
    const Rect halo = covered(grown(small, {step.x * blurTapsEachWay, step.y * blurTapsEachWay}));

    // Adds up 13 shifted and weighted copies on whichever target is bound. Making a layer binds
    // it, so each blur below goes to the layer made just before it.
    const auto blur = [&](const Layer& from, const Rect& part, const Rect& to, Point along, float gain) {
        float tap = -blurTapsEachWay;
        for (const float weight : blurWeights) {
            copy(from, part, moved(to, along.x * tap, along.y * tap), weight * gain, blendAdd);
            ++tap;
        }
    };
    const Layer across(*this, halo, halo);
    // Blurring across and then down takes 26 copies, where a blur in both directions at once would
    // take 169. This first pass also shrinks the body to the halo's scale.
    blur(body, box, small, {step.x, 0}, 1);
    const Layer blurred(*this, halo, halo);
    // The strength is applied in this pass alone, or it would count twice. Each weight times the
    // strength is limited to 1.
    blur(across, halo, halo, {0, step.y}, glow.strength);
    // The blur still has the colours of the body. The dye has to be solid, so that the halo's
    // alpha is left as it is.
    fill(halo, premultiplied(glow.colour, 1), blendDye);

    bind(target);
    // Stretched back to full size, and drawn before the body so that it lies beneath.
    copy(blurred, halo, toSmall.inverse().apply(halo), glow.opacity, blendOver);
    copy(body, box, box, 1, blendOver);
}

void Renderer::drawMasked(const draw::BeginMask& begin, Commands shape, Commands inside, const Target& target) {
    const Rect whole = covered(toPixels.apply(begin.box)).intersection(target.whole);
    const Rect box = whole.intersection(target.clip);
    if (box.empty()) return;
    const draw::Fill* kept = asBox(shape);
    if (!kept) {
        // Only the part that can change on the screen has to be made; the layers still stand for
        // the whole mask, which keeps their pixels in the same places.
        const Rect drawn = paintedPart(box, target);
        if (drawn.empty()) return;
        const Layer body(*this, whole, drawn);
        drawAll(inside, body.target);
        const Layer stencil(*this, whole, drawn);
        drawAll(shape, stencil.target);
        // Making the stencil bound the stencil, and the cut has to happen on the body. Its alpha
        // then multiplies the body's colours and alpha alike.
        bind(body.target);
        copy(stencil, whole, whole, 1, blendCut);
        bind(target);
        copy(body, whole, whole, 1, blendOver);
        return;
    }
    // An upright box only clips, and a turned one has what is drawn cut along its edges. Either costs far less than a
    // layer, which would have to be cleared and copied.
    Outline turned;
    if (!kept->matrix.isUpright()) {
        const Outline corners = outlineOf(kept->box, toPixels * kept->matrix);
        // Within another turned mask, what is drawn must lie in both outlines. If nothing is left
        // of them, the group is invisible.
        turned = target.outline.empty() ? corners : within(corners, target.outline);
        if (turned.empty()) return;
    }
    if (drawBoxed(*kept, inside, target)) return;
    // An upright box hands on the outline around it. `whole` goes along uncut by the clip, for the
    // halos inside.
    drawAll(inside,
            {target.texture, box, target.origin, target.covers, turned.empty() ? target.outline : turned, whole});
    // The commands that follow the mask must not be held to its clip and outline.
    bind(target);
}

// Gives one box around the changes within `box`, or an empty one if there are none. A layer that
// is drawn into another layer is always made whole.
Rect Renderer::paintedPart(const Rect& box, const Target& target) const {
    if (!paintsChangesOnly || target.texture != screenTexture) return box;
    Rect part;
    for (const Rect& changedPart : changed) {
        const Rect common = changedPart.intersection(box);
        if (!common.empty()) part = part.empty() ? common : part.united(common);
    }
    // Copying samples up to the edge of the part, so the pixels around it have to be right too.
    return part.empty() ? part : grown(part, {2, 2}).intersection(box);
}

// Compares the contents relative to the box and the box's own size and place, but not its matrix.
// A box that glides across the view with the same contents is therefore still alike.
bool Renderer::BoxedGroup::drawsLike(const BoxedGroup& other) const {
    // Placed relative to a box that moves, the same thing comes out a little different each time.
    constexpr float turnsAlike = 1e-3F;
    // Limits for the offsets, which are in the box's units, looser than those for scale and turn.
    constexpr float liesAlike = 1e-2F;
    const auto near = [](const Matrix& one, const Matrix& two) {
        return std::abs(one.a - two.a) < turnsAlike && std::abs(one.b - two.b) < turnsAlike &&
               std::abs(one.c - two.c) < turnsAlike && std::abs(one.d - two.d) < turnsAlike &&
               std::abs(one.tx - two.tx) < liesAlike && std::abs(one.ty - two.ty) < liesAlike;
    };
    const auto alike = [&](const auto& one, const auto& two) {
        if constexpr (requires { one.matrix; }) {
            auto placedAlike = two;
            // With the matrices made equal, the comparison tests all other members exactly; the
            // matrices are then compared with a tolerance.
            placedAlike.matrix = one.matrix;
            return one == placedAlike && near(one.matrix, two.matrix);
        } else {
            return one == two;
        }
    };
    return box.box == other.box.box &&
           std::equal(inside.begin(), inside.end(), other.inside.begin(), other.inside.end(),
                      [&](const auto& one, const auto& two) {
                          return std::visit(
                              [&](const auto& first, const auto& second) {
                                  if constexpr (std::is_same_v<decltype(first), decltype(second)>) {
                                      return alike(first, second);
                                  } else {
                                      return false;
                                  }
                              },
                              one, two);
                      });
}

std::optional<Renderer::BoxedGroup> Renderer::boxedGroupOf(const draw::Fill& box, Commands inside) const {
    // Small groups cost little to draw, and the picture of a large one costs memory.
    constexpr float leastShareOfView = 0.1F;
    constexpr float mostShareOfView = 0.75F;
    // Pixels for each of the box's units, by its larger scale, since the picture is made with one
    // density for both directions.
    const float density = largestScale(toPixels * box.matrix);
    const float pixels = box.box.width * box.box.height * density * density;
    const float viewPixels = viewWidth * toPixels.a * viewHeight * toPixels.d;
    // On a view of 2,000,000 pixels, groups of 200,000 to 1,500,000 pixels qualify.
    if (pixels < leastShareOfView * viewPixels || pixels > mostShareOfView * viewPixels) return std::nullopt;

    BoxedGroup group{box};
    const Matrix fromView = box.matrix.inverse();
    for (const draw::Command& command : inside) {
        if (!std::visit(
                [&](const auto& item) {
                    if constexpr (requires { item.matrix; }) {
                        auto placed = item;
                        // Undoing the box's matrix leaves the place within the box, so that the
                        // box's own motion drops out.
                        placed.matrix = fromView * item.matrix;
                        group.inside.emplace_back(std::move(placed));
                        return true;
                    } else {
                        return false;  // A group with a glow or mask inside is drawn as usual.
                    }
                },
                command)) {
            return std::nullopt;
        }
    }
    return group;
}

// The result points into `lastBoxedGroups` and holds until something is erased there. The end
// means that no group was alike.
std::vector<Renderer::BoxedGroup>::iterator Renderer::lastLike(const BoxedGroup& group) {
    return ranges::find_if(lastBoxedGroups, [&](const BoxedGroup& old) { return old.drawsLike(group); });
}

// A group needs `framesAlike` of at least 2, with this frame as the third. `addPicturesTaken` asks
// the same question before the drawing does, and both must get the same answer.
bool Renderer::picturesNow(const BoxedGroup& last) const {
    // The artwork's slow motions show each pose on two frames: a group that holds one breathing figure would
    // otherwise be pictured on every second frame, and the picture thrown away on the next.
    constexpr int framesAlikeForPicture = 3;
    // A list drawn again is drawn as it was, so that what a frame shows does not depend on how often it was drawn.
    return !last.picture && !repeats && last.framesAlike + 1 >= framesAlikeForPicture;
}

// Returns true if the group was drawn from a picture. On false the caller draws it as usual, while
// the group, if it qualifies, is remembered for the next frame.
bool Renderer::drawBoxed(const draw::Fill& box, Commands inside, const Target& target) {
    // A group within a layer is drawn with the layer.
    if (target.texture != screenTexture) return false;
    std::optional<BoxedGroup> candidate = boxedGroupOf(box, inside);
    if (!candidate) return false;
    BoxedGroup group = std::move(*candidate);
    const Matrix toBox = toPixels * box.matrix;
    const float density = largestScale(toBox);
    const auto last = lastLike(group);
    if (last == lastBoxedGroups.end()) {
        boxedGroups.push_back(std::move(group));
        return false;
    }
    if (!last->picture && !picturesNow(*last)) {
        // The count moves on to this frame's group, and the old entry is erased so that a second
        // group of the same kind cannot claim it.
        group.framesAlike = last->framesAlike + (repeats ? 0 : 1);
        lastBoxedGroups.erase(last);
        boxedGroups.push_back(std::move(group));
        return false;
    }
    // Enlarged, the picture would blur, and shrunk much, it would shimmer.
    constexpr float mostEnlargement = 1.05F;
    // A picture taken at density 2 serves from 1 to 2.1. Outside that range it is taken anew.
    if (!last->picture || density > last->density * mostEnlargement || density < last->density / 2) {
        if (last->picture) software.destroyTarget(std::move(last->picture));
        takePicture(group, density);
        // Taking the picture left its own layer bound.
        bind(target);
    } else {
        // What the picture shows, so that a slow drift is not missed.
        group = std::move(*last);
    }
    lastBoxedGroups.erase(last);
    // In the picture the box starts at 0, whatever its place in the view, and is measured in
    // pixels of the density at which it was taken.
    const Rect local{0, 0, box.box.width * group.density, box.box.height * group.density};
    const Rect share = Matrix::placed({}, {1 / group.extent.width, 1 / group.extent.height})
                           .apply(moved(local, -group.extent.x, -group.extent.y));
    // The picture is placed by the box's present matrix, so one picture serves while the box moves
    // and turns.
    quad(group.picture.get(), share, box.box, toBox, premultiplied(white, 1), blendOver);
    boxedGroups.push_back(std::move(group));
    return true;
}

// Draws the contents into a layer and keeps its texture. They are placed relative to the box
// already, so the box's matrix plays no part here.
void Renderer::takePicture(BoxedGroup& group, float density) {
    const Rect& box = group.box.box;
    const Matrix toView = toPixels;
    // A box that starts at 50, at density 2, gets an offset of -100 and so begins at the layer's
    // pixel 0.
    toPixels = Matrix::placed({-box.x * density, -box.y * density}, {density, density});
    const Rect pixels{0, 0, box.width * density, box.height * density};
    Layer layer(*this, pixels, pixels);
    drawAll(group.inside, layer.target);
    // Has to be put back before the frame goes on, as all later commands are placed by it.
    toPixels = toView;
    std::tie(group.picture, group.extent) = std::move(layer).keep();
    group.density = density;
}

// Groups that were drawn have left `lastBoxedGroups`, so pictures still found there belong to
// groups that are gone. This frame's groups then become the last ones.
void Renderer::forgetBoxedGroups() {
    for (BoxedGroup& gone : lastBoxedGroups) {
        if (gone.picture) software.destroyTarget(std::move(gone.picture));
    }
    lastBoxedGroups = std::exchange(boxedGroups, {});
}

void Renderer::dropSpareLayers() {
    for (Texture& layer : spareLayers) software.destroyTarget(std::move(layer));
    spareLayers.clear();
}

void Renderer::bind(const Target& target) {
    origin = target.origin;
    outline.clear();
    // Triangles are cut after the origin has been taken off, so the outline needs the same shift.
    for (const Point& corner : target.outline) outline.push_back({corner.x - origin.x, corner.y - origin.y});
    const Rect box = covered(moved(target.clip, -origin.x, -origin.y));
    const SDL_Rect clip{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                        static_cast<int>(box.height)};
    // Comes before the switch, while the old target is still bound, and is skipped if the target
    // stays the same.
    if (SDL_GetRenderTarget(device()) != target.texture) software.finishDrawing();
    SDL_SetRenderTarget(device(), target.texture);
    SDL_RenderSetClipRect(device(), &clip);
    boundTexture = target.texture;
    // `drawChanged` sets narrower clips of its own and must keep them within this one.
    boundClip = box;
}

// `part` and `to` are in pixels of the view already, so no matrix is needed. The alpha scales
// colours and alpha together, as premultiplied pixels require.
void Renderer::copy(const Layer& from, const Rect& part, const Rect& to, float alpha, SDL_BlendMode blend) {
    quad(from.target.texture, from.shareOf(part), to, {}, premultiplied(white, alpha), blend);
}

void Renderer::fill(const Rect& box, SDL_Color colour, SDL_BlendMode blend) {
    quad(nullptr, {}, box, {}, colour, blend);
}

void Renderer::quad(SDL_Texture* texture, const Rect& part, const Rect& box, const Matrix& matrix, SDL_Color colour,
                    SDL_BlendMode blend) {
    const auto corner = [&](float across, float down) {
        const Point at = matrix.apply(Point{box.x + box.width * across, box.y + box.height * down});
        // SDL refuses coordinates that rounding has pushed past the texture's edge.
        const SDL_FPoint source{std::clamp(part.x + part.width * across, 0.0F, 1.0F),
                                std::clamp(part.y + part.height * down, 0.0F, 1.0F)};
        return SDL_Vertex{{at.x - origin.x, at.y - origin.y}, colour, source};
    };
    // The two triangles share the diagonal from the first corner to the opposite one. They do not
    // overlap, so a translucent quad is not blended twice there.
    triangles(texture, std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)},
              blend);
}

void Renderer::triangles(SDL_Texture* texture, std::span<const SDL_Vertex> corners, SDL_BlendMode blend) {
    if (!outline.empty()) {
        // A scratch buffer kept between calls. The span below points into it and is good until the
        // next cut.
        cutCorners.clear();
        cut(corners, outline, cutCorners);
        corners = cutCorners;
    }
    if (corners.empty()) return;
    if (texture) {
        // For textured triangles SDL uses the texture's blend mode, for others the renderer's, so
        // it is set where it will be read.
        SDL_SetTextureBlendMode(texture, blend);
    } else {
        SDL_SetRenderDrawBlendMode(device(), blend);
    }
    // Layers are left out: they are cleared and drawn afresh, so nothing on them can be kept.
    if (paintsChangesOnly && boundTexture == screenTexture) {
        drawChanged(texture, corners);
        return;
    }
    SDL_RenderGeometry(device(), texture, corners.data(), static_cast<int>(corners.size()), nullptr, 0);
}

void Renderer::drawChanged(SDL_Texture* texture, std::span<const SDL_Vertex> corners) {
    // The same triangles, with only the pixels that may change let through, come out as drawn whole there. Each box
    // is sent only the triangles that reach it: each triangle's reach is found once, not once for each box, and a
    // batch that lies within one box goes to it as it is.
    const auto reachOf = [](std::span<const SDL_Vertex> some) {
        Point least{some.front().position.x, some.front().position.y};
        Point most = least;
        for (const SDL_Vertex& corner : some) {
            least = {std::min(least.x, corner.position.x), std::min(least.y, corner.position.y)};
            most = {std::max(most.x, corner.position.x), std::max(most.y, corner.position.y)};
        }
        return covered({least.x, least.y, most.x - least.x, most.y - least.y});
    };
    triangleReaches.clear();
    // Steps through whole triangles, so that index n of the reaches belongs to the corners from 3
    // * n.
    for (std::size_t first = 0; first + 3 <= corners.size(); first += 3) {
        triangleReaches.push_back(reachOf(corners.subspan(first, 3)));
    }
    // The clip stays at the last box: each batch sets its own, and batches that go one after another to the same box
    // then reach the device together, as they would in a whole frame.
    const Rect reach = reachOf(corners).intersection(boundClip);
    for (const Rect& part : changed) {
        const Rect box = part.intersection(reach);
        if (box.empty()) continue;
        std::span<const SDL_Vertex> sent = corners;
        // If equal, the whole batch lies in this box and no triangle needs sorting out.
        if (box != reach) {
            inBox.clear();
            for (std::size_t triangle = 0; triangle < triangleReaches.size(); ++triangle) {
                if (!triangleReaches[triangle].overlaps(box)) continue;
                const auto each = corners.subspan(triangle * 3, 3);
                inBox.insert(inBox.end(), each.begin(), each.end());
            }
            // The box can meet the reach of the batch and still miss each triangle, for instance
            // between two that lie far apart.
            if (inBox.empty()) continue;
            sent = inBox;
        }
        const SDL_Rect clip{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                            static_cast<int>(box.height)};
        SDL_RenderSetClipRect(device(), &clip);
        SDL_RenderGeometry(device(), texture, sent.data(), static_cast<int>(sent.size()), nullptr, 0);
    }
}

// The result may be too large, which costs some drawing, but not too small: pixels painted outside
// it would stay behind when the command moves or goes.
Rect Renderer::paintedBy(Commands piece) {
    // A pixel more each way, for rounding.
    const auto placed = [](const Matrix& matrix, const Rect& box) { return grown(covered(matrix.apply(box)), {1, 1}); };
    const draw::Command& first = piece.front();
    if (const auto* sprite = std::get_if<draw::Sprite>(&first)) {
        return placed(toPixels * sprite->matrix, sprite->picture->box);
    }
    if (const auto* fill = std::get_if<draw::Fill>(&first)) return placed(toPixels * fill->matrix, fill->box);
    if (const auto* text = std::get_if<draw::Text>(&first)) {
        const Matrix matrix = toPixels * text->matrix;
        const TextureCache::Image& image = cache.lettering(*text->field, text->text, largestScale(matrix));
        // An image without a texture paints nothing, just as `drawImage` skips it.
        return image.texture ? placed(matrix, image.box) : Rect{};
    }
    if (const auto* mask = std::get_if<draw::BeginMask>(&first)) return placed(toPixels, mask->box);
    const auto& glow = std::get<draw::BeginGlow>(first);
    const Rect box = placed(toPixels, glow.box);
    if (!isLit(glow.glow)) return box;
    // The halo's reach, as its drawing works it out.
    const Point shrink{1 / std::max(1.0F, toPixels.a), 1 / std::max(1.0F, toPixels.d)};
    const float spacing = glow.glow.blur / 2 * blurSpacing;
    const Point step{spacing * toPixels.a * shrink.x, spacing * toPixels.d * shrink.y};
    const Rect small = Matrix::placed({}, shrink).apply(box);
    const Rect halo = covered(grown(small, {step.x * blurTapsEachWay, step.y * blurTapsEachWay}));
    // The halo is measured at its small scale and brought back to full size. The box is joined to
    // it, as the body is drawn there as well.
    return box.united(placed(Matrix::placed({}, shrink).inverse(), halo));
}

std::optional<Renderer::BoxedGroup> Renderer::boxedGroupOf(const DrawList& list, const Piece& group) const {
    // Three commands come before the contents when a mask has a shape of one command: the mask,
    // the shape and the divider. For a group at 10 with length 8, the contents are the four from
    // 13 to 16, and 17 is the end.
    const auto* box = group.header == 3 ? std::get_if<draw::Fill>(&list[group.from + 1]) : nullptr;
    if (!box) return std::nullopt;
    return boxedGroupOf(*box, std::span(list).subspan(group.from + group.header, group.length - group.header - 1));
}

// Rebuilds the group from the last list to find its entry. This works because changes are sought
// only when view and pixels are the same as last time, so `toPixels` is too.
bool Renderer::wasDrawnFromPicture(const Piece& group) {
    const std::optional<BoxedGroup> boxed = boxedGroupOf(lastList, group);
    if (!boxed) return false;
    const auto last = lastLike(*boxed);
    return last != lastBoxedGroups.end() && last->picture;
}

Region Renderer::changesSince(const DrawList& list, std::span<const Piece> pieces) {
    Region changes;
    addChanges(
        lastList, lastPieces, list, pieces, [this](const Piece& group) { return wasDrawnFromPicture(group); }, changes);
    addPicturesTaken(list, pieces, changes);
    // The boxes must not overlap, since `drawChanged` draws into each in turn and translucent
    // shapes would be blended twice where two met.
    return disjoint(std::move(changes), pieces);
}

// A group that gets its picture in this frame was drawn directly in the last one. Sampled from a
// picture it can look slightly different, so its whole area is repainted even if the list did not
// change there.
void Renderer::addPicturesTaken(const DrawList& list, std::span<const Piece> pieces, Region& changes) {
    for (const Piece& piece : pieces) {
        // A piece without a header is a single command with nothing inside.
        if (piece.header == 0) continue;
        if (const std::optional<BoxedGroup> group = boxedGroupOf(list, piece)) {
            const auto last = lastLike(*group);
            if (last != lastBoxedGroups.end() && picturesNow(*last)) changes.push_back(piece.pixels);
        }
        addPicturesTaken(list, piece.inside, changes);
    }
}

// Turns premultiplied colours back into plain ones in place: 100 at alpha 128 becomes 100 * 255 /
// 128 = 199.
void unpremultiply(std::span<SDL_Color> pixels) {
    for (SDL_Color& pixel : pixels) {
        // A fully transparent pixel has no colour to recover, and dividing by its alpha would
        // fail.
        if (pixel.a == 0) continue;
        // The limit matters when a channel is larger than its alpha: 130 at alpha 128 would give
        // 258, which does not fit a byte.
        for (Uint8* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(255, *channel * 255 / pixel.a);
    }
}

}  // namespace wumble::sdl
