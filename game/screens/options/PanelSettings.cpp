/*
 * Runs the controls that a settings dialog may carry, skipping those its template leaves out.
 * `OnAwake` decides what is visible, `OnStart` attaches the handlers, and `OnShow` loads the
 * switches and the login state afresh. The handlers act directly on shared services such as
 * `GameData` and `SocialControl`; the dialog keeps no copy of the settings. `btnClose` gets no
 * handler here, so each derived dialog has to attach its own.
 */
#include "game/screens/options/PanelSettings.h"

#include "framework/runtime/objects/SceneObjectExtension.h"
#include "framework/services/ads/AdControl.h"
#include "framework/services/haptics/VibrationControl.h"
#include "framework/services/social/SocialControl.h"
#include "framework/storage/device/DeviceUtil.h"
#include "framework/storage/prefs/EncryptedPlayerPrefs.h"
#include "framework/ui/localization/LanguageSettings.h"
#include "framework/ui/localization/Localization2.h"
#include "game/model/GameData.h"
#include "game/model/GameSettings.h"
#include "game/model/catalog/SnakeColors.h"
#include "game/model/catalog/SnakeDecos.h"
#include "game/model/progress/SocialHelper.h"
#include "platform/io/Preferences.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Toggle.h"

using namespace Engine;
using namespace Tavrin;
using AnalyticHelper::OptionActions;

namespace {

// A template without the control is fine: the empty reference is skipped. `auto` lets buttons and
// plain scene objects share this helper.
void ShowIfPresent(const auto& control, bool shown) {
    if (control) SceneObjectExtension::ToggleActive(control, shown);
}

void OnClickIfPresent(const Ref<Button>& button, Action action) {
    if (button) button->onClick.Add(std::move(action));
}

// Ids that are already unlocked are passed over, so pressing the button again adds nothing.
void UnlockEveryUnit() {
    GameData& data = GameData::instance();
    for (const int id : SnakeColors::instance().ids())
        if (!data.IsUnlockedSnake(id)) data.AddSnake(id);
    for (const int id : SnakeDecos::instance().ids())
        if (!data.IsUnlockedDeco(id)) data.AddDeco(id);
}

// Empties both stores, the encrypted and the plain one. `GameData` in memory is not reloaded here.
void EraseSavedData() {
    EncryptedPlayerPrefs::DeleteAll();
    Preferences::DeleteAll();
}

} // namespace

void PanelSettings::Describe(Fields& fields) {
    PanelBase::Describe(fields);
    ENGINE_FIELDS(fields, btnClose, btnSFX, btnBGM, btnVIBRATE, btnLanguage, btnRate, btnCredits, btnContact,
                  btnMoreGames, btnPrivacyPolicy, btnSocialLogOut, btnSocialLogIn, btnLeaderboard, btnAchievement);
    fields.Add("l10nKeyContact", l10nKeyContact).Names("text");
    fields.Add("l10nKeyMoreGames", l10nKeyMoreGames).Names("text");
    ENGINE_FIELDS(fields, TEST_widConsole, TEST_btnResetData, TEST_btnAdTestSuite, TEST_btnAddCoin, TEST_btnUnlockUnits,
                  TEST_btnUnlockStages, TEST_addCoinAmount);
}

void PanelSettings::OnAwake() {
    // Without a market address for this application there is nowhere to rate it, so the button is
    // hidden.
    ShowIfPresent(btnRate, !DeviceUtil::GetMarketURL(DeviceUtil::GetApplicationID()).empty());
    ShowIfPresent(btnContact, !Localization2::Get(l10nKeyContact).empty());
    ShowIfPresent(btnMoreGames, !Localization2::Get(l10nKeyMoreGames).empty());
    ShowIfPresent(TEST_widConsole, GameSettings::instance().useDebugControls);
    // Without the debug setting these buttons are not merely hidden with their console: they get
    // no handlers at all.
    if (GameSettings::instance().useDebugControls) BindDeveloperControls();
}

void PanelSettings::OnShow(bool stateChanged) {
    PanelBase::OnShow(stateChanged);
    const auto show = [](const Ref<Toggle>& toggle, const char* key) {
        // The handlers in `BindSwitches` flip the stored setting, so loading a value here must not
        // set them off. `std::get` throws for another type, so each key passed in must name a bool
        // setting.
        if (toggle) toggle->SetValue(std::get<bool>(GameData::instance().GetData(key)->Value()), false);
    };
    show(btnSFX, "SETTING_USE_SFX");
    show(btnBGM, "SETTING_USE_BGM");
    show(btnVIBRATE, "SETTING_USE_VIBRATE");
    UpdateSocialState();
}

// A derived `OnStart` has to call this one, or the shared buttons do nothing when pressed.
void PanelSettings::OnStart() {
    BindSwitches();
    BindLinks();
    BindGamesService();
    BindOption(btnLanguage, OptionActions::language, NextLanguage);
}

