/*
 * Takes purchases through their whole path: a token from the backend, the store's approval,
 * validation by the backend, the popup, and the coins draining into the bank. The tests break that
 * path at one step after another, with store failures, damaged replies, reloads and restarts, and
 * check that coins are paid once and that the shop is not left locked. A purchase stays pending in
 * the store until the game confirms it, which is what lets a later start finish it. The last test
 * exercises the sandbox store by itself, without the game.
 */
#include "platform/services/json.h"
#include "tests/shop/shop_test.h"
#include "tests/support/temp_folder.h"
#include "tools/playtest/auto_player.h"

namespace zerrow {
namespace {

using enum PopupManager::PopupType;

constexpr int kFirstPack = 50'000;

class PurchaseTest : public ShopTest {
 protected:
  // At least one validation must have been logged, since the last entry is read without a check.
  // Tests that buy repeatedly clear the log first, so that an older post cannot be taken for the
  // new one.
  PurchaseResult LastValidation() {
    const auto posts = game.http().Logged("/validate");
    return json::Read<PurchaseResult>(posts.at(posts.size() - 1).request.body).value();
  }

  void BuyUpToTheStore() {
    Press("Pack1");
    // Pending means that the store has approved but the game has not confirmed yet. Returning here
    // lets a test restart the game inside that gap.
    Await("the store's approval", [&] { return !store().pending().empty(); });
  }

  // Starts again, and claims whatever the backend then holds for the player.
  void RestartAndRestore() {
    game.Restart();
    AwaitScene("Home");
    Await("the restore", [&] { return store().pending().empty(); });
    // Both popups are optional because the coins may arrive by the repeated validation or as free
    // credits. The wait of over a minute gives the latter time to be fetched before the shop is
    // entered.
    if (popup() == PURCHASE_SUCCESS) Accept(PURCHASE_SUCCESS);
    game.Wait(kMinute + 1);
    EnterShop();
    if (popup() == FREE_CREDITS) Accept(FREE_CREDITS);
  }
};

TEST_F(PurchaseTest, GoesThroughTokenStoreValidationPopupAndDrain) {
  OpenShop();
  Press("Pack2");
  // Neither another tile nor the back key may act while a purchase is under way; the two requests
  // counted below, token and validation, show that no second one began.
  game.Tap("Pack1");
  game.Back();
  Await("the store's approval", [&] { return !store().pending().empty(); });
  // Copied now, because confirming the purchase empties the pending list before the order is
  // compared.
  const std::string orderId = store().pending().front().orderId;
  AwaitPopup(PURCHASE_SUCCESS);
  EXPECT_TRUE(store().pending().empty());

  const auto requests = game.http().Logged("/purchases/");
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].request.body,
            json::Write(ProductData{2, hub().settings.store.offerId, "zerrow"}));
  const PurchaseResult sent = LastValidation();
  EXPECT_EQ(sent.status, "AUTHORIZED");
  EXPECT_EQ(sent.receipt.TransactionID, orderId);
  EXPECT_EQ(sent.receipt.Token,
            json::Read<PurchaseToken>(requests[0].response->body)->purchaseToken);
  EXPECT_EQ(sent.receipt.GameID, "zerrow");
  EXPECT_FALSE(sent.receipt.Delayed);
  EXPECT_EQ(game.installation().analytics.events().back().name, "no_credits_purchaseValidated");

