#pragma once

#include <string>

namespace wumble {

/// The system's web browser.
class Browser {
public:
    virtual ~Browser() = default;

    /// False when the address is refused: anything but a plain https address is. Never throws.
    bool open(const std::string& address);

private:
    virtual bool launch(const std::string& address) = 0;
};

}  // namespace wumble
