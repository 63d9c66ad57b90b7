#include "framework/storage/encoding/StringGenerator.h"

#include <unicode/uchar.h>

#include <random>
#include <stdexcept>

#include "platform/base/Random.h"
#include "platform/base/text/Text.h"

namespace Tavrin::BaseEncoding::StringGenerator {

std::string GetAlphabet(int charsCount) {
    std::u32string characters;
    for (char32_t code = 0; code <= 0xffff && std::ssize(characters) < charsCount; ++code) {
        const int category = u_charType(code);
        if (category != U_CONTROL_CHAR && category != U_SURROGATE && !u_isUWhiteSpace(code)) characters += code;
    }
    if (std::ssize(characters) != charsCount) throw std::out_of_range("There is no alphabet of that size");
    return Engine::Text::FromCodePoints(characters);
}

std::string GetRandom(int size, bool onlyLettersAndDigits) {
    if (size < 0) throw std::out_of_range("A text cannot have a negative size");
    const std::string choices = onlyLettersAndDigits ? std::string(LettersAndDigits) : " " + GetAlphabet('~' - ' ');
    std::mt19937 generator(Engine::Random::NextSeed());
    std::uniform_int_distribution<size_t> pick(0, choices.size() - 1);
    std::string text(size, '\0');
    for (char& character : text) character = choices[pick(generator)];
    return text;
}

} // namespace Tavrin::BaseEncoding::StringGenerator
