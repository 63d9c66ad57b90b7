/*
 * Checks how assets reach the program from the package and from the writable data folder. The
 * streaming provider copies a packaged file into that folder on demand, where the persistent
 * provider finds it under the same relative path. The resource provider instead builds scene
 * objects, sounds and textures from packaged templates and images, and answers null with a log
 * line when it cannot. AssetOverlay supplies the package contents, so it has to exist before a
 * provider is asked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/ui/assets/PersistentAssetProvider.h"
#include "framework/ui/assets/ResourceAssetProvider.h"
#include "framework/ui/assets/StreamingAssetProvider.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioTypes.h"
#include "platform/audio/SoundSource.h"
#include "platform/base/Paths.h"
#include "platform/render/images/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/visuals/TextureImage.h"
#include "tests/support/AssetOverlay.h"
#include "tests/support/LogCapture.h"

using namespace Engine;
using namespace Tavrin;

TEST(FileProviders, ShareTheDataFolderAndNeverLeaveIt) {
    const AssetOverlay package({{"tables/t.csv", "packaged"}});
    const TempFolder root;
    Paths::SetData(root.path() / "data");
    int failures = 0;
    StreamingAssetUtil::SetFailureRecorder([&](auto...) { ++failures; });
    auto& persistent = *PersistentAssetProvider::impl;
    auto& streaming = *StreamingAssetProvider::impl;

    // The packaged file is invisible here until Touch has copied it.
    EXPECT_EQ(persistent.ReadText("tables/t.csv"), std::nullopt);
    EXPECT_TRUE(streaming.Touch("tables/t.csv"));
    EXPECT_EQ(persistent.ReadText(root.path() / "data/tables/t.csv"), "packaged");
    persistent.WriteText("tables/t.csv", "changed");
    // A second Touch must not overwrite the changed copy; passing true to ReadText goes past the
    // copy to the package.
    EXPECT_TRUE(streaming.Touch("tables/t.csv"));
    EXPECT_EQ(streaming.ReadText("tables/t.csv"), "changed");
    EXPECT_EQ(streaming.ReadText("tables/t.csv", true), "packaged");
    EXPECT_FALSE(streaming.Touch("missing.csv"));
    EXPECT_FALSE(streaming.IsExists("missing.csv"));

    EXPECT_EQ(persistent.WriteText("new/a", "x"), root.path() / "data/new/a");
    // The missing file was asked for twice but counted once.
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(persistent.IsExists(streaming.WriteText("new/a", "x")));

    // The neighbour's path begins with the same characters as the data folder's, so comparing path
    // prefixes as plain text would let it through. Three attempts to reach it raise the count from
    // 1 to 4.
    const std::string neighbour = root.Write("data-too/file", "safe");
    persistent.WriteText(neighbour, "x");
    streaming.WriteText("../data-too/file", "x");
    persistent.RemoveFile(neighbour);
    EXPECT_EQ(failures, 4);
    EXPECT_EQ(persistent.ReadText(neighbour), "safe");
}

TEST(ResourceAssetProvider, MakesObjectsSoundsAndTextures) {
    using namespace ResourceAssetProvider;
    // The template names SoundSource, a type that must be registered before it can be created.
    RegisterAudioTypes();
    const AssetOverlay package(
        {{"templates/Test/Bell.json", R"({"position": [1, 0], "SoundSource": {"sound": "coin"}})"},
         {"art/test/dot.png", Texture::Create({3, 2})->EncodePng()}});
    SceneObject& parent = SceneObject::Create("parent");

    SoundSource* source = CreateAudioSource(&parent, "Bell", "Test");
    ASSERT_TRUE(source);
    EXPECT_EQ(source->object().name, "Bell");
    EXPECT_EQ(source->object().parent(), &parent);
    // Asked before the next line, where CreateSceneObject does start the sound; CreateAudioSource
    // leaves it silent.
    EXPECT_FALSE(Audio::IsPlaying("coin"));
    EXPECT_TRUE(CreateSceneObject("Test/Bell")->GetComponent<SoundSource>()->isPlaying());

    auto& widget = parent.AddComponent<TextureImage>();
    SetTexture(widget, "dot", "test");
    // A name that is not found keeps the widget's present texture.
    SetTexture(widget, "missing");
    ASSERT_TRUE(widget.texture);
    EXPECT_EQ(widget.texture->size(), Vec2i(3, 2));
}

TEST(ResourceAssetProvider, FailuresAreLoggedAndAnsweredWithNull) {
    using namespace ResourceAssetProvider;
    // Mute is a valid template without a sound source, while Broken is not valid JSON, so they
    // fail at different stages.
    const AssetOverlay package({{"templates/Test/Mute.json", "{}"}, {"templates/Test/Broken.json", "{"}});
    const LogCapture log;
    EXPECT_FALSE(Load<Texture>(""));
    EXPECT_FALSE(Load<SceneObject>("", "Test"));
    EXPECT_FALSE(CreateSceneObject("Missing"));
    EXPECT_FALSE(CreateSceneObject(nullptr, "Broken", "Test"));
    EXPECT_FALSE(CreateAudioSource(nullptr, "Mute", "Test"));

    const std::string tag = "[QUORL::ResourceAssetProvider] ";
    // Five failures give six lines, because the broken template is reported by the parser and
    // again by Load.
    EXPECT_THAT(log.lines(),
                testing::ElementsAre(
                    tag + "Load:: name=", tag + "Load:: path=Test, name=", tag + "Load:: not loaded, name=Missing",
                    testing::HasSubstr("Broken.json"), tag + "Load:: not loaded, path=Test, name=Broken",
                    tag + "CreateAudioSource:: the object's sound source is missing, path=Test, name=Mute"));
}
