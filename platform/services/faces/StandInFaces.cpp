/*
 * Fills the face hooks of the local ad network, store and games service with functions that open
 * templates and write into their named parts. Answers travel back through the delegate handed to
 * StandInFace::Open. The games views first enter the best score through the service and then read
 * its records back, so opening a view can also change what is stored.
 */
#include "platform/services/faces/StandInFaces.h"

#include <algorithm>

#include "platform/assets/Templates.h"
#include "platform/assets/TextTable.h"
#include "platform/base/text/Format.h"
#include "platform/services/ads/LocalAdNetwork.h"
#include "platform/services/faces/StandInFace.h"
#include "platform/services/games/LocalGamesCatalog.h"
#include "platform/services/games/LocalGamesService.h"
#include "platform/services/store/LocalStore.h"
#include "platform/widgets/controls/ProgressBar.h"
#include "platform/widgets/visuals/Image.h"
#include "platform/widgets/visuals/Label.h"

namespace Engine::StandInFaces {
namespace {

/// As many as fit on the card.
constexpr int LEADERBOARD_ROWS = 6;

// Looks through inactive parts too, because a template may keep some switched off until they are
// needed. The first match wins. A missing name throws, so a template must carry each name that is
// written here.
SceneObject& PartOf(SceneObject& whole, const std::string& name) {
    for (SceneObject* part : whole.Descendants(/*includeInactive=*/true))
        if (part->name == name) return *part;
    throw std::logic_error(whole.name + " has no " + name);
}

void Write(SceneObject& whole, const std::string& labelName, std::string text) {
    PartOf(whole, labelName).GetComponent<Label>()->SetText(std::move(text));
}

// A banner is opened without onClosed, so its closing is not reported; the other kinds pass their
// answer on.
Ref<SceneObject> ShowAd(const AdPlacement& placement, Delegate<void(bool)> onClosed) {
    if (placement.kind == AdKind::Banner) return StandInFace::Open(placement.atTop ? "BannerTop" : "Banner");
    return StandInFace::Open(placement.kind == AdKind::Interstitial ? "Interstitial" : "RewardedVideo", onClosed);
}

void AskToBuy(const LocalStoreCatalog::Listing& listing, Delegate<void(bool)> onAnswer) {
    SceneObject& sheet = StandInFace::Open("Purchase", onAnswer);
    PartOf(sheet, "imgProduct").GetComponent<Image>()->sprite = listing.icon;
    Write(sheet, "lblProduct", listing.title);
    Write(sheet, "lblPrice", listing.price);
}

void TellOwned(const LocalStoreCatalog::Listing& listing, Action onRead) {
    // Accepting and dismissing both count as having read it.
    SceneObject& sheet = StandInFace::Open("PurchaseOwned", [onRead](bool) { onRead(); });
    PartOf(sheet, "imgProduct").GetComponent<Image>()->sprite = listing.icon;
    Write(sheet, "lblProduct", listing.title);
}

void AskToSignIn(const std::string& userName, Delegate<void(bool)> onAnswer) {
    Write(StandInFace::Open("SignIn", onAnswer), "lblUserName", userName);
}

// Returns the catalog it loaded, so that the view lists the same board and goals that the score
// was just entered for. A score of 0 or less records nothing.
LocalGamesCatalog EnterScore(LocalGamesService& games, int score) {
    LocalGamesCatalog catalog;
    catalog.LoadSettings("LocalGamesCatalog");
    if (score <= 0) return catalog;
    games.RecordScore(catalog.boardId, score);
    // A score of 150 towards a goal of 200 gives 75 percent; 500 gives 250, which RecordProgress
    // cuts to 100. The 100.0 keeps the division from dropping fractions, and a goal of 0 counts as
    // 1 to avoid dividing by zero.
    for (const auto& goal : catalog.achievements)
        games.RecordProgress(goal.id, 100.0 * score / std::max(goal.score, 1));
    return catalog;
}

void ShowLeaderboard(const LocalGamesService& games, const LocalGamesCatalog& catalog) {
    SceneObject& view = StandInFace::Open("Leaderboard");
    const LeaderboardPage page = games.Page(catalog.boardId, 1, LEADERBOARD_ROWS);
    Write(view, "lblBoard", catalog.boardTitle);
    PartOf(view, "lblNoScores").SetActive(page.scores.empty());
    PartOf(view, "rows").SetActive(!page.scores.empty());
    for (const LeaderboardScore& score : page.scores) {
        SceneObject& row = Templates::Instantiate("StandIns/ScoreRow", &PartOf(view, "rows"));
        Write(row, "lblPlace", ToText(score.rank));
        // A score whose user has no stored name still gets its row, with an empty name.
        Write(row, "lblUserName", games.FindUser(score.userId).value_or(UserProfile{}).userName);
        Write(row, "lblPoints", ToText(score.value, "N0"));
    }
}

void ShowAchievements(const LocalGamesService& games, const LocalGamesCatalog& catalog) {
    SceneObject& view = StandInFace::Open("Achievements");
    const std::vector<AchievementProgress> known = games.achievements();
    for (const auto& goal : catalog.achievements) {
        // The catalog decides which rows appear, and the service only supplies their progress. A
        // goal without a record gets the defaults: 0 percent, greyed and not done.
        const auto found = std::ranges::find(known, goal.id, &AchievementProgress::id);
        const AchievementProgress progress = found != known.end() ? *found : AchievementProgress{};
        SceneObject& row = Templates::Instantiate("StandIns/AchievementRow", &PartOf(view, "content"));
        Write(row, "lblGoal", Format(TextTable::Get(catalog.achievementTitle), ToText(goal.score, "N0")));
        // The bar takes a fraction: 75 percent becomes 0.75.
        row.GetComponentInChildren<ProgressBar>()->SetValue(float(progress.percent / 100));
        PartOf(row, "icon").GetComponent<Image>()->greyed = !progress.completed;
        PartOf(row, "done").SetActive(progress.completed);
    }
}

} // namespace

void Attach(LocalAdNetwork& ads) {
    ads.face = ShowAd;
}

void Attach(LocalStore& store) {
    store.face = AskToBuy;
    store.ownedFace = TellOwned;
}

void Attach(LocalGamesService& games, Delegate<int()> bestScore) {
    games.signInFace = AskToSignIn;
    // The best score is asked for at each opening, not once here. EnterScore runs before the view
    // opens, so the page already includes the new score.
    games.leaderboardFace = [&games, bestScore] { ShowLeaderboard(games, EnterScore(games, bestScore())); };
    games.achievementsFace = [&games, bestScore] { ShowAchievements(games, EnterScore(games, bestScore())); };
}

void ShowLinkUnavailable() {
    // Kept between calls, so that a new toast replaces the last one instead of lying over it.
    static Ref<SceneObject> toast;
    if (toast) toast->Destroy();
    toast = StandInFace::Open("LinkToast");
}

} // namespace Engine::StandInFaces
