#pragma once

/// The way into a stage, from the map, the tutorial or a result.
namespace StageStart {

/// Whether the player can pay for a stage. If not, the life shop opens.
bool HasLifeOrOpenShop();
/// Starts the stage on the server, behind the blocker and through the error dialog as often as it takes, and then
/// enters it. A refusal leads to the title.
void Request(int stageId);
/// Changes to the stage's scene, once the server has agreed.
void Enter(int stageId);

} // namespace StageStart
