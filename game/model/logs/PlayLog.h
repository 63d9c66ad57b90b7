#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PlayLog_generated.h"
#include "platform/base/Math.h"

/// The events of one play, with their times and positions, as the server checks them.
/// Positions are gameplay pixels, except those of spawns, which are world units.
class PlayLog {
public:
    void Reset();

    /// The seconds of play with which the next events are stamped.
    float elapsed() const { return seconds; }
    void SetElapsed(float value) { seconds = value; }
    int length() const { return int(events.size()); }

    void AddTurn(Engine::Vec3 position, bool isLeft) { Add(isLeft ? TURN_LEFT : TURN_RIGHT, position); }
    void AddHitFood(Engine::Vec3 position) { Add(HIT_FOOD, position); }
    void AddHitShield(Engine::Vec3 position) { Add(HIT_SHIELD, position); }
    void AddHitSpeed(Engine::Vec3 position) { Add(HIT_SPEED, position); }
    void AddHitScale(Engine::Vec3 position) { Add(HIT_SCALE, position); }
    void AddHitMagnet(Engine::Vec3 position) { Add(HIT_MAGNET, position); }
    void AddHitSelf(Engine::Vec3 position) { Add(HIT_SELF, position); }
    void AddHitWall(Engine::Vec3 position) { Add(HIT_WALL, position); }
    void AddHitObstacle(Engine::Vec3 position) { Add(HIT_OBSTACLE, position); }
    void AddSpawnFood(Engine::Vec3 position) { Add(SPAWN_FOOD, position); }
    void AddSpawnShield(Engine::Vec3 position) { Add(SPAWN_SHIELD, position); }
    void AddSpawnSpeed(Engine::Vec3 position) { Add(SPAWN_SPEED, position); }
    void AddSpawnScale(Engine::Vec3 position) { Add(SPAWN_SCALE, position); }
    void AddSpawnMagnet(Engine::Vec3 position) { Add(SPAWN_MAGNET, position); }
    void AddSpawnObstacle(Engine::Vec3 position) { Add(SPAWN_OBSTACLE, position); }
    void AddDead(Engine::Vec3 position) { Add(DEAD, position); }
    void AddClear(Engine::Vec3 position) { Add(CLEAR, position); }

    /// Packs the log. From then until `Reset` it takes no more events, so a repeated request sends the same bytes.
    std::string ToBytes();
    std::string ToBase64();
    /// The number of events.
    std::string ToString() const { return std::to_string(length()); }

private:
    using Type = Tavrin::PLOG::EventType;
    using enum Tavrin::PLOG::EventType;

    /// In hundredths of a second and of a pixel.
    struct Event {
        Type type;
        int time, x, y;
    };

    void Add(Type type, Engine::Vec3 position);

    std::vector<Event> events;
    float seconds = 0;
    bool isDataPacked = false;
};
