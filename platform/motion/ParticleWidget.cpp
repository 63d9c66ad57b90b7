/*
 * Draws the emitter on the same object through the widget's painter, tinted with the faded widget
 * colour; without an emitter it draws nothing.
 */
#include "platform/motion/ParticleWidget.h"

#include "platform/motion/ParticleEmitter.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Painter.h"

namespace Engine {

void ParticleWidget::Draw(Painter& painter) {
    if (const auto* emitter = object().GetComponent<ParticleEmitter>())
        emitter->DrawParticles(painter.list, painter.Faded(color));
}

} // namespace Engine
