/*
 * Adds the steps that check or print what the screen shows. The text and sprite checks gather a
 * value from each shown object of a name and pass if one of them matches, while a failure lists
 * all that were found. Printing changes nothing in the game and runs no frames.
 */
#include <algorithm>
#include <iostream>

#include "platform/base/text/Text.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/input/HitArea.h"
#include "platform/widgets/visuals/Image.h"
#include "platform/widgets/visuals/Label.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Screen.h"

using namespace Engine;

namespace Drive {
namespace {

/// What the first label on or below each object of that name says.
std::vector<std::string> TextsOf(const std::string& name) {
    std::vector<std::string> texts;
    // A line break is written as a backslash and an n, because a step is a single line and could
    // not hold the break itself. Objects without a label add nothing.
    for (const SceneObject* object : Screen::FindShown(name))
        if (const Label* label = object->GetComponentInChildren<Label>())
            texts.push_back(Text::Replace(label->shownText(), "\n", "\\n"));
    return texts;
}

Complaint CheckText(const Arguments& arguments) {
    const std::vector<std::string> texts = TextsOf(arguments[0]);
    // One match among several objects is enough, but it must be the whole text and not a part of
    // it.
    if (std::ranges::count(texts, arguments[1])) return "";
    if (texts.empty()) return "no label " + arguments[0] + " is shown";
    return arguments[0] + " says \"" + Text::Join(texts, "\", \"") + "\"";
}

/// The sprite of the first picture on or below each object of that name.
Complaint CheckSprite(const Arguments& arguments) {
    std::vector<std::string> sprites;
    for (const SceneObject* object : Screen::FindShown(arguments[0]))
        if (const Image* image = object->GetComponentInChildren<Image>()) sprites.push_back(image->sprite);
    // As with texts, one equal name is enough, and finding no picture at all gets a complaint of
    // its own.
    if (std::ranges::count(sprites, arguments[1])) return "";
    if (sprites.empty()) return "no picture " + arguments[0] + " is shown";
    return arguments[0] + " shows \"" + Text::Join(sprites, "\", \"") + "\"";
}

void PrintScreen(Driver&, const Arguments&) {
    std::cout << Screen::Describe() << '\n';
    // This goes through the scene's objects directly, so faded-out ones are listed too. An object
    // with both a label and a hit area is printed once, with its text.
    for (const SceneObject* object : Scene::Objects()) {
        if (const Label* label = object->GetComponent<Label>())
            std::cout << object->path() << " \"" << label->shownText() << "\"\n";
        else if (object->GetComponent<HitArea>())
            std::cout << object->path() << '\n';
    }
}

} // namespace

void AddScreenCommands(Commands& commands) {
    commands.AddCondition("shown NAME", [](const Arguments& name) -> Complaint {
        return Screen::FindShown(name[0]).empty() ? name[0] + " is not shown" : "";
    });
    // Holds when nothing is found, so a faded-out object counts as hidden, and so does a name that
    // the scene does not have.
    commands.AddCondition("hidden NAME", [](const Arguments& name) -> Complaint {
        const std::vector<SceneObject*> shown = Screen::FindShown(name[0]);
        return shown.empty() ? "" : shown.front()->path() + " is shown";
    });
    commands.AddCondition("text NAME TEXT...", CheckText);
    commands.AddCondition("sprite NAME SPRITE", CheckSprite);
    commands.Add("print text NAME", [](Driver&, const Arguments& name) {
        // With no label shown, this prints just the name and a space, and the step still succeeds.
        std::cout << name[0] << ' ' << Text::Join(TextsOf(name[0]), ", ") << '\n';
    });
    commands.Add("print screen", PrintScreen);
}

} // namespace Drive
