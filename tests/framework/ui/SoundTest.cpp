#include <gtest/gtest.h>

#include "framework/runtime/events/EventBus.h"
#include "framework/ui/sound/SoundPlayBGM.h"
#include "framework/ui/sound/SoundPlayEvent.h"
#include "framework/ui/sound/SoundPlayUI.h"
#include "framework/ui/sound/SoundTypes.h"
#include "framework/ui/sound/UIScrollViewSFX.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Templates.h"
#include "platform/assets/Types.h"
#include "platform/audio/Audio.h"
#include "platform/widgets/WidgetTypes.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Toggle.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"

using namespace Engine;
using namespace Tavrin;

namespace {

enum class Mood { Calm, Tense, Quiet };
ENGINE_ENUM(Mood, Calm, Tense, Quiet)

SceneObject& Make(const std::string& json) {
    RegisterSoundTypes();
    RegisterWidgetTypes();
    Types::Register<SoundPlayEvent<Mood>>("MoodSounds");
    Types::Register<SoundPlayBGM<Mood>>("MoodMusic");
    return SceneObject::Instantiate(Templates::Parse(json));
}

/// Whether the item was played since the last time that this was asked.
bool Heard(const std::string& item = "click") {
    const bool playing = Audio::IsPlaying(item);
    Audio::Stop(item);
    return playing;
}

} // namespace

TEST(SoundUtil, TheSwitchesGateNewPlaysAndStopNothing) {
    SoundUtil::PlayBGM("menu", "BGM");
    SoundUtil::useBGM = SoundUtil::useSFX = false;
    SoundUtil::PlayBGM("stage", "BGM");
    SoundUtil::PlaySFX("click");
    SoundUtil::Play(SoundItemInfo("click"));
    EXPECT_EQ(Audio::currentMusic(), "menu");
    EXPECT_FALSE(Heard());

    SoundUtil::PlaySFX("click", true);
    SoundUtil::PlayBGM("stage", "BGM", true);
    EXPECT_TRUE(Heard());
    EXPECT_FALSE(SoundUtil::IsPlaying("menu"));
    SoundUtil::Stop(SoundItemInfo("endless"));
    EXPECT_FALSE(SoundUtil::IsPlayingMusic());
}

TEST(SoundUtil, TheCurrentMusicIsNotStartedAgain) {
    const SoundItemInfo jingle("SFX", "error", true);
    SoundUtil::Play(jingle);
    Frames::RunFor(0.4);
    SoundUtil::Play(jingle);
    Frames::RunFor(0.4);
    EXPECT_FALSE(SoundUtil::IsPlaying(jingle));
}

TEST(SoundPlaySingle, PlaysAtItsTriggerAndRefusesAnUnknownSound) {
    Make(R"({"SoundPlaySingle": {"target": "click", "enabled": false}})");
    SceneObject& leaving = Make(R"({"SoundPlaySingle": {"target": {"itemId": "click"}, "trigger": "OnDisable"}})");
    EXPECT_FALSE(Heard());
    leaving.SetActive(false);
    EXPECT_TRUE(Heard());
    EXPECT_THROW(Make(R"({"SoundPlaySingle": {"target": "clack"}})"), AssetError);

    SceneObject& menu = Make(R"({"SoundPlaySingle": {"target": "menu"}, "children": [
        {"name": "btnQuiet", "Button": {"silent": true, "onClick": "StopSound:0.5"}}]})");
    EXPECT_EQ(Audio::currentMusic(), "menu");
    menu.FindChild("btnQuiet")->GetComponent<Button>()->OnClick();
    Frames::RunFor(1);
    EXPECT_FALSE(SoundUtil::IsPlayingMusic());
}

TEST(SoundPlayEvent, PlaysTheRowOfEachEventUnlessItsTableIsWrong) {
    LogCapture errors;
    Make(R"({"MoodSounds": {"items": [{"key": "Calm", "value": "die"}, {"key": "tense", "value": "die"}]}})");
    EXPECT_TRUE(errors.Contains("tense"));
    SceneObject& sounds = Make(R"({"MoodSounds": {"items": [{"key": "Calm", "value": "click"}]}})");
    EventBusSystem::EventBus::Dispatch(Mood::Tense);
    EXPECT_FALSE(Heard());
    EventBusSystem::EventBus::Dispatch(Mood::Calm);
    EXPECT_TRUE(Heard());
    EXPECT_FALSE(Heard("die"));
    sounds.DestroyNow();
    EventBusSystem::EventBus::Dispatch(Mood::Calm);
    EXPECT_FALSE(Heard());
}

