#pragma once

#include <map>
#include <vector>

#include "platform/motion/Tween.h"
#include "platform/scene/SceneObject.h"

class FoodT2;
class SnakeHeadT2;

/// Pulls nearby food to the snake's head for a while. The head then eats it by the ordinary contact.
class Magnet : public Engine::Object {
public:
    explicit Magnet(SnakeHeadT2& snakeHead);

    /// Starts the time anew. Pulls that are under way go on.
    void Start(const std::vector<FoodT2*>& stageFoods);
    void Update(float deltaTime);

private:
    void Pull(int id, FoodT2& food);
    /// Neither pulls the food nor waits for it any more.
    void Drop(int id);

    Engine::Ref<SnakeHeadT2> head;
    /// Both by the food's id.
    std::map<int, Engine::Ref<FoodT2>> foods;
    std::map<int, Engine::Tween> pulls;
    float remaining = 0;
};
