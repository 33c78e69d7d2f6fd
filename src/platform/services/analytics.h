#pragma once

#include <string_view>

namespace wumble {

/// A service that counts screen views.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual bool isSupported() const = 0;
    virtual void createTracker(std::string_view propertyId) = 0;
    virtual void sendScreenView(std::string_view screen) = 0;
};

/// What the game ships with: nothing is counted and nothing is sent anywhere.
class NoAnalytics : public Analytics {
public:
    bool isSupported() const override { return false; }
    void createTracker(std::string_view /*propertyId*/) override {}
    void sendScreenView(std::string_view /*screen*/) override {}
};

}  // namespace wumble
