/*
 * Calls one registration function after another, so that type registration happens in a single
 * place. `Program`'s constructor runs the list once the data folder is open, and before it
 * connects the server and the services; the first scene is asked for later still, in `Start`. The
 * calls take no arguments and hand nothing back, and no state is kept here. Nothing finds a module
 * by itself: a new one needs both its header included here and its call added to the list.
 */
#include "app/ComponentTypes.h"

#include "framework/core/CoreTypes.h"
#include "framework/runtime/RuntimeTypes.h"
#include "framework/services/ServiceTypes.h"
#include "framework/ui/animation/AnimationTypes.h"
#include "framework/ui/binding/BindingTypes.h"
#include "framework/ui/lists/ListTypes.h"
#include "framework/ui/localization/LocalizationTypes.h"
#include "framework/ui/navigation/NavigationTypes.h"
#include "framework/ui/sound/SoundTypes.h"
#include "framework/ui/visual/VisualTypes.h"
#include "framework/ui/visual/particles/ParticleTypes.h"
#include "framework/ui/widgets/UIWidgetTypes.h"
#include "game/model/ModelTypes.h"
#include "game/play/PlayTypes.h"
#include "game/screens/common/CommonScreenTypes.h"
#include "game/screens/endless/EndlessScreenTypes.h"
#include "game/screens/lists/GridTypes.h"
#include "game/screens/options/OptionTypes.h"
#include "game/screens/ranks/RankTypes.h"
#include "game/screens/run/RunScreenTypes.h"
#include "game/screens/scenes/SceneTypes.h"
#include "game/screens/stage/StageScreenTypes.h"
#include "game/screens/title/TitleTypes.h"
#include "game/screens/tutorial/TutorialScreenTypes.h"
#include "game/shop/PurchaseTypes.h"
#include "game/shop/attendance/AttendanceTypes.h"
#include "game/shop/collections/CollectionTypes.h"
#include "game/shop/promotion/PromotionTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/motion/MotionTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/services/StandInTypes.h"
#include "platform/video/VideoTypes.h"
#include "platform/widgets/WidgetTypes.h"

void RegisterComponentTypes() {
    // The list climbs from the lowest layer: the platform's `Engine` types, then the `Tavrin`
    // framework, then the game's own. Put a new call in the group of its layer.
    Engine::RegisterRenderTypes();
    Engine::RegisterPhysicsTypes();
    Engine::RegisterMotionTypes();
    Engine::RegisterWidgetTypes();
    Engine::RegisterAudioTypes();
    Engine::RegisterVideoTypes();
    Engine::RegisterStandInTypes();
    Tavrin::RegisterCoreTypes();
    Tavrin::RegisterServiceTypes();
    Tavrin::RegisterRuntimeTypes();
    Tavrin::RegisterVisualTypes();
    Tavrin::RegisterParticleTypes();
    Tavrin::RegisterAnimationTypes();
    Tavrin::RegisterSoundTypes();
    Tavrin::RegisterLocalizationTypes();
    Tavrin::RegisterNavigationTypes();
    Tavrin::RegisterUIWidgetTypes();
    Tavrin::RegisterBindingTypes();
    Tavrin::RegisterListTypes();
    // The game's types come last, when the platform's and the framework's calls have all returned.
    RegisterModelTypes();
    RegisterGridTypes();
    RegisterRankTypes();
    RegisterAttendanceTypes();
    RegisterCollectionTypes();
    RegisterPromotionTypes();
    RegisterPlayTypes();
    RegisterCommonScreenTypes();
    RegisterSceneTypes();
    RegisterTitleTypes();
    RegisterPurchaseTypes();
    RegisterRunScreenTypes();
    RegisterEndlessScreenTypes();
    RegisterOptionTypes();
    RegisterStageScreenTypes();
    RegisterTutorialScreenTypes();
}
