/*
 * Puts the purchase wrapper through start-up, sales, confirmation and restoring against a local
 * store with adjustable answers. A purchase yields a receipt that stays unconfirmed until the
 * wrapper or the caller confirms it, and a launch brings back what is still open. Tests relaunch
 * to separate what is on disk from what is in memory. The restored callback is handed over during
 * Init, so it has to be set before the launch that should use it.
 */
#include "framework/services/store/IAPControl.h"
#include "framework/services/store/StoreSettings.h"
#include "platform/io/Preferences.h"
#include "platform/services/store/LocalStore.h"
#include "tests/framework/services/ServiceTest.h"
#include "tests/support/LoopbackServer.h"

using namespace Tavrin;

namespace {

class Purchases : public ServiceTest {
protected:
    static IAPControl& iap() { return IAPControl::instance(); }

    /// A new launch: the wrapper and the store forget all that is not on disk.
    void Launch(Mode mode = Mode::Succeed) {
        iap().object().DestroyNow();
        store = Engine::Store::Install<Engine::LocalStore>();
        // Has to come before Init, which is what asks the store to start.
        store->startUp.SetMode(mode);
        iap().Init(nullptr, onRestored);
        Frames::Run(2);
    }

    // Three frames are enough for a local answer. With ByCaller the receipt stays in
    // unconfirmedPurchases() until the test confirms it.
    void Buy(const std::string& id, IAPControl::Confirmation confirmation = IAPControl::Confirmation::AtOnce) {
        iap().Purchase(id, Note(), confirmation);
        Frames::Run(3);
    }

    // Takes effect with the next Launch. With a listener, restored purchases are handed to it and
    // leave the unconfirmed list; without one they wait there.
    void ListenForRestored() {
        onRestored = [this](const std::string& id) { restored.push_back(id); };
    }

    Engine::Ref<Engine::LocalStore> store = Engine::Store::Install<Engine::LocalStore>();
    IAPControl::RestoredCallback onRestored;
    std::vector<std::string> restored;
};

} // namespace

TEST_F(Purchases, StartUpReportsFailureThenSilenceAndStillTakesALateAnswer) {
    store->startUp.SetMode(Mode::Fail);
    iap().Init(Note());
    Frames::Run(2);
    // True even though the start-up failed: this flag tells that an answer came, while canUse()
    // tells whether the store works.
    EXPECT_TRUE(iap().isInitialized);

    store->startUp.SetMode(Mode::Stall);
    iap().Init(Note());
    Frames::RunFor(12.9);
    EXPECT_EQ(answers, Answers{false});
    // 12.9 + 0.2 passes the limit of 13 seconds, and silence is then reported as a failure.
    Frames::RunFor(0.2);
    EXPECT_EQ(answers, (Answers{false, false}));
    EXPECT_FALSE(iap().canUse());

    store->startUp.SetMode(Mode::Succeed);
    Frames::Run(2);
    // The late success has been taken in without calling the old callback again, so this Init
    // answers true at once, with no frame in between.
    iap().Init(Note());
    EXPECT_EQ(answers, (Answers{false, false, true}));
}

TEST_F(Purchases, PricesAreRememberedForALaunchWithoutTheStore) {
    Launch();
    // The second launch gets no products from the store, so the price can just come from what the
    // first one saved. An unknown product has an empty price, and buying still fails.
    Launch(Mode::Fail);
    EXPECT_EQ(iap().GetLocalizedPrice("coinpack_01"), "$0.99");
    EXPECT_EQ(iap().GetLocalizedPrice("moon"), "");
    Buy("coinpack_01");
    EXPECT_EQ(answers, Answers{false});
}

TEST_F(Purchases, SucceedOnlyForAKnownProductThatIsAgreedToAndPaid) {
    Launch();
    Buy("coinpack_01");
    Buy("moon");
    store->purchases.SetMode(Mode::Fail);
    Buy("coinpack_01");
    store->purchases.SetMode(Mode::Succeed);
    store->face = [](auto&, auto onAnswer) { onAnswer(false); };
    Buy("coinpack_01");
    // In order: paid, unknown product, payment declined, and refused by the player. The three
    // failures leave no receipt behind.
    EXPECT_EQ(answers, (Answers{true, false, false, false}));
    EXPECT_TRUE(iap().unconfirmedPurchases().empty());
}

