#include "framework/ui/sound/SoundPlayBase.h"

#include "framework/ui/sound/SoundUtil.h"
#include "platform/assets/Fields.h"

namespace Tavrin {

void SoundPlayBase::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, target, ignoreDisabled);
    fields.AddAction("PlaySound", Engine::Action(this, &SoundPlayBase::Play));
}

void SoundPlayBase::Play() {
    SoundUtil::Play(target);
}

void SoundPlayBase::Stop(float fadeOut) {
    SoundUtil::Stop(target, fadeOut);
}

} // namespace Tavrin