void PanelSettings::Bind(const Ref<Button>& button, AnalyticHelper::EventNames event, const AnalyticHelper::Word& name,
                         Action action) {
    // Captured by value, because the handler runs long after the parameters are gone. The report
    // goes first, since the action may close the dialog or leave the scene.
    OnClickIfPresent(button, [=] {
        AnalyticHelper::ReportButtonAction(event, name);
        action();
    });
}

void PanelSettings::BindOption(const Ref<Button>& button, const AnalyticHelper::Word& name, Action action) {
    Bind(button, AnalyticHelper::EventNames::OPTION_ACTION, name, std::move(action));
}

void PanelSettings::BindSwitches() {
    // These handlers ignore the switch's own position and flip what `GameData` holds. The two
    // agree because `OnShow` loads the stored value into the switch.
    if (btnSFX) btnSFX->onChange.Add([] { GameData::instance().ToggleSFX(); });
    if (btnBGM) btnBGM->onChange.Add([] { GameData::instance().ToggleBGM(); });
    if (btnVIBRATE)
        btnVIBRATE->onChange.Add([] {
            GameData::instance().ToggleVIBRATE();
            // Asked after the toggle, so it sees the new state: switching vibration on is
            // confirmed by a buzz, switching it off stays silent.
            if (GameData::instance().useVibrate()) VibrationControl::Vibrate(VibrationStyle::SUCCESS);
        });
}

void PanelSettings::BindLinks() {
    // The key is copied when the button is bound, but its text is looked up at the press, so the
    // address follows the language in use by then.
    const auto open = [](std::string key) { return [key] { DeviceUtil::OpenUrl(Localization2::Get(key)); }; };
    BindOption(btnRate, OptionActions::rate, [] { DeviceUtil::OpenMarket(); });
    BindOption(btnCredits, OptionActions::credit, {this, [this] { Close(true); }});
    BindOption(btnContact, OptionActions::contact, open(l10nKeyContact));
    BindOption(btnMoreGames, OptionActions::moregames, open(l10nKeyMoreGames));
    BindOption(btnPrivacyPolicy, OptionActions::policy, {this, [this] { PushPanel("privacy_policy"); }});
}

void PanelSettings::BindGamesService() {
    BindOption(btnSocialLogIn, OptionActions::login, {this, &PanelSettings::LogIn});
    BindOption(btnSocialLogOut, OptionActions::logout, {this, &PanelSettings::LogOut});
    BindOption(btnLeaderboard, OptionActions::rank, {this, [this] { SocialHelper::OpenLeaderboard(navigation()); }});
    BindOption(btnAchievement, OptionActions::achievement,
               {this, [this] { SocialHelper::OpenAchievement(navigation()); }});
}

void PanelSettings::BindDeveloperControls() {
    GameData& data = GameData::instance();
    OnClickIfPresent(TEST_btnResetData, EraseSavedData);
    OnClickIfPresent(TEST_btnAdTestSuite, [] { AdControl::instance().OpenTestSuite(); });
    // The amount is copied at binding, so a later change of the field has no effect. The captured
    // reference is to the shared `GameData`, not to a local.
    OnClickIfPresent(TEST_btnAddCoin,
                     [&data, amount = TEST_addCoinAmount] { data.IncrItem(ProductItemType::coin, amount, false); });
    OnClickIfPresent(TEST_btnUnlockUnits, UnlockEveryUnit);
    // Stage progress is a single id, so moving it to the maximum takes the place of unlocking
    // stages one by one.
    OnClickIfPresent(TEST_btnUnlockStages, [&data] { data.SetLastClearedStageId(data.stageMax); });
}

// Steps through the language codes in a ring. With three codes, index 1 leads to 2, and index 2
// gives 3, which wraps to 0. A current code that is not in the list is found at 3, gives 4 and
// also wraps to 0. An empty list has no index 0 and must return early.
void PanelSettings::NextLanguage() {
    LanguageSettings& settings = LanguageSettings::instance();
    const std::vector<std::string> languages = settings.GetLanguageCodes();
    if (languages.empty()) return;
    const size_t next = size_t(std::ranges::find(languages, settings.GetLanguageCode()) - languages.begin()) + 1;
    settings.SetLanguageCode(languages[next < languages.size() ? next : 0]);
}

void PanelSettings::LogIn() {
    SocialHelper::ShowNoticeDuringLogin(navigation());
    // The answer's bool is ignored because `UpdateSocialState` asks `SocialControl` itself. A
    // failed login therefore leaves the log-in button in place.
    SocialControl::instance().Login({this, [this](bool) { UpdateSocialState(); }}, true);
}

void PanelSettings::LogOut() {
    SocialControl::instance().Logout();
    UpdateSocialState();
}

// Both buttons follow the same `canUse()`, so where a template carries the pair, exactly one is
// visible.
void PanelSettings::UpdateSocialState() {
    ShowIfPresent(btnSocialLogOut, SocialControl::instance().canUse());
    ShowIfPresent(btnSocialLogIn, !SocialControl::instance().canUse());
}
