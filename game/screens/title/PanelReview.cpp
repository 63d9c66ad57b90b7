/*
 * Asks for a rating in two steps: a tap on a star reports it and plays that star's animation, and
 * OnRated decides what follows once the animation ends. With the default thresholds of 2 and 4,
 * one or two stars settle the matter and close, three only close, and four or five settle it and
 * show the rating prompt.
 */
#include "game/screens/title/PanelReview.h"

#include "framework/services/review/RateControl.h"
#include "framework/ui/animation/AnimationEndListener.h"
#include "game/model/GameData.h"
#include "game/model/progress/AnalyticHelper.h"
#include "platform/base/text/Format.h"
#include "platform/widgets/controls/Button.h"

using namespace Engine;
using AnalyticHelper::ReportReviewAction;
using AnalyticHelper::ReviewActions;

void PanelReview::Describe(Fields& fields) {
    PanelBase::Describe(fields);
    ENGINE_FIELDS(fields, btnClose, animStars, starsForIgnoire, starsForOpenReview);
    // The order of the names sets the index, and OnStart ties index 0 to one star.
    for (int i = 0; const char* name : {"btnStar1", "btnStar2", "btnStar3", "btnStar4", "btnStar5"})
        fields.Add(name, btnStars[i++]);
}

void PanelReview::OnAwake() {
    // The count restarts when the panel appears, whatever the player then answers.
    GameData::instance().ResetReviewWaitCount();
}

void PanelReview::OnStart() {
    btnClose->onClick.Add({this, &PanelReview::OnClick_Close});
    for (int stars = 1; stars <= int(btnStars.size()); ++stars)
        btnStars[stars - 1]->onClick.Add({this, [this, stars] { OnClick_Star(stars); }});
}

void PanelReview::OnClick_Close() {
    ReportReviewAction(ReviewActions::close);
    Close();
}

void PanelReview::OnClick_Star(int stars) {
    if (isClosing()) return;
    // Relies on the star actions following one another in the enum: three stars give star1 + 2.
    ReportReviewAction(ReviewActions(int(ReviewActions::star1) + stars - 1));
    animStars->Play(FormatInvariant("LAni_review_star{0:00}", stars), {this, [this, stars] { OnRated(stars); }});
}

void PanelReview::OnRated(int stars) {
    if (stars >= starsForOpenReview || stars <= starsForIgnoire) GameData::instance().SetConfirmedReview();
    // A rating below the threshold ends like a press on close, so analytics get the close action
    // after the star.
    if (stars < starsForOpenReview) return OnClick_Close();
    ReportReviewAction(ReviewActions::yes);
    Tavrin::RateControl::instance().ShowPrompt();
    Close();
}
