#pragma once

/// The small maps on the stage list. Each is drawn from its stage's template, so it cannot go stale.
namespace StageThumbnails {

/// Makes "StageThumbnails/<template name>" a sprite of 256 by 208.
void Install();

} // namespace StageThumbnails
