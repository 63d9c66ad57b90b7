#pragma once

#include "backend/EmbeddedTransport.h"
#include "framework/services/ads/AdControl.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "framework/ui/providers/TemplateUtil.h"
#include "game/model/G.h"
#include "game/model/GameData.h"
#include "game/server/GameService.h"
#include "platform/assets/Templates.h"
#include "platform/services/store/LocalStore.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/visuals/Label.h"
#include "tests/game/GameTest.h"
#include "tests/support/Frames.h"

/// A signed-in player with 200 coins and 10 lives, on an empty screen.
class PurchaseTest : public GameTest {
protected:
    PurchaseTest() {
        Engine::Store::Install<Engine::LocalStore>(); // Without its sheet, it agrees to every purchase.
        G::InitEngineSetting();
        Engine::SceneObject::Instantiate(
            Engine::Templates::Parse(R"({"base": "Kit/Navigation", "children": [{"UIPanelController": {}}]})"));
        Tavrin::AdControl::instance().Init({{"INTERSTITIAL", "a"}, {"VIDEO", "b"}});
        GameService::Init();
        GameService::GetToken("0123456789abcdef0123456789abcdef", "Tester", "", nullptr, nullptr);
        Frames::RunFor(0.2);
        GameService::GetStatus("Tester", nullptr, nullptr);
        Frames::RunFor(0.2);
    }

    static GameData& player() { return GameData::instance(); }
    static Tavrin::UINavigationController& navigation() { return *Tavrin::UINavigationController::instance(); }

    /// Adds an object to the top panel, and answers its component.
    template <class T>
    static T& Add(const std::string& json) {
        auto& added = Tavrin::TemplateUtil::AddChild(navigation().topPanel()->object(), Engine::Templates::Parse(json));
        return *added.GetComponent<T>();
    }

    /// The component of the top panel's visible object of that name, if there is one.
    template <class T>
    static Engine::Ref<T> Shown(const std::string& name) {
        for (T* candidate : navigation().topPanel()->object().GetComponentsInChildren<T>())
            if (candidate->object().name == name) return candidate;
        return nullptr;
    }
    static std::string TextOf(const std::string& name) { return Shown<Engine::Label>(name)->shownText(); }

    static bool Opens(const std::string& type) {
        return Frames::RunUntil(
            [&] { return navigation().topPanelType() == type && navigation().topPanel()->isOpened(); });
    }
    /// Waits for that button of that panel, presses it, and lets things settle.
    static void Answer(const std::string& type, const std::string& button) {
        ASSERT_TRUE(Opens(type)) << navigation().topPanelType();
        ASSERT_TRUE(Frames::RunUntil([&] { return bool(Shown<Engine::Button>(button)); }));
        Shown<Engine::Button>(button)->OnClick();
        Frames::RunFor(0.5);
    }

    void Fault(const std::string& path, const std::string& fault) { program.embeddedServer()->AddFault(path, fault); }
};
