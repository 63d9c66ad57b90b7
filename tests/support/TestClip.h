#pragma once

#include <string>

/// The bytes of a 64 by 48 MP4 clip of one second at ten pictures a second. Its upper half is black, and its lower half
/// dark grey for the first half second and then white. Its index comes first, as in a clip made for downloading.
std::string MakeTestClip();
