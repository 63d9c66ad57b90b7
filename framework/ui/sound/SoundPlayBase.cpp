/*
 * Puts one sound reference behind virtual Play and Stop, and offers the same two calls as authored
 * actions that go through any override.
 */
#include "framework/ui/sound/SoundPlayBase.h"

#include "framework/ui/sound/SoundUtil.h"
#include "platform/assets/Fields.h"
#include "platform/base/text/NumberText.h"

namespace Tavrin {

void SoundPlayBase::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, target, ignoreDisabled);
    fields.AddAction("PlaySound", Engine::Action(this, &SoundPlayBase::Play));
    fields.AddAction("StopSound", Engine::Fields::NamedAction(this, [this](const std::string& fadeOut) {
                         // A bare "StopSound" arrives with empty text and cuts at once;
                         // "StopSound:0.5" fades for half a second, read with a decimal point in
                         // any locale.
                         Stop(fadeOut.empty() ? 0 : Engine::Parse<float>(fadeOut, Engine::Culture::Invariant()));
                     }));
}

void SoundPlayBase::Play() {
    SoundUtil::Play(target);
}

void SoundPlayBase::Stop(float fadeOut) {
    SoundUtil::Stop(target, fadeOut);
}

} // namespace Tavrin
