/*
 * Builds one object tree from a JSON template and checks that the values written there arrive in
 * the components' fields, enums and references to other objects included. The component types are
 * registered first, then the tree is instantiated, and the checks find each child by its name.
 */
#include <gtest/gtest.h>

#include "app/ComponentTypes.h"
#include "framework/services/haptics/VibrationPlayUI.h"
#include "framework/services/screenshots/ScreenShotMaker.h"
#include "framework/services/shake/ShakeDetector.h"
#include "platform/assets/Templates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/tweeners/Tweener.h"

using namespace Tavrin;
using Engine::SceneObject;

// Each service that is placed in scenes takes every field it authors from a template.
TEST(ServiceComponents, TakeEveryAuthoredFieldFromATemplate) {
    // The template names its components as plain strings, so their types are registered before
    // anything is instantiated.
    RegisterComponentTypes();
    SceneObject& copy = SceneObject::Instantiate(Engine::Templates::Parse(R"({"children": [
        {"name": "camera", "Camera": {}},
        {"name": "maker", "ScreenShotMaker": {"cameras": ["camera"], "size": 200,
            "crop": {"width": 0.5, "height": 0.25, "anchorX": "Right", "offsetX": 0.1, "anchorY": "Top", "offsetY": 0.2},
            "merge": {"width": 1, "anchorY": "Bottom"}}},
        {"name": "button", "AlphaTweener": {}, "VibrationPlayUI": {"target": "SUCCESS", "trigger": "OnUITweenEnd",
            "passCheckEnabled": true, "eventDelay": 0.5, "repeat": true, "repeatDuration": 0.2, "repeatAmount": 3,
            "checkChangedValue": true, "changedValueBool": false, "changedValueFloat": 7, "uiTween": "button"}},
        {"name": "sensor", "ShakeDetector": {"accelerometerUpdateInterval": 0.02, "lowPassKernelWidthInSeconds": 2,
            "shakeDetectionThreshold": 3, "repeatDelay": 1}}]})"));

    // The reference to the camera is written as an object's name and has to end up as the
    // component on that very object of the copy, hence the comparison of addresses.
    const ScreenShotMaker& maker = *copy.FindChild("maker")->GetComponent<ScreenShotMaker>();
    // An assertion that stops the test, because the next check reads element 0.
    ASSERT_EQ(maker.cameras.size(), 1u);
    EXPECT_EQ(&maker.cameras[0]->object(), copy.FindChild("camera"));
    EXPECT_EQ(maker.size, 200);
    // The floats are compared exactly, so the expected values are float literals: a double 0.1
    // would not equal the stored float.
    EXPECT_EQ(std::tuple(maker.crop.width, maker.crop.height, maker.crop.anchorX, maker.crop.offsetX,
                         maker.crop.anchorY, maker.crop.offsetY),
              std::tuple(0.5f, 0.25f, AnchorHorizontal::Right, 0.1f, AnchorVertical::Top, 0.2f));
    // The template gives no height here, so 0.4 is what the field holds when it is left out.
    EXPECT_EQ(std::tuple(maker.merge.width, maker.merge.height, maker.merge.anchorY),
              std::tuple(1.f, 0.4f, AnchorVertical::Bottom));

    const VibrationPlayUI& vibration = *copy.FindChild("button")->GetComponent<VibrationPlayUI>();
    EXPECT_EQ(std::tuple(vibration.target, vibration.trigger, vibration.passCheckEnabled, vibration.eventDelay),
              std::tuple(VibrationStyle::SUCCESS, VibrationPlayUI::Trigger::OnUITweenEnd, true, 0.5f));
    EXPECT_EQ(std::tuple(vibration.repeat, vibration.repeatDuration, vibration.repeatAmount),
              std::tuple(true, 0.2f, 3));
    EXPECT_EQ(std::tuple(vibration.checkChangedValue, vibration.changedValueBool, vibration.changedValueFloat),
              std::tuple(true, false, 7.f));
    // The reference names its own object and finds the AlphaTweener there.
    EXPECT_EQ(&vibration.uiTween->object(), copy.FindChild("button"));

    const ShakeDetector& sensor = *copy.FindChild("sensor")->GetComponent<ShakeDetector>();
    EXPECT_EQ(std::tuple(sensor.accelerometerUpdateInterval, sensor.lowPassKernelWidthInSeconds,
                         sensor.shakeDetectionThreshold, sensor.repeatDelay),
              std::tuple(0.02f, 2.f, 3.f, 1.f));
}
