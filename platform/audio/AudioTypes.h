#pragma once

namespace Engine {

/// Makes the audio components, and the names of the sounds, known to templates.
void RegisterAudioTypes();

} // namespace Engine
