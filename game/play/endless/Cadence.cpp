#include "game/play/endless/Cadence.h"

#include <algorithm>
#include <cmath>

int Cadence::Due(float deltaTime, int framesApart) {
    if (waited < 0) {
        waited = 0;
        return 1;
    }
    const double apart = std::max(framesApart, 1) * FRAME;
    waited += deltaTime;
    // Within a millionth of a frame is due, since the frames' own times are rounded.
    const int due = int(std::floor(waited / apart + 1e-6));
    waited = std::max(0.0, waited - due * apart);
    return due;
}
