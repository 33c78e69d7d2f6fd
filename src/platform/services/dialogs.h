#pragma once

#include <functional>
#include <string>

namespace wumble {

/// The system's own modal dialogs.
class Dialogs {
public:
    struct Question {
        std::string title;
        std::string message;
        std::string yes;
        std::string no;
    };
    /// Gets the label of the chosen button; "" when the dialog was closed without a choice.
    using Answer = std::function<void(const std::string& label)>;

    virtual ~Dialogs() = default;

    virtual bool isSupported() const = 0;
    /// Returns at once. The answer arrives later, as an event of its own.
    virtual void ask(Question question, Answer answer) = 0;
};

}  // namespace wumble
