/*
 * Registers the component types of the widget code with the engine's type registry, in one
 * function that a caller has to run. A further type needs both its header among the includes and a
 * Register line in the function.
 */
#include "framework/ui/widgets/UIWidgetTypes.h"

#include "framework/ui/widgets/RenderQueueModifier.h"
#include "framework/ui/widgets/UIFollowPosition.h"
#include "framework/ui/widgets/UIGridReposition.h"
#include "framework/ui/widgets/UISpan.h"
#include "framework/ui/widgets/controls/UIButton2.h"
#include "framework/ui/widgets/controls/UIButtonToggleTarget.h"
#include "framework/ui/widgets/controls/UIButtonWidget.h"
#include "framework/ui/widgets/controls/UIRoundSprite.h"
#include "framework/ui/widgets/controls/UIStylizedLabel.h"
#include "framework/ui/widgets/controls/UIToggledComponents2.h"
#include "framework/ui/widgets/input/FallThroughCatcher.h"
#include "framework/ui/widgets/tweens/TweenLabelCounter.h"
#include "framework/ui/widgets/tweens/TweenPositionProp.h"
#include "framework/ui/widgets/tweens/TweenSequence.h"
#include "framework/ui/widgets/tweens/TweenSlider.h"
#include "framework/ui/widgets/tweens/UITweenRandomPlay.h"
#include "platform/assets/Types.h"

namespace Tavrin {

void RegisterUIWidgetTypes() {
    using Engine::Types::Register;
    Register<RenderQueueModifier>();
    Register<UIFollowPosition>();
    Register<UIGridReposition>();
    Register<UISpan>();
    Register<UIButton2>();
    Register<UIButtonToggleTarget>();
    Register<UIButtonWidget>();
    Register<UIRoundSprite>();
    Register<UIStylizedLabel>();
    Register<UIToggledComponents2>();
    Register<TweenLabelCounter>();
    Register<TweenPositionProp>();
    // These two hand over their names as strings, while the other calls name only the type. Like
    // TweenProgressBar below, they have no include of their own name and come in through one of
    // the other headers.
    Register<TweenPositionX>("TweenPositionX");
    Register<TweenPositionY>("TweenPositionY");
    Register<TweenProgressBar>();
    Register<TweenSequence>();
    Register<TweenSlider>();
    Register<UITweenRandomPlay>();
    Register<FallThroughCatcher>();
}

} // namespace Tavrin