  game.Wait(5);
  EXPECT_EQ(bankText(), "100.000") << "the drain waits for the popup";
  Accept(PURCHASE_SUCCESS);
  game.Wait(1);
  game.Tap("Shop/Back");
  // The 225,000 coins move from the tile to the bank, so the two labels add up to 325,000 at any
  // moment: above 200,000 in one means below 125,000 in the other. The labels are compared as
  // text, which orders them like numbers only while both have six digits.
  EXPECT_GT(bankText(), "200.000");
  EXPECT_LT(game.Text("Pack2/Coins"), "125.000");
  AwaitRelease();
  ExpectCoins(325'000);
  EXPECT_EQ(state().slotPlayResult.credits, 325'000);
  EXPECT_EQ(bankText(), "325.000");
  EXPECT_EQ(game.Text("Pack2/Coins"), "225.000");
  EXPECT_EQ(Scenes::ActiveName(), "Shop");

  // The receipt's token and the sandbox's own token and signature pass through the game during a
  // purchase, and none may be written to the log.
  for (const std::string& secret : {sent.receipt.Token, {"sandbox-token"}, {"sandbox-signature"}}) {
    EXPECT_FALSE(log.Contains(secret)) << secret;
  }
}

TEST_F(PurchaseTest, TheListOfProductsIsLoggedWithoutTheirReceipts) {
  OpenShop();
  // A real store lists a product that has been bought with its receipt.
  const_cast<InAppProduct*>(store().WithID("coins1_zerrow"))->receipt = "a-receipt";
  log.Clear();
  // The list is written again in the course of a minute, so the cleared log receives a fresh one
  // that includes the altered product.
  game.Wait(kMinute + 1);
  EXPECT_TRUE(log.Contains("coins1_zerrow - "));
  EXPECT_FALSE(log.Contains("a-receipt"));
}

TEST_F(PurchaseTest, EachStoreFailurePostsItsStatus) {
  using Reason = PurchaseFailureReason;
  const std::pair<Reason, std::string> cases[] = {{Reason::PurchasingUnavailable, "ERROR"},
                                                  {Reason::ExistingPurchasePending, "ERROR"},
                                                  {Reason::ProductUnavailable, "ERROR"},
                                                  {Reason::Unknown, "ERROR"},
                                                  {Reason::SignatureInvalid, "REFUSED"},
                                                  {Reason::PaymentDeclined, "REFUSED"},
                                                  {Reason::DuplicateTransaction, "REFUSED"},
                                                  {Reason::UserCancelled, "CANCELLED"},
                                                  {static_cast<Reason>(99), ""}};
  OpenShop();
  for (const auto& [reason, status] : cases) {
    SCOPED_TRACE(ToString(reason));
    // Cleared in each round so that LastValidation finds only the post of the failure being tried.
    game.http().ClearLog();
    store().mishaps.nextPurchase = reason;
    Press("Pack1");
    AwaitRelease();
    const PurchaseResult sent = LastValidation();
    EXPECT_EQ(sent.status, status);
    EXPECT_EQ(sent.receipt.Store, "GooglePlay");
    EXPECT_EQ(sent.receipt.Payload, "");
    EXPECT_FALSE(log.Contains(sent.receipt.Token));
    // A player who cancelled knows it, so no popup follows; the other statuses, even the empty one
    // for a reason outside the enum, show the error.
    if (status != "CANCELLED") Accept(PURCHASE_ERROR);
    EXPECT_FALSE(popup());
  }
  ExpectCoins(kStartingCoins);
}

TEST_F(PurchaseTest, AKillBeforeTheValidationPaysOnceAtTheNextStart) {
  OpenShop();
  BuyUpToTheStore();
  RestartAndRestore();
  EXPECT_TRUE(LastValidation().receipt.Delayed);
  // The token belonged to the run that ended, so the late validation is sent without one and
  // marked as delayed.
  EXPECT_EQ(LastValidation().receipt.Token, "");
  ExpectCoins(kStartingCoins + kFirstPack);

  RestartAndRestore();
  // The second restart finds nothing pending and so has nothing to validate again.
  EXPECT_TRUE(game.http().Logged("/validate").empty());
  ExpectCoins(kStartingCoins + kFirstPack);
}

TEST_F(PurchaseTest, AKillBeforeTheConfirmationDoesNotPayTwice) {
  OpenShop();
  // The reply is held back while the backend has already paid. The restart thus falls between
  // payment and confirmation, and the same purchase is validated again without adding coins.
  game.http().InterceptOnce("/validate", Interference::Delay(5));
  BuyUpToTheStore();
  Await("the backend to pay", [&] { return backend().Coins() > kStartingCoins; });
  RestartAndRestore();
  ExpectCoins(kStartingCoins + kFirstPack);
}

TEST_F(PurchaseTest, OnlyAServerErrorLeavesARejectedPurchasePending) {
  OpenShop();
  // A 400 is final, so the purchase is confirmed and leaves the pending list unpaid. A 503 may
  // pass, so it stays pending and the restart pays it: one pack in all, 150,000 coins.
  for (const auto& [status, pending] : {std::pair{400, 0u}, {503, 1u}}) {
    game.http().InterceptOnce("/validate", Interference::Reply(status));
    BuyUpToTheStore();
    Accept(PURCHASE_ERROR);
    EXPECT_FALSE(IsLocked());
    EXPECT_EQ(store().pending().size(), pending) << status;
  }
  RestartAndRestore();
  ExpectCoins(kStartingCoins + kFirstPack);
}

TEST_F(PurchaseTest, NoBadAnswerLeavesTheShopLocked) {
  store().mishaps.unavailableIds = {"coins5_zerrow"};
  OpenShop();
  const auto expectError = [&](const char* tile) {
    Press(tile);
    Accept(PURCHASE_ERROR);
    EXPECT_FALSE(IsLocked()) << tile;
    // The extra second would reveal a second popup queued behind the first.
    game.Wait(1);
    EXPECT_FALSE(popup()) << tile;
  };
  expectError("Pack5");
  // The answers go from a failed status, through a body that cannot be parsed and a token that is
  // absent or null, to one that is empty. All have to stop before the store is asked.
  for (const auto& [status, body] : {std::pair{500, "<html>"},
                                     {200, "<html>"},
                                     {200, "{}"},
                                     {200, R"({"purchaseToken":null})"},
                                     {200, R"({"purchaseToken":"","iapCode":"x"})"}}) {
    game.http().InterceptOnce("/purchases/", Interference::Reply(status, body));
    expectError("Pack1");
  }
  EXPECT_TRUE(game.http().Logged("/validate").empty()) << "the store was never asked";

  store().mishaps.nextReceipt = R"({"Store":"GooglePlay","Payload":"not json"})";
  expectError("Pack2");
  EXPECT_EQ(LastValidation().status, "ERROR");

  // A successful status with no coins, or with no body at all, shows no popup but must still
  // release the lock.
  for (const char* body : {R"({"Coins":0})", ""}) {
    game.http().InterceptOnce("/validate", Interference::Reply(200, body));
    Press("Pack1");
    AwaitRelease();
    EXPECT_FALSE(popup());
  }
  ExpectCoins(kStartingCoins);
}

TEST_F(PurchaseTest, CoinsPaidInADamagedReplyShowOnceAfterTheReload) {
  OpenShop();
  int64_t coins = kStartingCoins;
  for (const auto& [path, tile, prize] :
       {std::tuple{"/redeemRecurringBonus", "Tiles/Bag", 20'000}, {"/validate", "Pack1", 50'000}}) {
    // Only the reply loses its last character; the backend has paid by then. The reload has to
    // pick up the new balance, first 120,000 and then 170,000, without adding the prize again.
    game.http().InterceptOnce(path, Interference::Edit([](auto& reply) { reply.body.pop_back(); }));
    Press(tile);
    Accept(PopupType::CONNECTION_ERROR);
    AwaitScene("Home");
    EnterShop();
    ExpectCoins(coins += prize);
  }
}

TEST_F(PurchaseTest, AMissionThatEndsBehindAnErrorDoesNotLockThePlayerInTheShop) {
  store().mishaps.unavailableIds = {"coins5_zerrow"};
  OpenShop();
  backend().FinishChallenge(0);
  Press("Pack5");
  AwaitPopup(PURCHASE_ERROR);
  const DateTime now = game.clock().Now();
  // Goes to the next midnight, when the day's mission ends. At 22:00 that would be two hours, or
  // 7200 seconds.
  GoAway(ToSeconds(std::chrono::ceil<std::chrono::days>(now) - now));
  Await("the mission's end", [&] { return log.Contains("::: isPastMission ::: True"); });
  game.Wait(2);

  ASSERT_EQ(popup(), PURCHASE_ERROR);
  // Accept is not used here, because it waits for the popups to be idle and the mission follows at
  // once.
  Press("Accept");
  AwaitPopup(MISSION);
  EXPECT_FALSE(Purchaser::instance().m_PurchaseInProgress);
}

TEST_F(PurchaseTest, AReloadBeforeTheDrainDoesNotCountTheCoinsTwice) {
  OpenShop();
  Press("Pack1");
  AwaitPopup(PURCHASE_SUCCESS);
  // The reload comes before the success popup is accepted, so the drain has not run. The reloaded
  // bank already holds the 50,000, and a late drain would add them a second time.
  popups().ShowPopup(CONNECTION_ERROR);
  Accept(CONNECTION_ERROR);
  AwaitScene("Home");
  game.Wait(5);
  ExpectCoins(kStartingCoins + kFirstPack);
  EXPECT_FALSE(IsLocked());
}

TEST_F(PurchaseTest, AStoreThatDidNotStartSaysSo) {
  for (const bool servicesFail : {true, false}) {
    store().mishaps.servicesFail = servicesFail;
    store().mishaps.initialization = InitializationFailureReason::AppNotKnown;
    // The store starts together with the game, so the mishaps have to be set before the restart.
    // When the services fail, the store's initialisation never gets as far as reporting its own
    // failure.
    game.Restart();
    OpenShop();
    EXPECT_EQ(log.Contains("OnInitializeFailed: AppNotKnown"), !servicesFail);
    Press("Pack1");
    Accept(PURCHASES_UNAVAILABLE);
    EXPECT_FALSE(IsLocked());
  }
}

TEST_F(PurchaseTest, TheAutomaticPlayerGetsCoinsWhenItHasNone) {
  backend().SetCoins(0);
  GoHome();
  const AutoPlayReport report = AutoPlayer(game, {}).Play(5);
  EXPECT_EQ(report.plays, 5);
  EXPECT_EQ(report.mismatches, 0);
  // With no coins at the start, five plays are possible only if the player has fetched some from
  // the bag or by a purchase.
  EXPECT_TRUE(report.seen.contains("bag") || report.seen.contains("purchase"));
}

// Takes whatever it is handed, and confirms nothing.
struct Hoarder final : StoreListener {
  void OnInitialized(StoreController&, StoreExtensions&) override {}
  void OnInitializeFailed(InitializationFailureReason) override {}
  void OnInitializeFailed(InitializationFailureReason, const std::string&) override {}
  PurchaseProcessingResult ProcessPurchase(const InAppProduct& product) override {
    handed.push_back(product);
    return PurchaseProcessingResult::Pending;
  }
  void OnPurchaseFailed(const InAppProduct&, PurchaseFailureReason) override {}

  // Holds a copy for each delivery, in order, so a product handed over again shows up as another
  // entry.
  std::vector<InAppProduct> handed;
};

TEST(SandboxStoreTest, KeepsAPurchaseOnDiskUntilItIsConfirmed) {
  const TempFolder folder;
  Hoarder buyer;
  // Each call builds a new store on the same folder, as a restart would. Whatever is still pending
  // on disk reaches the buyer during initialisation or the poll.
  const auto start = [&] {
    auto store = std::make_unique<SandboxStore>(folder.path());
    store->Initialize({"pack"}, buyer);
    store->Poll();
    return store;
  };
  auto store = start();
  store->InitiatePurchase(*store->WithID("pack"));
  store->Poll();

  store = start();
  // One delivery came from the purchase and one from the new store, with the same receipt. After
  // the confirmation a third store must add none.
  ASSERT_EQ(buyer.handed.size(), 2u);
  EXPECT_EQ(buyer.handed[1].receipt, buyer.handed[0].receipt);
  store->ConfirmPendingPurchase(buyer.handed[1]);
  start();
  EXPECT_EQ(buyer.handed.size(), 2u);
}

}  // namespace
}  // namespace zerrow
