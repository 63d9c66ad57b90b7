/*
 * Spreads the start over two frames: analytics first, then the load of the scene named by the
 * template. `tick` carries the step from frame to frame.
 */
#include "game/screens/scenes/SceneSplashLight.h"

#include "framework/services/analytics/AnalyticControl.h"
#include "framework/services/analytics/AppPlatformImpl.h"
#include "game/model/Constants.h"
#include "game/model/progress/AnalyticHelper.h"
#include "platform/assets/Fields.h"
#include "platform/scene/Scene.h"

void SceneSplashLight::Describe(Engine::Fields& fields) {
    fields.Add("sceneName", sceneName).Required();
}

void SceneSplashLight::OnFrame() {
    // Counts 0, 1, 2 and so on, so each branch runs once and later frames do nothing while the
    // load is under way.
    const int frame = tick++;
    if (frame == 0) {
        Tavrin::AnalyticControl::Init(Constants::ANALYTIC_OPTIONS());
        Tavrin::AppPlatformImpl::InitOnly();
        AnalyticHelper::ReportSplash(0, true);
    } else if (frame == 1) {
        AnalyticHelper::ReportSplash(0, false);
        MoveToAgreement();
    }
}

void SceneSplashLight::MoveToAgreement() {
    Engine::Scene::Load(sceneName);
}
