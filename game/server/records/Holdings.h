#pragma once

#include <map>
#include <vector>

#include "game/server/products/RewardType.h"
#include "platform/base/Json.h"

// What the server says that the player owns. `Refresh` takes a record's part of a reply and passes it on to the player
// model; given a value of the wrong shape it throws before it changes anything. `ToJSON` is for the error report.

struct DUserMoney {
    int coin = 0;
    int ruby = 0;

    void Refresh(const Engine::Json& object);
    Engine::Json ToJSON() const;
};

/// A counted item that refills with time.
struct DItem {
    explicit DItem(RewardType type) : type(type) {}
    /// From a reward object.
    explicit DItem(const Engine::Json& object);

    RewardType type;
    int amount = 0;
    /// Seconds until the next refill, counted from `updateTime`.
    int remainTime = 0;
    /// Real time since start-up at the last refresh.
    float updateTime = 0;

    void Refresh(const Engine::Json& object);
    Engine::Json ToJSON() const;
};

struct DUserItems {
    DItem life{RewardType::LIFE};
    DItem tket{RewardType::TKET};

    void Refresh(const Engine::Json& object);
    Engine::Json ToJSON() const;
};

struct DNoAds {
    bool isPurchased = false;
    /// Seconds until the ads return, counted from `updateTime`.
    int remainTime = 0;
    /// Real time since start-up at the last refresh.
    float updateTime = 0;

    void Refresh(const Engine::Json& object);
    Engine::Json ToJSON() const;
};

/// Owned snakes or decorations. Once refreshed it begins with 0, which everybody owns.
struct DUserCollection {
    std::vector<int> ids;

    Engine::Json ToJSON() const;

protected:
    void Read(const Engine::Json& list);
};

struct DUserSnakes : DUserCollection {
    void Refresh(const Engine::Json& list);
};

struct DUserDecos : DUserCollection {
    void Refresh(const Engine::Json& list);
};

/// The cleared stages. Only an unbroken run from stage 1 counts.
struct DRecord {
    /// Clear times in milliseconds, by stage.
    std::map<int, int> ss;

    void Refresh(const Engine::Json& object);
    Engine::Json ToJSON() const;
    /// Gives the player's stages back as the server last told them, over a clear of the game's own that the server
    /// turned down. Nothing before the server has told them.
    void Restore();

private:
    bool isKnown = false;
};

struct DUserProgress {
    int level = 0;
    int score = 0;
    int total = 0;

    void Refresh(const Engine::Json& object);
    Engine::Json ToJSON() const;
};
