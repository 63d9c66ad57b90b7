/*
 * Holds the player's settings, currencies and collections, and publishes their values under names
 * through `SetData`. The constructor reads the stored values, and `Init` then registers the names
 * with their starting values. Later changes of a currency reach their name through the callback of
 * its `Balance`. A switch is toggled first, then published, then applied to sound or vibration.
 */
#include "game/model/GameData.h"

#include <nlohmann/json.hpp>

#include "framework/services/haptics/VibrationControl.h"
#include "framework/storage/prefs/EncryptedPlayerPrefs.h"
#include "framework/ui/sound/SoundUtil.h"
#include "game/model/GameSettings.h"
#include "platform/audio/Audio.h"

namespace {

constexpr auto STORED = Tavrin::SafeData::SyncMode::Normal;

// The full volume is read once, before the first change. Read again after muting, it would be 0,
// and the sound could not come back: a category at 0.8 goes to 0 and then to 0.8 again.
void ApplySwitch(const std::string& category, std::optional<float>& fullVolume, bool on) {
    if (!fullVolume) fullVolume = Engine::Audio::GetCategoryVolume(category);
    Engine::Audio::SetCategoryVolume(category, on ? *fullVolume : 0);
}

} // namespace

// The balances call back into this object through `this`, so it must stay at one address. Creating
// them does not run the callbacks, so nothing is published before `Init`. Coins and rubies also
// touch the purchase mark; tickets and life do not.
GameData::GameData()
    : useSFX(true, "_USE_SFX", STORED),
      useBGM(true, "_USE_BGM", STORED),
      useVIBRATE(true, "_USE_VIBRATE", STORED),
      coin([this](int amount) { SetData("COIN", amount), TouchPurchaseMark(); }),
      ruby([this](int amount) { SetData("RUBY", amount), TouchPurchaseMark(); }),
      itemTket([this](int amount) { SetData("ITEM_TKET", amount); }),
      life([this](int amount) { SetData("LIFE", amount); }),
      prize(0, "_PRIZE", STORED),
      snakes("_SNAKES", "_NEW_SNAKES", "_SELECTED_CHARACTER", GameSettings::instance().initialSnakes),
      decos("_DECOS", "_NEW_DECOS", "_SELECTED_DECO", GameSettings::instance().initialDecos),
      scoreBest(0, "_SCORE_BEST", STORED),
      inGameScoreBest(scoreBest.Get()) {}

void GameData::Init() {
    // Wraps a starting value in a property of its own and registers it under the name.
    const auto add = [this](const char* name, Tavrin::DataValue value) {
        AddData(name, std::make_shared<Tavrin::PropertyData<>>(std::move(value)));
    };
    add("SETTING_USE_SFX", useSFX.Get());
    add("SETTING_USE_BGM", useBGM.Get());
    add("SETTING_USE_VIBRATE", useVIBRATE.Get());
    add("NO_ADS", false);
    add("SCORE_BEST", scoreBest.Get());
    add("PRICE_CONTINUE", GameSettings::instance().priceContinue);
    add("SHOP_AD_REWARD_AMOUNT", GameSettings::instance().shopAdRewardAmount);
    add("TIME_BEST", std::string("---"));
    add("TIME_NOW", std::string("---"));
    add("SEASON_DATES", std::string());
    // These start at 0 and get their real values through `SetData`, as "COIN" does when its
    // balance is set.
    for (const char* name : {"PRICE_SNAKE_UNLOCK", "COIN", "RUBY", "ITEM_TKET", "SCORE_NOW", "COIN_BEFORE",
                             "COIN_EARNED", "STAGE_NOW", "STAGE_FOOD_TOTAL", "STAGE_FOOD_EATED", "LIFE", "LIFE_TIME",
                             "SEASON_ID", "SEASON_SCORE", "SEASON_LEVEL", "RESULT_AD_REWARD_AMOUNT"})
        add(name, 0);

    // Only the flags are set here. The category volumes stay untouched until `UpdateSound` runs.
    Tavrin::SoundUtil::useSFX = useSFX.Get();
    Tavrin::SoundUtil::useBGM = useBGM.Get();
    UpdateVibrate();
    InitStages();
}

void GameData::ToggleSFX() {
    useSFX.Toggle();
    SetData("SETTING_USE_SFX", useSFX.Get());
    UpdateSound();
}

void GameData::ToggleBGM() {
    useBGM.Toggle();
    SetData("SETTING_USE_BGM", useBGM.Get());
    UpdateSound();
}

void GameData::ToggleVIBRATE() {
    useVIBRATE.Toggle();
    SetData("SETTING_USE_VIBRATE", useVIBRATE.Get());
    UpdateVibrate();
}

// Sets both the flags and the volumes for both categories, so either toggle can call it.
void GameData::UpdateSound() {
    Tavrin::SoundUtil::useSFX = useSFX.Get();
    Tavrin::SoundUtil::useBGM = useBGM.Get();
    ApplySwitch("SFX", sfxVolume, useSFX.Get());
    ApplySwitch("BGM", bgmVolume, useBGM.Get());
}

void GameData::UpdateVibrate() {
    Tavrin::VibrationControl::enabled = useVIBRATE.Get();
}

void GameData::TouchPurchaseMark() {
    Tavrin::EncryptedPlayerPrefs::SetString("_EPPM", "");
}

Engine::Json GameData::Dump() const {
    return Engine::Json::object();
}