TEST(SoundPlayBGM, FadesOneMusicOutUnderTheNext) {
    Make(R"({"MoodMusic": {"autoPlay": true, "autoPlayTargetIndex": 1, "fadeOut": 1,
                           "items": [{"key": "Tense", "value": "endless"}, {"key": "Calm", "value": "menu"}]}})");
    SoundPlayBGM<Mood>::instance->Play(Mood::Quiet);
    EXPECT_EQ(Audio::currentMusic(), "menu");
    SoundPlayBGM<Mood>::instance->Play(Mood::Tense);
    EXPECT_EQ(Audio::currentMusic(), "endless");
    EXPECT_TRUE(Audio::IsPlaying("menu"));
    Frames::RunFor(1.1);
    EXPECT_FALSE(Audio::IsPlaying("menu"));
}

TEST(SoundPlayBGM, ATemplateKeysItsTablesByTextAndPlaysThemFromItsCallbacks) {
    SceneObject& screen = Make(R"({
        "SoundPlayBGM": {"autoPlay": true, "items": [{"key": "menu", "value": "menu"}, {"key": "run", "value": "endless"}]},
        "children": [{"name": "taps", "SoundPlayMultiBase": {"items": [{"key": "tap", "value": "click"}]}},
                     {"name": "btnRun", "Widget": {}, "Button": {"silent": true, "onClick": ["Play:run", "taps.Play:tap"]}}]
    })");
    EXPECT_EQ(Audio::currentMusic(), "menu");
    screen.FindChild("btnRun")->GetComponent<Button>()->OnClick();
    EXPECT_EQ(Audio::currentMusic(), "endless");
    EXPECT_TRUE(Heard());
    screen.GetComponent<SoundPlayBGM<std::string>>()->RunAction("Stop", "menu");
    EXPECT_FALSE(SoundUtil::IsPlayingMusic());
}

TEST(SoundPlayUI, IgnoresRepeatedHoversAndDisabledButtons) {
    SceneObject& object =
        Make(R"({"Widget": {}, "Button": {}, "SoundPlayUI": {"target": "click", "trigger": "OnMouseOver"}})");
    SoundPlayUI& sound = *object.GetComponent<SoundPlayUI>();
    for (auto [over, heard] : {std::pair(true, true), {true, false}, {false, false}, {true, true}, {false, false}}) {
        sound.OnHover(over);
        EXPECT_EQ(Heard(), heard);
    }
    object.GetComponent<Button>()->SetEnabled(false);
    sound.OnHover(true);
    EXPECT_FALSE(Heard());
}

TEST(SoundPlayUI, FollowsAToggleAfterADelayThatEndsWithIt) {
    SceneObject& object = Make(R"({"Toggle": {"value": true},
        "SoundPlayUI": {"target": "reward", "trigger": "OnChange", "checkChangedValue": true}})");
    Toggle& toggle = *object.GetComponent<Toggle>();
    Frames::RunFor(0.2);
    toggle.SetValue(false);
    Frames::RunFor(0.2);
    toggle.SetValue(true);
    EXPECT_FALSE(Heard("reward"));
    Frames::RunFor(0.2);
    EXPECT_TRUE(Heard("reward"));

    toggle.SetValue(false);
    toggle.SetValue(true);
    object.DestroyNow();
    Frames::RunFor(0.2);
    EXPECT_FALSE(Heard("reward"));
}

TEST(UIScrollViewSFX, TicksForEachNewItemButNotOnTheWayBack) {
    SceneObject& list = Make(R"({"UIScrollViewSFX": {"target": "click"},
        "children": [{"name": "pivot"}, {}, {"position": [1, 0]}, {"position": [2, 0]}]})");
    list.GetComponent<UIScrollViewSFX>()->Init({list.child(1), list.child(2), list.child(3)}, list.child(1));
    EXPECT_TRUE(Heard());
    for (auto [x, heard] : {std::pair(0.5f, false), {1.05f, true}, {1, false}, {0, false}, {2, true}}) {
        list.child(0).SetPosition({x, 0, 0});
        Frames::Run();
        EXPECT_EQ(Heard(), heard) << x;
    }
}

TEST(SoundVolumeChanger, LowersACategoryForAWhileButNeverUnmutesIt) {
    for (auto [before, during] : {std::pair(0.8f, 0.3f), {0, 0}}) {
        Audio::SetCategoryVolume("BGM", before);
        SceneObject& object = Make(R"({"SoundVolumeChanger": {"target": "menu"}})");
        EXPECT_EQ(Audio::GetCategoryVolume("BGM"), during);
        object.DestroyNow();
        EXPECT_EQ(Audio::GetCategoryVolume("BGM"), before);
    }
}
