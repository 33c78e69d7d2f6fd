#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/display/actor.h"

namespace wumble {

/// The frame scripts of all clip classes.
///
///     clips["Mc_Wumblehappy_414"].at(5, [](Step2_WumbleCat& street) { street.startEating(); });
///
/// A script takes `(Clip self)`, `(Owner&)` or `(Owner&, Clip self)`. One that names an owner runs only while the
/// clip lies inside an actor of that class or interface, so a clip can have a script for each activity it serves.
class Scripts {
public:
    using Script = std::function<void(const Clip&)>;
    struct FrameScript {
        int frame;
        Script run;
    };

    class Class {
    public:
        /// Throws `std::logic_error` for a frame beyond the class's last.
        template <class Function>
        Class& at(int frame, Function function) {
            add(frame, adapt(std::move(function), &Function::operator()));
            return *this;
        }

        template <class Function>
        Class& at(std::initializer_list<int> frames, Function function) {
            for (const int frame : frames) at(frame, function);
            return *this;
        }

    private:
        friend class Scripts;
        void add(int frame, Script script);

        Scripts* owner = nullptr;
        std::string name;
        int frameCount = 0;
        std::vector<FrameScript> scripts;
    };

    explicit Scripts(const Library& library) : library(library) {}

    /// Throws `std::logic_error` for an unknown class.
    Class& operator[](std::string_view className);

    /// The scripts of a class and of the classes that it derives from, for the engine.
    const std::vector<FrameScript>& of(const ClipDefinition& definition);

private:
    /// The innermost actor around `clip` that `accept` takes, as `accept` returns it.
    static void* findOwner(const Clip& clip, void* (*accept)(Actor&));

    template <class Owner>
    static Owner* ownerOf(const Clip& clip) {
        using Plain = std::remove_const_t<Owner>;
        return static_cast<Owner*>(findOwner(clip, [](Actor& actor) -> void* { return dynamic_cast<Plain*>(&actor); }));
    }

    template <class Function, class First, class... Rest>
    static Script adapt(Function function, void (Function::* /*signature*/)(First, Rest...) const) {
        if constexpr (std::is_same_v<std::remove_cvref_t<First>, Clip>) {
            return function;
        } else {
            return [function](const Clip& self) {
                auto* owner = ownerOf<std::remove_reference_t<First>>(self);
                if (!owner) return;
                if constexpr (sizeof...(Rest) == 0) {
                    function(*owner);
                } else {
                    function(*owner, self);
                }
            };
        }
    }

    struct Resolved {
        int revision = 0;
        std::vector<FrameScript> scripts;
    };

    const Library& library;
    int revision = 0;  ///< Counts registrations: a unit brings its scripts after other units' clips have played.
    std::map<std::string, Class, std::less<>> classes;
    std::map<const ClipDefinition*, Resolved> resolved;
};

}  // namespace wumble
