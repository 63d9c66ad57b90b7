/*
 * Hands the widget layer's component classes to `Types`, from roots and visuals through input,
 * controls and layouts to tweeners. The work is one flat list of template calls inside a single
 * function, which keeps no state and returns nothing.
 */
#include "platform/widgets/WidgetTypes.h"

#include "platform/assets/Types.h"
#include "platform/widgets/WidgetRoot.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ScrollBar.h"
#include "platform/widgets/controls/TextInput.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/input/HitArea.h"
#include "platform/widgets/input/TouchListener.h"
#include "platform/widgets/layout/CenterOnChild.h"
#include "platform/widgets/layout/Grid.h"
#include "platform/widgets/layout/Stack.h"
#include "platform/widgets/layout/WrapContent.h"
#include "platform/widgets/tweeners/ValueTweeners.h"
#include "platform/widgets/visuals/ImageAnimation.h"
#include "platform/widgets/visuals/Label.h"
#include "platform/widgets/visuals/Motes.h"
#include "platform/widgets/visuals/Plate.h"
#include "platform/widgets/visuals/TextureImage.h"

namespace Engine {

// Each call names exactly one class, so a new component class needs a line of its own and its full
// definition included above.
void RegisterWidgetTypes() {
    Types::Register<WidgetRoot>();
    Types::Register<Panel>();
    Types::Register<Widget>();
    Types::Register<Image>();
    Types::Register<ImageAnimation>();
    Types::Register<Label>();
    Types::Register<Motes>();
    Types::Register<Plate>();
    Types::Register<TextureImage>();
    Types::Register<HitArea>();
    Types::Register<TouchListener>();
    Types::Register<Button>();
    Types::Register<Toggle>();
    // `ScrollBar` derives from `Slider` and `Slider` from `ProgressBar`, yet all three are listed:
    // registering the derived class does not stand in for its bases, which are components in their
    // own right.
    Types::Register<ProgressBar>();
    Types::Register<Slider>();
    Types::Register<ScrollBar>();
    Types::Register<TextInput>();
    Types::Register<Stack>();
    Types::Register<Grid>();
    Types::Register<ScrollView>();
    Types::Register<WrapContent>();
    Types::Register<CenterOnChild>();
    Types::Register<PositionTweener>();
    Types::Register<ScaleTweener>();
    Types::Register<PopTweener>();
    Types::Register<RotationTweener>();
    Types::Register<AlphaTweener>();
    Types::Register<ColorTweener>();
}

} // namespace Engine
