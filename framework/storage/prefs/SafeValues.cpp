#include "framework/storage/prefs/SafeValues.h"

#include <numeric>
#include <stdexcept>

#include "framework/core/math/MathUtil.h"
#include "platform/base/Math.h"
#include "platform/base/text/Format.h"

namespace Tavrin {

int SafeValue::DrawOffset() {
    return MathUtil::RandomRange(3, 6518) + 1628;
}

bool SafeBool::Reset(bool isTrue) {
    rnd = DrawOffset();
    fake = isTrue ? rnd : -1;
    return Mirror(isTrue);
}

SafeFloat::SafeFloat(float n, std::string key, SyncMode syncMode) : SafeValue(std::move(key), syncMode) {
    Reset(Load(n));
}

float SafeFloat::Reset(float n) {
    Restart(ToFixed(n));
    return Mirror(n);
}

float SafeFloat::Incr(float n) {
    if (queueIndex + 1 == queue.size()) Restart(fake - rnd);
    queue[++queueIndex] = ToFixed(n);
    fake = std::accumulate(queue.begin(), queue.begin() + queueIndex + 1, int64_t{rnd});
    return Mirror(Get());
}

void SafeFloat::SetPrecision(int newPrecision) {
    if (newPrecision <= 0) throw std::invalid_argument("The precision must be positive");
    const float value = Get();
    precision = newPrecision;
    Reset(value);
}

int SafeFloat::ToFixed(float n) const {
    return Engine::RoundToInt(static_cast<float>(precision) * n);
}

void SafeFloat::Restart(int64_t part) {
    queue = {part};
    queueIndex = 0;
    rnd = DrawOffset();
    fake = part + rnd;
}

SafeDouble::SafeDouble(double n, std::string key, SyncMode syncMode) : SafeValue(std::move(key), syncMode) {
    Reset(Load(n));
}

double SafeDouble::Reset(double n) {
    // Going through the text rounds the number exactly as the store will.
    std::string digits = Engine::ToInvariantText(n, "0.000");
    std::erase(digits, '.');
    const auto thousandths = static_cast<uint64_t>(Engine::Parse<int64_t>(digits, Engine::Culture::Invariant()));
    rnd = DrawOffset();
    fake = thousandths + rnd;
    return Mirror(n);
}

SafeString::SafeString(std::string n, std::string key, SyncMode syncMode) : SafeValue(std::move(key), syncMode) {
    Reset(Load(std::move(n)));
}

std::string SafeString::Reset(std::string n) {
    if (!isMirrored()) tmp = n;
    return Mirror(std::move(n));
}

} // namespace Tavrin
