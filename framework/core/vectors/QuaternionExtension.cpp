/*
 * Converts a rotation to Euler angles, lets `Vector3Extension` do the work, and builds a
 * quaternion again where one is returned. The comparisons and the two-argument `ToDirIndex` use
 * the raw components instead.
 */
#include "framework/core/vectors/QuaternionExtension.h"

#include "framework/core/vectors/Vector3Extension.h"

namespace Tavrin::QuaternionExtension {

using Engine::Quat;
using Engine::ToEuler;

namespace {

Engine::Vec4 Components(Quat r) {
    return {r.x, r.y, r.z, r.w};
}

} // namespace

bool SafeEquals(Quat a, Quat b, float threshold, bool abs) {
    // A quaternion and its negation are the same rotation, and dropping signs makes them match. It
    // also makes yaws of 90 and -90 match, so pass `abs` as false to tell these apart.
    return VectorExtension::SafeEquals(Components(abs ? ToAbs(a) : a), Components(abs ? ToAbs(b) : b), threshold);
}

Quat ToAbs(Quat r) {
    // The constructor takes w first, whereas `Components` puts it last.
    return {std::abs(r.w), std::abs(r.x), std::abs(r.y), std::abs(r.z)};
}

int ToDirIndex(Quat r) {
    return Vector3Extension::ToDirIndex(ToEuler(r));
}

int ToDirIndex(Quat r, Quat towards) {
    return Vector3Extension::ToDirIndex(Engine::Vec3(Components(r)), Engine::Vec3(Components(towards)));
}

int To90Y(Quat r) {
    return Vector3Extension::To90Y(ToEuler(r));
}

Quat To90(Quat r) {
    return Vector3Extension::To90(ToEuler(r));
}

Quat ToRound(Quat r) {
    return Engine::FromEuler(Vector3Extension::ToRound(ToEuler(r)));
}

Quat ToQuaternion(Quat r, COORDINATE_SYSTEM type) {
    // Other types return `r` untouched, which spares it the rounding of a trip through Euler
    // angles.
    const bool converts = type == COORDINATE_SYSTEM::toTavrin || type == COORDINATE_SYSTEM::toNormal;
    return converts ? Vector3Extension::ToQuaternion(ToEuler(r), type) : r;
}

std::string ToStringCodeCompact(Quat r) {
    // Bringing angles into [0, 360) first lets a yaw of -90 become 270 and so "3". Zeros are left
    // blank, so the shorthands below match pure yaw only.
    const std::string code = Vector3Extension::ToStringCodeCompact(Vector3Extension::ToPositive(ToEuler(r)));
    // Rounding to thousandths in single precision leaves a quarter turn a hair above 90.
    if (code == ",90," || code == ",90.00001,") return "1";
    if (code == ",180,") return "2";
    if (code == ",270,") return "3";
    return code;
}

} // namespace Tavrin::QuaternionExtension
