#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/display/draw_list.h"
#include "platform/sdl/changes.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/mesh.h"
#include "platform/sdl/software_device.h"
#include "platform/sdl/texture_cache.h"

namespace wumble::sdl {

/// Draws draw lists on the graphics device. All blending is premultiplied, so scaled edges get no dark fringe.
class Renderer {
public:
    /// Throws `Error` when the window has no device that can blend this way.
    Renderer(SDL_Window& window, const Content& content, bool waitForDisplay);

    SDL_Renderer* device() const { return deviceHandle.get(); }
    /// Whether this is Mesa's software device, where a frame costs what its pixels cost.
    bool drawsInSoftware() const { return software.isActive(); }

    /// Stretches the part `view` of the list over `pixels` of the device's current target, first filled with
    /// `background` if one is given. Where the decoders cannot be waited for, a list whose pictures have not all come
    /// yet is not drawn at all, and it returns false: the target keeps what it showed.
    ///
    /// A target that still shows the last list drawn on it, as it was drawn (`onLastPicture`), is drawn again only
    /// where the new list differs from that one; each of its pixels then comes out as if the whole list were drawn.
    bool draw(const DrawList& list, const Rect& view, const Rect& pixels,
              std::optional<SDL_Color> background = std::nullopt, bool onLastPicture = false);
    /// The whole pixels that the last `draw` painted, in boxes that do not overlap.
    const Region& lastPainted() const { return changed; }
    /// For when the device has lost its textures.
    void forgetTextures();

private:
    using Commands = std::span<const draw::Command>;

    /// Whole pixels that a command paints over, so that those before it need not.
    struct Cover {
        const draw::Command* by = nullptr;
        Rect pixels;
    };
    /// Where drawing goes: a texture (null for the window) and the part of it that may change.
    struct Target {
        SDL_Texture* texture = nullptr;
        Rect clip;
        Point origin;  ///< The pixel for which the texture's top left corner stands.
        std::span<const Cover> covers;
        std::span<const Point> outline;  ///< Within the clip, a turned mask's pixels; empty where there is none.
        /// What the clip would be if the whole frame were drawn. Layers stand for their share of it, however little of
        /// it is drawn, so that each pixel comes out the same.
        Rect whole;
    };
    class Layer;
    /// A large box-masked group of plain pictures, fills and texts, as it was drawn in a frame: what it holds is
    /// placed relative to its box. Once it has drawn the same in three frames in a row that differ elsewhere, it
    /// keeps a picture of its box, which then follows the box as it moves, turns and grows, as a photo does.
    struct BoxedGroup {
        draw::Fill box;
        std::vector<draw::Command> inside;
        Texture picture;
        Rect extent;          ///< The pixels for which the picture stands.
        float density = 0;    ///< The picture's pixels a unit of the box.
        int framesAlike = 1;  ///< In a row, not counting a list drawn again, while it has no picture.

        bool drawsLike(const BoxedGroup& other) const;
    };

    void findCovers(Commands commands, const Rect& clip, std::vector<Cover>& covers) const;
    /// Tells the cache what this frame draws, before it makes room: the pictures of which some part is seen, and the
    /// lettering. Room made for a picture that is not drawn, or at the cost of lettering that is, would be made again
    /// on every frame.
    void announce(Commands commands, const Target& target);
    static Region visiblePart(const draw::Command& command, const Rect& pixels, const Target& target);

