/*
 * Checks how sprites are found by name, how faulty art is refused and how text is measured. The
 * sprite lookup test lays its own files over the packaged assets with AssetOverlay, while the
 * others work on strings, packaged art or the default font.
 */
#include <gtest/gtest.h>

#include "platform/assets/Assets.h"
#include "platform/render/images/Sprites.h"
#include "platform/render/text/Font.h"
#include "tests/support/AssetOverlay.h"

using namespace Engine;

TEST(Sprites, ComeFromFilesAliasesAndProviders) {
    const AssetOverlay files{
        {"art/any/zz_b.svg",
         "<?xml?><svg stroke-width='9'\nviewBox='0 0 60 40' data-border='1 2 3 4' data-pivot='0 1'/>"},
        {"art/other/zz_a.svg", "<svg width='8px' height='8px'/>"},
        {"art/aliases.json", R"({"zz_c": "zz_b"})"}};
    int made = 0;
    Sprites::AddProvider("Made/", [&](const std::string& name) {
        ++made;
        return Sprite::FromSvg(name, "<svg width='5' height='6'/>");
    });

    const SpritePtr sprite = Sprites::Get("zz_c");
    EXPECT_EQ(sprite->border, (SpriteBorder{1, 2, 3, 4}));
    // A hundred pixels make one unit, so 60 by 40 becomes 0.6 by 0.4. Pivot (0, 1) is the upper
    // left corner, which puts the rectangle below the origin.
    EXPECT_EQ(sprite->bounds(), (Rect{0, -0.4f, 0.6f, 0.4f}));
    EXPECT_EQ(Sprites::Names("zz_"), (std::vector<std::string>{"zz_a", "zz_b", "zz_c"}));
    EXPECT_EQ(Texture::Find("Made/1")->size(), Vec2i(5, 6));
    EXPECT_TRUE(Sprites::Exists("Made/1"));
    // Two lookups, through Texture and through Sprites, share one sprite made by the provider.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(Sprites::Find("zz_d"), nullptr);
}

TEST(Sprites, WrongArtIsRefused) {
    for (const char* svg :
         {"", "<svg>", "<svg width='4' height='4' data-border='3'/>", "<svg width='4' height='4' data-pivot='1 2 3'/>"})
        EXPECT_THROW(Sprite::FromSvg("wrong", svg), AssetError) << svg;
    // Unreadable pixels give null here, where a faulty SVG throws.
    EXPECT_EQ(Texture::Decode("\x89PNG but no more"), nullptr);
}

TEST(Sprites, AllPackagedOnesLoad) {
    for (const std::string& name : Sprites::Names()) EXPECT_TRUE(Sprites::Exists(name)) << name;
}

TEST(Font, MeasuresWithoutADevice) {
    const Font& font = Font::Default();
    EXPECT_NEAR(font.CapHeight(100), 70, 1);
    EXPECT_GT(font.Measure("WWW", 40), 2 * font.Measure("iii", 40));
    EXPECT_LT(font.Measure("AV", 40), font.Measure("A", 40) + font.Measure("V", 40)) << "the pair is kerned";
    // A letter the font lacks is measured as a question mark.
    EXPECT_FLOAT_EQ(font.Measure("蛇", 40), font.Measure("?", 40));
    for (char32_t letter : std::u32string_view(U"ñ¿¡äßÜé")) EXPECT_TRUE(font.HasGlyph(letter));
}
