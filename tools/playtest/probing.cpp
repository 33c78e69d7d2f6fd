/*
 * Walks the tree of clips to list, look up and describe objects, and tries points on the stage to
 * learn where a tap reaches one. describeShown takes its list from shownObjects and asks
 * findTapPoint about each object it keeps. An object's box only bounds that search: what counts is
 * the target the stage itself names for a point, tried in the order that searchOrder builds once.
 */
#include "playtest/probing.h"

#include <algorithm>
#include <cmath>

#include "platform/display/stage.h"

namespace wumble {
namespace {

// Odd, so that one cell's middle is the exact centre: cell 16 gives 16.5 / 33 = 0.5. A search
// without success tries 33 * 33 = 1089 points.
constexpr int gridCells = 33;
constexpr float clearance = 3;

void collectShown(const Clip& parent, std::vector<Clip>& found) {
    for (const Clip& child : parent.children()) {
        // A hidden object takes its whole branch with it, while an unnamed one is left out but
        // still searched.
        if (!child.isVisible()) continue;
        if (!child.name().empty()) found.push_back(child);
        collectShown(child, found);
    }
}

// Unnamed holders are looked through with the path unchanged; a named one uses up the part before
// the first dot. For "card.button", a child "card" is searched for "button". Hidden objects are
// gathered too.
void collectMatches(const Clip& parent, std::string_view path, std::vector<Clip>& found) {
    const std::size_t dot = path.find('.');
    for (const Clip& child : parent.children()) {
        if (child.name().empty()) {
            collectMatches(child, path, found);
        } else if (child.name() == path) {
            found.push_back(child);
        } else if (dot != std::string_view::npos && child.name() == path.substr(0, dot)) {
            collectMatches(child, path.substr(dot + 1), found);
        }
    }
}

/// Rules out most objects without a search.
bool mayTakeTaps(const Clip& object) {
    // A single holder that keeps taps from its children rules the object out, however far above it
    // stands.
    for (Clip above = object.parent(); above; above = above.parent()) {
        if (!above.taps().children) return false;
    }
    return object.isShown() && object.taps().self;
}

/// The middles of a grid's cells as shares of its box, from the centre outwards.
const std::vector<Point>& searchOrder() {
    static const std::vector<Point> order = [] {
        const auto share = [](int cell) { return (static_cast<float>(cell) + 0.5F) / gridCells; };
        std::vector<Point> points;
        for (int cell = 0; cell < gridCells * gridCells; ++cell) {
            points.push_back({share(cell % gridCells), share(cell / gridCells)});
        }
        // Many cells are equally far from the centre; a stable sort keeps those in row order, so
        // the same stage gives the same point each time.
        std::stable_sort(points.begin(), points.end(), [](Point one, Point two) {
            return std::hypot(one.x - 0.5F, one.y - 0.5F) < std::hypot(two.x - 0.5F, two.y - 0.5F);
        });
        return points;
    }();
    return order;
}

// Works in double, or a float such as 0.1 would be written with a long tail of digits.
double rounded(float length) {
    return std::round(length * 100.0) / 100;
}

}  // namespace

std::vector<Clip> shownObjects(const Stage& stage) {
    std::vector<Clip> found;
    collectShown(stage.root(), found);
    return found;
}

Clip objectAt(const Stage& stage, std::string_view path) {
    std::vector<Clip> matches;
    collectMatches(stage.root(), path, matches);
    // Matches come back to front, so the search runs from the end to meet the topmost first.
    const auto shown = std::find_if(matches.rbegin(), matches.rend(), [](const Clip& it) { return it.isShown(); });
    if (shown != matches.rend()) return *shown;
    return matches.empty() ? Clip() : matches.back();
}

std::optional<Point> findTapPoint(const Stage& stage, const Clip& object) {
    if (!mayTakeTaps(object)) return std::nullopt;
    // One unit short of the view's size, so that rounding cannot carry a point past the last
    // column or row.
    const Rect box = object.bounds().intersection({0, 0, viewWidth - 1, viewHeight - 1});
    if (box.empty()) return std::nullopt;

    const auto hits = [&](float x, float y) { return stage.targetAt({x, y}) == object; };
    std::optional<Point> nearEdge;
    for (const Point share : searchOrder()) {
        const float x = std::round(box.x + box.width * share.x);
        const float y = std::round(box.y + box.height * share.y);
        if (!hits(x, y)) continue;
        if (hits(x - clearance, y) && hits(x + clearance, y) && hits(x, y - clearance) && hits(x, y + clearance)) {
            return Point{x, y};
        }
        // Serves for objects too thin to have 3 units of room on all four sides; the first such
        // point is the nearest to the middle.
        if (!nearEdge) nearEdge = Point{x, y};
    }
    return nearEdge;
}

nlohmann::ordered_json describeShown(const Stage& stage, std::string_view path) {
    auto objects = nlohmann::ordered_json::array();
    for (const Clip& object : shownObjects(stage)) {
        // Comes before findTapPoint, the costly part, which is why asking for one path is quicker.
        if (!path.empty() && object.path() != path) continue;
        const Rect box = object.bounds();
        const std::optional<Point> tapAt = findTapPoint(stage, object);
        objects.push_back({{"path", object.path()},
                           {"class", object.className()},
                           {"frame", object.frame()},
                           {"label", object.label()},
                           {"box", {rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)}},
                           {"tapAt", tapAt ? nlohmann::ordered_json{std::lround(tapAt->x), std::lround(tapAt->y)}
                                           : nlohmann::ordered_json()}});
        if (!object.text().empty()) objects.back()["text"] = object.text();
    }
    return objects;
}

}  // namespace wumble
