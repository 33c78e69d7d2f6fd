#pragma once

namespace wumble {

/// Which of the copies of the game that run at once (two windows, two tabs, the installed app and a tab) plays the
/// player's progress. Only the copy that holds the claim may save, so that no copy writes back what it read before
/// another saved.
///
/// The host tells the stage's root when it changes hands: `event::progressElsewhere` when another copy has asked
/// for it (the game saves what it has, and this copy lets go once the event is over), and `event::progressHere`
/// when this copy holds it, by then with the store as the last holder left it.
class Claim {
public:
    virtual ~Claim() = default;

    virtual bool isHeld() const = 0;
    /// Asks the copy that holds the claim to save and let go; `event::progressHere` follows once it has.
    virtual void askForIt() = 0;
};

/// A claim that other copies of the game share, as a host holds it for the game: the host's loop takes each change
/// and tells the stage.
class SharedClaim : public Claim {
public:
    enum class Change { none, asked, gained };

    /// What has happened since the last call: another copy asked for the claim, or this one gained it.
    virtual Change takeChange() = 0;
    /// After the game has heard that another copy asked: lets go, once what it saved meanwhile is kept.
    virtual void letGo() = 0;
};

/// For a game that runs alone: it always holds the claim.
class SoleClaim : public SharedClaim {
public:
    bool isHeld() const override { return true; }
    void askForIt() override {}
    Change takeChange() override { return Change::none; }
    void letGo() override {}
};

}  // namespace wumble