TEST_F(Purchases, ALateOneDoesNotCompleteAnotherAndIsDeliveredAgain) {
    Launch();
    store->purchases.SetMode(Mode::Stall);
    Buy("coinpack_01");
    // This face never answers, so the second purchase stays open while the first, released below,
    // goes through.
    store->face = [](auto&, auto) {};
    Buy("coinpack_04");
    store->purchases.SetMode(Mode::Succeed);
    Frames::Run(3);
    // The late coinpack_01 must not be taken for the answer to coinpack_04, so neither callback is
    // called.
    EXPECT_TRUE(answers.empty());

    ListenForRestored();
    Launch();
    // The second launch shows that delivery to the listener settles the purchase: it is heard
    // once, not at each start.
    Launch();
    EXPECT_EQ(restored, std::vector<std::string>{"coinpack_01"});
}

TEST_F(Purchases, AReceiptIsKeptUntilSomebodyHasIt) {
    Launch();
    Buy("coinpack_02", IAPControl::Confirmation::ByCaller);
    {
        // Owns the callback below and is destroyed before a frame runs. The callback is therefore
        // never called, and its purchase stays unconfirmed because nobody received it.
        const Engine::Object closedShop;
        iap().Purchase("coinpack_03", {&closedShop, [this](bool) { answers.clear(); }});
    }
    Frames::Run(3);
    // Still the one answer from coinpack_02; had the orphaned callback run, the list would be
    // empty.
    EXPECT_EQ(answers, Answers{true});

    // The store keeps them on its own side: the game's preferences are nothing to it.
    Engine::Preferences::DeleteAll();
    Launch();
    // No listener is set, so both receipts wait here, in the order they were bought.
    ASSERT_EQ(iap().unconfirmedPurchases().size(), 2u);
    iap().ConfirmPurchase(iap().unconfirmedPurchases()[0].receipt);
    EXPECT_EQ(iap().unconfirmedPurchases().at(0).productId, "coinpack_03");
}

TEST_F(Purchases, ALastingOneIsSoldOnceAndAskedForAgainCostsNothingAndHandsOverTheSameReceipt) {
    int told = 0;
    ListenForRestored();
    Launch();
    store->ownedFace = [&](auto&, Engine::Action onRead) {
        ++told;
        onRead();
    };
    Buy("no_ads", IAPControl::Confirmation::ByCaller);
    const auto bought = iap().unconfirmedPurchases();
    ASSERT_EQ(bought.size(), 1u);
    iap().ConfirmPurchase(bought[0].receipt);

    // As to a program that has lost what it bought.
    Buy("no_ads", IAPControl::Confirmation::ByCaller);
    EXPECT_EQ(told, 1);
    ASSERT_EQ(iap().unconfirmedPurchases().size(), 1u);
    // The lasting product is already owned, so the store says so once through ownedFace and hands
    // over the first receipt instead of making a new one.
    EXPECT_EQ(iap().unconfirmedPurchases()[0].receipt, bought[0].receipt);
    iap().ConfirmPurchase(bought[0].receipt);

    store->ownedFace = nullptr;
    // Without a face to tell the player, the repeated purchase still succeeds. The coin pack can
    // be sold again and again, which makes five successes in all.
    Buy("no_ads");
    Buy("coinpack_01");
    Buy("coinpack_01");
    EXPECT_EQ(answers, (Answers{true, true, true, true, true}));
    EXPECT_TRUE(iap().unconfirmedPurchases().empty());

    store->restoresOnRequest = true;
    iap().RestorePurchases(Note());
    Frames::Run(3);
    EXPECT_EQ(restored, std::vector<std::string>{"no_ads"}) << "one receipt for it";
}

TEST_F(Purchases, EveryStartHandsBackWhatIsOwnedForGoodUntilItIsConfirmed) {
    Launch();
    Buy("no_ads", IAPControl::Confirmation::ByCaller);
    Buy("coinpack_01", IAPControl::Confirmation::ByCaller);
    // A copy, so that the loop below does not walk the list that ConfirmPurchase shortens, and the
    // receipts can be compared after the relaunch.
    const auto bought = iap().unconfirmedPurchases();
    ASSERT_EQ(bought.size(), 2u);
    ASSERT_EQ(bought[0].productId, "no_ads");
    for (const Engine::StorePurchase& purchase : bought) iap().ConfirmPurchase(purchase.receipt);
    Launch();
    Frames::Run(3);
    ASSERT_EQ(iap().unconfirmedPurchases().size(), 1u) << "only the lasting one";
    EXPECT_EQ(iap().unconfirmedPurchases()[0].productId, "no_ads");
    EXPECT_EQ(iap().unconfirmedPurchases()[0].receipt, bought[0].receipt);
    // Confirming settles a lasting purchase just for this run; the next launch hands it back
    // again.
    iap().ConfirmPurchase(iap().unconfirmedPurchases()[0].receipt);
    EXPECT_TRUE(iap().unconfirmedPurchases().empty());

    ListenForRestored();
    Launch();
    EXPECT_EQ(restored, std::vector<std::string>{"no_ads"}) << "heard without being asked";
    EXPECT_TRUE(iap().unconfirmedPurchases().empty());
}

