#pragma once

// The range algorithms that the game calls, with their standard names and arguments. The browser build's standard
// library has the range concepts but not yet these algorithms; each here is built on the iterator algorithm of the
// same name. Predicates and projections may be pointers to members, as in the standard.

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>

namespace wumble {
namespace ranges {

/// Calls `predicate` on what `projection` makes of an element.
template <typename Predicate, typename Projection>
constexpr auto onProjected(Predicate& predicate, Projection& projection) {
    return [&](auto&& element) -> bool { return std::invoke(predicate, std::invoke(projection, element)); };
}

template <std::ranges::input_range Range, typename Predicate, typename Projection = std::identity>
constexpr std::ranges::borrowed_iterator_t<Range> find_if(Range&& range, Predicate predicate,
                                                          Projection projection = {}) {
    return std::find_if(std::ranges::begin(range), std::ranges::end(range), onProjected(predicate, projection));
}

template <std::ranges::input_range Range, typename Value, typename Projection = std::identity>
constexpr std::ranges::borrowed_iterator_t<Range> find(Range&& range, const Value& value, Projection projection = {}) {
    const auto isValue = [&](const auto& key) { return key == value; };
    return ranges::find_if(range, isValue, projection);
}

template <std::ranges::input_range Range, typename Value, typename Projection = std::identity>
constexpr std::ranges::range_difference_t<Range> count(Range&& range, const Value& value, Projection projection = {}) {
    const auto isValue = [&](const auto& key) { return key == value; };
    return std::count_if(std::ranges::begin(range), std::ranges::end(range), onProjected(isValue, projection));
}

template <std::ranges::input_range Range, typename Predicate, typename Projection = std::identity>
constexpr bool any_of(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::any_of(std::ranges::begin(range), std::ranges::end(range), onProjected(predicate, projection));
}

template <std::ranges::input_range Range, typename Predicate, typename Projection = std::identity>
constexpr bool all_of(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::all_of(std::ranges::begin(range), std::ranges::end(range), onProjected(predicate, projection));
}

template <std::ranges::input_range Range, typename Predicate, typename Projection = std::identity>
constexpr bool none_of(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::none_of(std::ranges::begin(range), std::ranges::end(range), onProjected(predicate, projection));
}

/// The first element that `value` comes before, in a range sorted by `comparison` of what `projection` makes of each.
template <std::ranges::forward_range Range, typename Value, typename Comparison = std::ranges::less,
          typename Projection = std::identity>
constexpr std::ranges::borrowed_iterator_t<Range> upper_bound(Range&& range, const Value& value,
                                                              Comparison comparison = {}, Projection projection = {}) {
    const auto comesBefore = [&](const Value& wanted, const auto& element) {
        return std::invoke(comparison, wanted, std::invoke(projection, element));
    };
    return std::upper_bound(std::ranges::begin(range), std::ranges::end(range), value, comesBefore);
}

}  // namespace ranges

namespace views {

/// The elements of a container from last to first. The container must outlive the loop.
template <std::ranges::bidirectional_range Range>
constexpr auto reverse(Range& range) {
    return std::ranges::subrange(std::rbegin(range), std::rend(range));
}

}  // namespace views
}  // namespace wumble
