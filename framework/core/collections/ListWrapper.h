#pragma once

#include <string>
#include <vector>

#include "platform/assets/Fields.h"
#include "platform/base/Math.h"

namespace Tavrin {

/// A record that holds one list, for authored lists of lists.
template <class T>
struct ListWrapper {
    std::vector<T> items;

    void Describe(Engine::Fields& fields) { ENGINE_FIELDS(fields, items); }
};

using Vector2List = ListWrapper<Engine::Vec2>;
using Vector3List = ListWrapper<Engine::Vec3>;
using IntList = ListWrapper<int>;
using FloatList = ListWrapper<float>;
using StringList = ListWrapper<std::string>;

} // namespace Tavrin
