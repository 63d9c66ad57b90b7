/*
 * Registers the burst control, its vacuum and the particle sounds as component types; a further
 * component needs its own line here to be known to templates.
 */
#include "framework/ui/visual/particles/ParticleTypes.h"

#include "framework/ui/visual/particles/ParticleBurstControl.h"
#include "framework/ui/visual/particles/ParticleSoundEmittor.h"
#include "framework/ui/visual/particles/VacuumParticles.h"
#include "platform/assets/Types.h"

namespace Tavrin {

void RegisterParticleTypes() {
    Engine::Types::Register<ParticleBurstControl>();
    Engine::Types::Register<ParticleSoundEmittor>();
    Engine::Types::Register<VacuumParticles>();
}

} // namespace Tavrin
