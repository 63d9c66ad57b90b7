/*
 * Holds pictures as pixels in memory, reads them from PNG or JPEG and writes them as PNG. A
 * texture starts with pixels or with vector art, which `pixels()` draws when first asked. Writing
 * goes through `BeginChange`, which lets go of the art and the rasters made from the old content.
 * Rows run upwards here but downwards in the codec, so `FlipRows` is applied on the way in and
 * out.
 */
#include "platform/render/images/Texture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <climits>
#include <stdexcept>

#include "platform/assets/Assets.h"
#include "platform/assets/FieldReader.h"
#include "platform/render/images/Sprites.h"

namespace Engine {
namespace {

/// Pictures also come from the network, where a few bytes can claim any size.
constexpr int LONGEST_DECODED_SIDE = 8000;

size_t Area(Vec2i size) {
    if (size.x < 0 || size.y < 0) throw std::invalid_argument("A texture cannot have a negative size");
    // Widened before multiplying: 50000 by 50000 would overflow an int.
    return size_t(size.x) * size.y;
}

} // namespace

std::vector<Color32> FlipRows(std::vector<Color32> pixels, Vec2i size) {
    const auto row = [&](int y) { return pixels.begin() + ptrdiff_t(y) * size.x; };
    // Stops at half the height: of 5 rows it swaps 0 with 4 and 1 with 3, and the middle one
    // stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    return pixels;
}

TexturePtr Texture::Create(Vec2i size, Color fill) {
    return Create(size, std::vector(Area(size), Color32::From(fill)));
}

TexturePtr Texture::Create(Vec2i size, std::vector<Color32> pixels) {
    TexturePtr texture(new Texture);
    // Comes first, because `SetPixels` checks the count against it.
    texture->extent = size;
    texture->SetPixels(std::move(pixels));
    return texture;
}

TexturePtr Texture::Decode(std::string_view bytes) {
    if (bytes.size() > INT_MAX || !(bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8"))) return nullptr;
    const auto* start = reinterpret_cast<const stbi_uc*>(bytes.data());
    Vec2i size;
    int channels = 0;
    // Reads just the header, so a picture that is too large is refused before memory is taken for
    // its pixels.
    if (!stbi_info_from_memory(start, int(bytes.size()), &size.x, &size.y, &channels)) return nullptr;
    if (std::max(size.x, size.y) > LONGEST_DECODED_SIDE) return nullptr;

    // The 4 asks for RGBA whatever the file holds; `channels` reports the file's own count. The
    // holder frees the buffer even if `Create` throws.
    const std::unique_ptr<void, void (*)(void*)> decoded(
        stbi_load_from_memory(start, int(bytes.size()), &size.x, &size.y, &channels, 4), stbi_image_free);
    if (!decoded) return nullptr;
    const auto* first = static_cast<const Color32*>(decoded.get());
    return Create(size, FlipRows({first, first + Area(size)}, size));
}

TexturePtr Texture::Find(const std::string& path) {
    // A PNG wins over a sprite of the same name, and is decoded anew on each call.
    if (const std::string file = "art/" + path + ".png"; Assets::Find(file)) {
        TexturePtr texture = Decode(Assets::ReadText(file));
        if (!texture) throw AssetError(file + ": not a picture");
        texture->name = path;
        return texture;
    }
    const SpritePtr sprite = Sprites::Find(path);
    return sprite ? sprite->texture() : nullptr;
}

const TexturePtr& Texture::Black() {
    static const TexturePtr black = Create({1, 1}, BLACK);
    return black;
}

const std::vector<Color32>& Texture::pixels() const {
    // The art stays after this, so reading pixels does not end sharp drawing.
    if (art && data.empty()) data = art->Rasterize(extent);
    return data;
}

void Texture::SetPixels(std::vector<Color32> pixels) {
    if (pixels.size() != Area(extent)) throw std::invalid_argument("The pixels do not match the texture's size");
    data = std::move(pixels);
    // Follows the assignment, so that the new pixels are already there and the art need not be
    // drawn just to be replaced.
    BeginChange();
}

Color Texture::GetPixel(int x, int y) const {
    // This call also fills `data` for the line below. A texture without area has no edge to clamp
    // to.
    if (pixels().empty()) return CLEAR;
    return data[std::clamp(x, 0, extent.x - 1) + size_t(std::clamp(y, 0, extent.y - 1)) * extent.x].ToColor();
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= extent.x || y >= extent.y) return;
    // Must come before the write: it draws any art into `data`, which may still be empty.
    BeginChange();
    data[x + size_t(y) * extent.x] = Color32::From(color);
}

Color Texture::GetPixelBilinear(float u, float v) const {
    // Pixel centres lie at halves. With a width of 4, u = 0.5 gives 1.5, an even mix of pixels 1
    // and 2; u = 0 gives -0.5, where both neighbours clamp to pixel 0.
    const Vec2 at = Vec2(Clamp01(u), Clamp01(v)) * Vec2(extent) - 0.5f;
    const int x = FloorToInt(at.x), y = FloorToInt(at.y);
    const auto across = [&](int row) { return Lerp(GetPixel(x, row), GetPixel(x + 1, row), at.x - float(x)); };
    return Lerp(across(y), across(y + 1), at.y - float(y));
}

std::string Texture::EncodePng() const {
    std::string bytes;
    if (pixels().empty()) return bytes;
    const auto append = [](void* text, void* part, int length) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(part), length);
    };
    stbi_write_png_to_func(append, &bytes, extent.x, extent.y, 4, FlipRows(data, extent).data(), extent.x * 4);
    return bytes;
}

void Texture::BeginChange() {
    // The pixels have to be drawn while the art is still there.
    pixels();
    art.reset();
    rasters.clear();
}

void ReadValue(const FieldReader& reader, TexturePtr& texture) {
    const std::string path = reader.AsText();
    texture = Texture::Find(path);
    if (!texture && !path.empty()) reader.Fail("unknown texture \"" + path + "\"");
}

} // namespace Engine
