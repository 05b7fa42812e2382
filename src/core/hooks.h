#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/runtime/routine.h"
#include "platform/services/clock.h"

namespace zerrow {

struct HttpResponse;
struct PurchaseToken;
struct Recurring;

template <class Signature>
class Hook;

// A call into a higher folder. Until that folder fills it, the call is dropped and gives a default
// result: false, 0, or a routine that ends at once.
template <class Result, class... Args>
class Hook<Result(Args...)> {
 public:
  Hook& operator=(std::function<Result(Args...)> target) {
    _target = std::move(target);
    return *this;
  }

  explicit operator bool() const { return static_cast<bool>(_target); }

  Result operator()(Args... args) const {
    return _target ? _target(std::forward<Args>(args)...) : Result();
  }

 private:
  std::function<Result(Args...)> _target;
};

// Each group stands for the class it names, and its hooks for the members of the same names. They
// are filled when the game is registered, and emptied when the runtime shuts down.
struct Hooks {
  // MissionAbsoluteController
  struct {
    Hook<void(const HttpResponse& reply, bool isLoadingCall)> GetChallenges;
    Hook<void(const HttpResponse& reply, int index)> CollectChallenge;
    Hook<void(const HttpResponse& reply)> CollectMission;
    Hook<void()> AllowMissions;  // Sets `canShowMissions`.
    Hook<bool()> CanShowNotifications;
  } missions;

  // GameNotifications
  struct {
    Hook<bool()> HasNotifications;
    Hook<Routine()> RedeemNotifications;
    // Takes the claimed entry off the list, wherever it is now, and lets the next one come.
    Hook<void(const std::string& idNotification)> RemoveNotification;
    Hook<int()> NotificationIndex;
  } notifications;

  // SignalRManager
  struct {
    Hook<void(bool spinIsOver)> SetTiradaTerminada;
  } signalR;

  // Purchaser
  struct {
    Hook<void(const std::optional<PurchaseToken>& token)> SetPurchaseToken;
    Hook<void(const std::string& productCoinsData)> PurchaseValidationCallbackSuccess;
    Hook<void(int httpStatus)> PurchaseValidationCallbackError;
    Hook<void()> PurchaseErrorRelease;
    Hook<void()> ClearPurchaseInProgress;
    Hook<void()> CheckIfProductsChanged;
    Hook<void()> CheckNotificationBullets;  // Starts that routine on the purchaser.
  } purchaser;

  // HourlyLoyalty
  struct {
    // Sets `recurringResponse` and `serverTime`.
    Hook<void(const std::optional<Recurring>& response, DateTime serverTime)> SetRecurringResponse;
  } loyalty;
};

Hooks& hooks();

}  // namespace zerrow
