/*
 * Fills three small dialogs that share one close button. PanelNotice binds and wires that button,
 * and the other two extend its Describe and set their texts in OnAwake from what GameData,
 * AuthService and GameService already hold, without a request.
 */
#include "game/shop/profile/PanelBook.h"

#include "framework/core/numbers/NumericExtension.h"
#include "game/model/GameData.h"
#include "game/server/AuthService.h"
#include "game/server/GameService.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/visuals/Image.h"
#include "platform/widgets/visuals/Label.h"
#include "platform/widgets/visuals/TextureImage.h"

void PanelNotice::Describe(Engine::Fields& fields) {
    PanelBase::Describe(fields);
    fields.Add("btnClose", btnClose).Required();
}

// The derived dialogs use OnAwake for their own work. One that overrides OnStart has to call this,
// or its close button does nothing.
void PanelNotice::OnStart() {
    btnClose->onClick.Add({this, [this] { Close(); }});
}

void PanelJoinSeason::Describe(Engine::Fields& fields) {
    PanelNotice::Describe(fields);
    fields.Add("lblText", lblText).Required();
}

void PanelJoinSeason::OnAwake() {
    // Once endless is unlocked, the label keeps the text of the template.
    if (!GameData::instance().endlessUnlocked()) lblText->SetText("@joinSeason.locked");
}

void PanelBook::Describe(Engine::Fields& fields) {
    PanelNotice::Describe(fields);
    ENGINE_FIELDS(fields, lblNick, lblUserId, sprCountry, texProfile, sprPortrait, lblRecordScore, lblSeasonScore,
                  lblSeasonRank);
}

void PanelBook::OnAwake() {
    const DSeason& season = GameService::season;
    // A label would take a name that begins with "@" for a text key.
    const std::string name = AuthService::playerName();
    // The name "@bob" is shown as " @bob", and other names are unchanged.
    lblNick->SetText(name.starts_with('@') ? " " + name : name);
    if (lblUserId) lblUserId->SetText("");
    if (sprPortrait) sprPortrait->sprite = GameData::GetSnakeThumbnail(true);
    lblSeasonScore->SetText(Tavrin::NumericExtension::FormatNumber(season.score));
    // A rank of 0 or less shows "-".
    lblSeasonRank->SetText(season.rank > 0 ? std::to_string(season.rank) : "-");
}