    void drawAll(Commands commands, const Target& target);
    void drawSprite(const draw::Sprite& sprite, Region visible);
    void drawFill(const draw::Fill& fill, const Region& visible);
    void drawText(const draw::Text& text);
    void drawImage(const TextureCache::Image& image, const Matrix& matrix, float alpha);
    void drawGlowing(const draw::BeginGlow& begin, Commands inside, const Target& target);
    void drawMasked(const draw::BeginMask& begin, Commands shape, Commands inside, const Target& target);
    /// Of the pixels `box` of a layer to be drawn on `target`: those that this frame paints, with a margin for smooth
    /// sampling.
    Rect paintedPart(const Rect& box, const Target& target) const;
    /// Draws the group from its picture when it drew the same in the last frame, and returns false where it must be
    /// drawn as usual.
    bool drawBoxed(const draw::Fill& box, Commands inside, const Target& target);
    /// The group, placed relative to its box, where it is one that may be kept as a picture.
    std::optional<BoxedGroup> boxedGroupOf(const draw::Fill& box, Commands inside) const;
    /// The same for a masked group of a list, none where its shape is not a box.
    std::optional<BoxedGroup> boxedGroupOf(const DrawList& list, const Piece& group) const;
    /// The last frame's group that draws like this one, or none.
    std::vector<BoxedGroup>::iterator lastLike(const BoxedGroup& group);
    /// Whether a group that drew like `last` in the last frame is drawn from a picture taken in this one.
    bool picturesNow(const BoxedGroup& last) const;

    /// Whether the last frame drew a group of its list, which a box clips, from a picture of it.
    bool wasDrawnFromPicture(const Piece& group);
    /// The pixels that a piece of a list may paint on the screen.
    Rect paintedBy(Commands piece);
    /// What may look different from the last frame: the pieces that differ, and the groups that this frame begins to
    /// draw from a picture, which would otherwise stay as they were drawn before.
    Region changesSince(const DrawList& list, std::span<const Piece> pieces);
    void addPicturesTaken(const DrawList& list, std::span<const Piece> pieces, Region& changes);
    void takePicture(BoxedGroup& group, float density);
    void forgetBoxedGroups();

    void dropSpareLayers();

    void bind(const Target& target);
    /// Draws triangles on the screen only within what changed.
    void drawChanged(SDL_Texture* texture, std::span<const SDL_Vertex> corners);
    void copy(const Layer& from, const Rect& part, const Rect& to, float alpha, SDL_BlendMode blend);
    void fill(const Rect& box, SDL_Color colour, SDL_BlendMode blend);
    void quad(SDL_Texture* texture, const Rect& part, const Rect& box, const Matrix& matrix, SDL_Color colour,
              SDL_BlendMode blend);
    void triangles(SDL_Texture* texture, std::span<const SDL_Vertex> corners, SDL_BlendMode blend);

    DeviceHandle deviceHandle;
    SoftwareDevice software{*deviceHandle};
    TextureCache cache;
    PatchMesh mesh;  ///< Kept for its memory.
    Matrix toPixels;
    Point origin;                        ///< Of the bound target.
    Outline outline;                     ///< Of the bound target, in its texture's pixels.
    std::vector<SDL_Vertex> cutCorners;  ///< Kept for its memory.
    std::vector<SDL_Vertex> inBox;       ///< The same.
    std::vector<Rect> triangleReaches;   ///< The same.
    std::vector<Texture> spareLayers;
    bool usedLayers = false;                  ///< In this frame.
    SDL_Texture* screenTexture = nullptr;     ///< What this frame draws on, besides layers.
    std::vector<BoxedGroup> boxedGroups;      ///< Of this frame.
    std::vector<BoxedGroup> lastBoxedGroups;  ///< Of the last frame, less those that drew the same again.
    DrawList lastList;                        ///< The last frame's, to tell a frame drawn again.
    bool repeats = false;                     ///< This frame draws the last one's list again.

    // What the screen shows, to draw only what changes on a target that keeps its picture.
    std::vector<Piece> lastPieces;  ///< Of the last list's seen part.
    std::optional<Rect> lastFrame;  ///< The pixels over which the last list was drawn, and the view.
    Rect lastView;
    SDL_Texture* lastScreen = nullptr;
    Region changed;                  ///< What this frame paints on the screen.
    bool paintsChangesOnly = false;  ///< This frame is drawn within `changed` only.
    SDL_Texture* boundTexture = nullptr;
    Rect boundClip;
};

/// Turns the renderer's premultiplied pixels into the straight alpha that files and the system take.
void unpremultiply(std::span<SDL_Color> pixels);

}  // namespace wumble::sdl
