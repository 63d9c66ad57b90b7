#include <iostream>
#include <random>

#include "backend/EmbeddedTransport.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "game/server/GameService.h"
#include "platform/scene/Application.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/widgets/input/HitArea.h"
#include "platform/widgets/input/Touches.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Screen.h"

using namespace Engine;

namespace Drive {
namespace {

using Type = InputEvent::Type;

/// A player does not tap a button that is still flying in, but waits no longer than this for it.
constexpr double SETTLING_TIME = 2;
constexpr int DRAG_FRAMES = 20;
/// What the monkey spoils requests with. A client too old to be served has nothing left to do but update.
constexpr const char* MONKEY_FAULTS[] = {"drop-reply", "offline", "timeout", "garbage", "400", "404", "409", "500"};

void Send(Driver& driver, InputEvent event) {
    Input::Post(std::move(event));
    driver.RunFrames();
}

void Tap(Driver& driver, Vec2 pixel) {
    Send(driver, {Type::TouchDown, pixel});
    Send(driver, {Type::TouchUp, pixel});
}

void Drag(Driver& driver, Vec2 from, Vec2 to) {
    Send(driver, {Type::TouchDown, from});
    for (int i = 1; i <= DRAG_FRAMES; ++i) Send(driver, {Type::TouchMove, Lerp(from, to, float(i) / DRAG_FRAMES)});
    Send(driver, {Type::TouchUp, to});
}

void PressFieldKey(Driver& driver) {
    const Vec2 middle = Vec2(Application::screenSize()) / 2.f;
    Send(driver, {Type::FieldDown, middle});
    Send(driver, {Type::FieldUp, middle});
}

/// Finds the pixel at which a touch reaches an object of that name.
Complaint Aim(const std::string& name, Vec2& pixel) {
    Complaint complaint = name + " is not shown";
    for (const SceneObject* object : Screen::FindShown(name)) {
        pixel = Screen::CentreOf(*object);
        if (!Rect::FromCorners({}, Application::screenSize()).Contains(pixel)) {
            complaint = name + " is off the screen";
            continue;
        }
        const SceneObject* hit = Touches::HitTest(pixel);
        // A caption or an icon may stand for the control that it is on.
        if (hit && (hit->IsInside(*object) || (!object->GetComponent<HitArea>() && object->IsInside(*hit)))) return "";
        complaint = hit ? name + " is covered by " + hit->path() : name + " takes no touches";
    }
    return complaint;
}

void TapNamed(Driver& driver, const Arguments& name) {
    Vec2 pixel;
    driver.RunUntil([&] { return Aim(name[0], pixel); }, SETTLING_TIME);
    Tap(driver, pixel);
}

/// Waits until the game waits for the server, and then acts in the frame in which the answer arrives: the game has
/// heard it by the time it reads the touches, but nothing that waits on it has moved on yet. The embedded server of a
/// journey answers at once, so its answer is read at the start of the next frame.
void AsTheReplyLands(Driver& driver, const std::function<Complaint()>& act) {
    driver.RunUntil([] { return GameService::isBusy ? "" : "the game does not wait for the server"; });
    if (const Complaint complaint = act(); !complaint.empty()) throw Failure(complaint);
    driver.RunFrames();
}

void TapNamedAsTheReplyLands(Driver& driver, const Arguments& name) {
    AsTheReplyLands(driver, [&] {
        Vec2 pixel;
        Complaint complaint = Aim(name[0], pixel);
        if (complaint.empty()) {
            Input::Post({Type::TouchDown, pixel});
            Input::Post({Type::TouchUp, pixel});
        }
        return complaint;
    });
}

/// At the title with no dialog open, the back key closes the game.
bool BackWouldQuit() {
    const auto navigation = Tavrin::UINavigationController::instance();
    const auto* scene = Tavrin::UINavigationController::scene();
    return navigation && !navigation->hasOpenedPanel() && !(scene && scene->canGoBack);
}

/// Does what a player might, at random, for that many frames. Most taps go to something that takes them. It also
/// leaves the game and comes back, and its server now and then loses a request or answers it badly. It never closes
/// the game with the back key, since the journey goes on in the same process.
void PlayMonkey(Driver& driver, const Arguments& frames) {
    // Each monkey of a journey goes on where the last one stopped, rather than doing all the same again.
    static std::mt19937 chance(*driver.options.seed);
    const auto below = [&](size_t limit) { return int(chance() % limit); };
    const auto anywhere = [&] {
        const int x = below(1080);
        return Screen::FromScript(x, below(1920));
    };
    const auto onAControl = [&] {
        std::vector<Vec2> reachable;
        for (const HitArea* area : Scene::FindAll<HitArea>())
            if (const Vec2 at = Screen::CentreOf(area->object()); Touches::HitTest(at) == &area->object())
                reachable.push_back(at);
        return reachable.empty() ? anywhere() : reachable[below(reachable.size())];
    };

    int faults = 0, absences = 0;
    const int64_t start = Time::frameCount();
    for (const int64_t end = start + int64_t(frames.Number(0)); Time::frameCount() < end;) {
        const int roll = below(100);
        const Vec2 spot = anywhere();
        if (roll < 55) {
            Tap(driver, onAControl());
        } else if (roll < 75) {
            Tap(driver, spot);
        } else if (roll < 83) {
            Drag(driver, spot, anywhere());
        } else if (roll < 88) {
            PressFieldKey(driver);
        } else if (roll < 92) {
            Send(driver, {.type = Type::Wheel, .position = spot, .wheel = float(below(7) - 3)});
        } else if (roll < 96) {
            if (!BackWouldQuit()) Send(driver, {Type::Back});
        } else if (roll < 98) {
            ++absences;
            Application::SetPaused(true);
            driver.RunFrames(below(4) ? below(30) : below(600));
            Application::SetPaused(false);
        } else if (auto* server = driver.program().embeddedServer()) {
            server->AddFault(Backend::EmbeddedTransport::ANY_PATH, MONKEY_FAULTS[below(std::size(MONKEY_FAULTS))]);
            ++faults;
        }
        driver.RunFrames(below(4) ? below(8) : below(60));
    }
    std::cout << "monkey: " << Time::frameCount() - start << " frames, " << faults << " server faults, " << absences
              << " times in the background\n";
}

/// Where the back key goes round in a circle: in a run it pauses, and on the pause it resumes.
const std::pair<const char*, const char*> LEAVING[] = {{"pause", "btnExit"}, {"confirm_exit", "btnYes"}};
/// Buttons that close a dialog or leave a screen, for where the back key does nothing.
constexpr const char* WAYS_OUT[] = {"btnClose", "btnOk",      "btnYes",        "btnLater",       "btnExit",
                                    "btnHome",  "btnAdClose", "btnGamesClose", "btnStoreCancel", "btnProfileCancel",
                                    "btnXX_Y",  "btnGuest",   "btnClaimFirst", "btnClaimRepeat"};

/// What keeps the title menu from taking touches; empty at the menu.
Complaint AwayFromTitle() {
    const auto navigation = Tavrin::UINavigationController::instance();
    if (Scene::name() != "Title" || Scene::isLoading() || !navigation) return "the scene is " + Scene::name();
    if (navigation->isChangingScene()) return "the scene is changing";
    if (navigation->hasOpenedPanel()) return navigation->topPanelType() + " is open";
    return navigation->isOpenedBlocker() ? "input is blocked" : "";
}

/// Whether the top panel, if any, is still moving or waiting for the game.
bool IsBusy() {
    const auto navigation = Tavrin::UINavigationController::instance();
    if (!navigation || navigation->isChangingScene() || navigation->isOpenedBlocker() || Scene::isLoading())
        return true;
    const auto top = navigation->topPanel();
    return top && (!top->isOpened() || top->isClosing());
}

/// Goes back as a player would, with the back key or a button that closes, until the title menu takes touches.
void BackToTitle(Driver& driver, const Arguments&) {
    driver.RunUntil([&]() -> Complaint {
        Complaint away = AwayFromTitle();
        if (away.empty()) return "";
        if (Application::isQuitting()) throw Failure("the game has asked to quit on the way to the title");
        if (IsBusy()) return away;
        const auto tapIfShown = [&](const char* button) {
            Vec2 pixel;
            if (!Aim(button, pixel).empty()) return false;
            Tap(driver, pixel);
            driver.RunFor(0.5);
            return true;
        };
        const std::string& top = Tavrin::UINavigationController::instance()->topPanelType();
        for (const auto& [panel, button] : LEAVING)
            if (top == panel && tapIfShown(button)) return away;
        const std::string before = Screen::Describe();
        if (!BackWouldQuit()) {
            Send(driver, {Type::Back});
            driver.RunFor(0.5);
            if (Screen::Describe() != before || AwayFromTitle().empty()) return away;
        }
        for (const char* button : WAYS_OUT)
            if (tapIfShown(button)) return away;
        return away + ", and nothing leads out of it";
    });
}

Vec2 PointAt(const Arguments& arguments, size_t first) {
    return Screen::FromScript(arguments.Number(first), arguments.Number(first + 1));
}

} // namespace

void AddInputCommands(Commands& commands) {
    commands.Add("tap NAME as the reply lands", TapNamedAsTheReplyLands);
    commands.Add("back as the reply lands", [](Driver& driver, const Arguments&) {
        AsTheReplyLands(driver, [] {
            Input::Post({Type::Back});
            return Complaint();
        });
    });
    commands.Add("tap NAME", TapNamed);
    commands.Add("tap X Y", [](Driver& driver, const Arguments& at) { Tap(driver, PointAt(at, 0)); });
    commands.Add("drag X Y X Y",
                 [](Driver& driver, const Arguments& ends) { Drag(driver, PointAt(ends, 0), PointAt(ends, 2)); });
    commands.Add("wheel X Y NOTCHES", [](Driver& driver, const Arguments& arguments) {
        Send(driver, {.type = Type::Wheel, .position = PointAt(arguments, 0), .wheel = float(arguments.Number(2))});
    });
    commands.Add("type TEXT...",
                 [](Driver& driver, const Arguments& text) { Send(driver, {.type = Type::Text, .text = text[0]}); });
    commands.Add("space", [](Driver& driver, const Arguments&) { PressFieldKey(driver); });
    commands.Add("back", [](Driver& driver, const Arguments&) { Send(driver, {Type::Back}); });
    commands.Add("monkey FRAMES", PlayMonkey);
    commands.Add("back to title", BackToTitle);
    commands.AddCondition("tappable NAME", [](const Arguments& name) {
        Vec2 pixel;
        return Aim(name[0], pixel);
    });
}

} // namespace Drive
