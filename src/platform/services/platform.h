#pragma once

namespace wumble {

class Analytics;
class Application;
class Audio;
class Browser;
class Claim;
class Content;
class Dialogs;
class Stage;
class Store;

/// All that the game gets from its host: a real window, or the playtest driver. It outlives the game.
struct Platform {
    Stage& stage;
    Content& content;
    Audio& audio;
    Store& store;
    Dialogs& dialogs;
    Browser& browser;
    Analytics& analytics;
    Application& application;
    Claim& claim;
};

}  // namespace wumble