TEST_F(Purchases, OnlyLastingOnesAreRestoredAndOnlyWhereTheStoreCan) {
    ListenForRestored();
    Launch();
    Buy("no_ads");
    Buy("coinpack_01");
    answers.clear();

    // The store cannot restore on request yet, and that is settled during the call: the flag
    // changes on the next line, before a frame runs, and the answer is still false.
    iap().RestorePurchases(Note());
    store->restoresOnRequest = true;
    for (Mode mode : {Mode::Succeed, Mode::Stall}) {
        store->restores.SetMode(mode);
        iap().RestorePurchases(Note());
        // Long enough for the stalled request to be given up and answered with false. It restores
        // nothing, so "no_ads" is heard once, from the round that succeeded.
        Frames::RunFor(14);
    }
    EXPECT_EQ(answers, (Answers{false, true, false}));
    EXPECT_EQ(restored, std::vector<std::string>{"no_ads"});
}

TEST_F(Purchases, AFailureIsReportedBeforeTheCallerHearsOfIt) {
    LoopbackServer server;
    StoreSettings::instance().useServer = true;
    StoreSettings::instance().reportErrorUri = server.url("/report");
    Launch();
    store->purchases.SetMode(Mode::Fail);
    Buy("no_ads");
    // The server answers from outside the frame loop, so the three frames in Buy may not be
    // enough.
    Await([&] { return !answers.empty(); });

    EXPECT_EQ(answers, Answers{false});
    // Read without further waiting: the report has to be there by the time the caller hears of the
    // failure, and at(0) throws if it is not.
    const auto report = server.requests().at(0).fields;
    EXPECT_EQ(report.at("pid"), "no_ads");
    EXPECT_EQ(report.at("reason"), "PaymentDeclined");
}

TEST_F(Purchases, WhatEarlierVersionsKeptInThePreferencesIsTakenOver) {
    // Both records map a receipt to its product. They are written before Launch because the newly
    // installed store takes them over as it starts, and the old key is then removed.
    Engine::Preferences::SetString("_LOCAL_STORE_UNCONFIRMED", R"({"r1": "coinpack_02"})");
    Engine::Preferences::SetString("_LOCAL_STORE_OWNED", R"({"r0": "no_ads"})");
    Launch();
    ASSERT_EQ(iap().unconfirmedPurchases().size(), 2u) << "r1, and r0 handed back";
    EXPECT_EQ(iap().unconfirmedPurchases()[0].receipt, "r1");
    EXPECT_FALSE(Engine::Preferences::HasKey("_LOCAL_STORE_UNCONFIRMED"));

    Buy("no_ads", IAPControl::Confirmation::ByCaller);
    EXPECT_EQ(answers, Answers{true});
    EXPECT_EQ(iap().unconfirmedPurchases().size(), 2u) << "r0 again, charged no more";
}

TEST_F(Purchases, AStoreThatCannotKeepItsRecordSellsNothingAndSaysWhere) {
    EXPECT_FALSE(iap().unkeptIn());
    // A file where the record's folder should be: nothing can be made in it.
    const auto blocked = data.Write("blocked", "");
    // The store finds its folder through Paths, so the change is followed by a launch, here and
    // again when the folder is put back.
    Engine::Paths::SetData(blocked);
    Launch();
    Buy("coinpack_01");
    EXPECT_EQ(answers, Answers{false});
    // Names the record that could not be written; it is empty again once a launch finds a usable
    // folder.
    EXPECT_EQ(iap().unkeptIn(), blocked / "store.record");

    Engine::Paths::SetData(data.path());
    Launch();
    Buy("coinpack_01");
    EXPECT_EQ(answers, (Answers{false, true}));
    EXPECT_FALSE(iap().unkeptIn());
}
