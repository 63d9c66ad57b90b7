/*
 * Runs a SnakeFigure on the title and keeps it over the widget that this component stands on. Init
 * makes the figure, and OnFrame moves it from then on. OnLateFrame places and scales the canvas
 * that holds it, afresh each time, so a resized window is followed.
 */
#include "game/screens/title/TitleSnake.h"

#include "game/model/Constants.h"
#include "game/model/GameSettings.h"
#include "game/play/snake/SnakeFigure.h"
#include "platform/assets/Fields.h"
#include "platform/scene/Time.h"
#include "platform/widgets/WidgetRoot.h"

using namespace Engine;

TitleSnake::TitleSnake() = default;
// Defined here because the header only declares SnakeFigure, and the unique_ptr needs the whole
// type to delete it.
TitleSnake::~TitleSnake() = default;

void TitleSnake::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, canvas, headTemplate, bodyTemplate);
}

void TitleSnake::Init(int snakeId, int decoId) {
    shownSnake = snakeId;
    shownDeco = decoId;
    figure =
        std::make_unique<SnakeFigure>(SnakeRecipe{*canvas, *headTemplate, *bodyTemplate, snakeId, decoId},
                                      SnakeBuild{.initialLength = GameSettings::instance().snakeInitialLengthTitle});
}

// Recolours the living figure instead of making a new one, so Init must have run.
void TitleSnake::Change(int snakeId, int decoId) {
    shownSnake = snakeId;
    shownDeco = decoId;
    figure->SetColor(SnakeColors::instance()[snakeId]);
    figure->SetDeco(decoId);
}

void TitleSnake::Grow(int points) {
    figure->Grow(points, /*forceIncr=*/true);
}

void TitleSnake::Show() {
    SetShown(true);
    figure->head().Blink();
}

void TitleSnake::Hide() {
    SetShown(false);
}

void TitleSnake::SetShown(bool shown) {
    object().SetActive(shown);
    // The canvas lies in the world, so it is switched along with the widget.
    canvas->SetActive(shown);
}

void TitleSnake::OnFrame() {
    // Frames may pass before Init has made the figure.
    if (figure) figure->StepAtMostOnce(Time::delta());
}

/// The snake is as large on screen as at the start of an endless run, whatever shape the window takes.
void TitleSnake::OnLateFrame() {
    const WidgetRoot& root = *WidgetRoot::first();
    // The same factor goes into scale and position, which keeps the snake over its widget. With a
    // fit of 0.5 and a field scale of 2 the canvas gets scale 1, and a widget at (100, 40) puts it
    // at (50, 20) times UPP.
    const float fit = WidgetRoot::CANVAS.y / Constants::VIEW_SIZE / root.PixelSizeAt(Constants::VIEW_SIZE);
    canvas->SetLocalScale(Vec3(fit * GameSettings::instance().fieldInitialScale));
    canvas->SetPosition(Vec3(Vec2(object().position()) * fit * Constants::UPP, 0));
}
