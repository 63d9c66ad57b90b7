/*
 * Registers the component types of play with the engine in a single call, one line for each class.
 * The blocks follow the parts of the game: endless play, stage play with its pieces, behaviours
 * and triggers, and waypoints. A component that has no line here is not made known by this call.
 */
#include "game/play/PlayTypes.h"

#include "game/play/InGameSFX.h"
#include "game/play/endless/FieldSurround.h"
#include "game/play/endless/GameMain.h"
#include "game/play/snake/SnakeHead.h"
#include "game/play/stage/GameMainT2.h"
#include "game/play/stage/ObstacleT2.h"
#include "game/play/stage/Pickups.h"
#include "game/play/stage/SnakeHeadT2.h"
#include "game/play/stage/StageTemplate.h"
#include "game/play/stage/StageThumbnails.h"
#include "game/play/stage/behaviours/ObstacleBehaviours.h"
#include "game/play/stage/pieces/FoodTrail.h"
#include "game/play/stage/pieces/Signs.h"
#include "game/play/stage/pieces/StageGround.h"
#include "game/play/stage/pieces/Track.h"
#include "game/play/stage/pieces/Wall.h"
#include "game/play/stage/triggers/CheckPointTrigger.h"
#include "game/play/stage/triggers/Triggers.h"
#include "game/play/waypoints/Rigidbody2DMover.h"
#include "game/play/waypoints/Waypoints.h"
#include "platform/assets/Types.h"

void RegisterPlayTypes() {
    using Engine::Types::Register;
    Register<SnakeBody>();
    Register<SnakeHead>();
    Register<InGameSFX>();

    Register<GameMain>();
    Register<Field>();
    Register<FieldSurround>();
    Register<Food>();
    Register<Obstacle>();

    // The name is passed as a string here, while the other calls leave it to Register. Renaming
    // the class would leave this string as it is.
    Register<SnakeBodyT2>("SnakeBodyT2");
    Register<SnakeHeadT2>();
    Register<GameMainT2>();
    Register<StageTemplate>();
    Register<ObstacleT2>();
    Register<FoodT2>();
    Register<ItemShieldT2>();
    Register<ItemBigFoodT2>();
    Register<ItemMagnetT2>();
    Register<MoveToBehaviour>();
    Register<RotateBehaviour>();
    Register<SpawnBehaviour>();
    Register<ToggleBehaviour>();
    Register<ObstacleT2_MoveBounceBehaviour>();
    Register<ObstacleT2_MoveToBehaviour>();
    Register<CheckPointTrigger>();
    Register<StartTrigger>();
    Register<TimeTrigger>();
    Register<ToggleReadyTrigger>();
    Register<ToggleTrigger>();
    Register<TutorialTrigger>();
    Register<grid_to_hide>();
    Register<Standard_edit_obstcle>();
    Register<StageGround>();
    Register<Floor>();
    Register<Wall>();
    Register<FoodTrail>();
    Register<Track>();
    Register<PadLight>();
    Register<TimerDial>();
    Register<Farewell>();
    Register<Ripple>();
    // This is no type registration, but it runs along with them, so whoever calls this function
    // gets the thumbnails installed too.
    StageThumbnails::Install();

    using namespace Tavrin::Waypoints;
    // The directive above takes effect from its own line to the end of the function, so short
    // names such as Path resolve to Tavrin::Waypoints here without reaching the rest of the file.
    Register<Path>();
    Register<WaypointsMover>();
    Register<Rigidbody2DMover>();
    Register<DelayWaypoint>();
    Register<RandomWaypoint>();
    Register<PathRenderer>();
    Register<RandomWaypointRenderer>();
}
