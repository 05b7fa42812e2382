/*
 * Spoils a run by chance. Once armed, the in-process transport asks about each request as it is
 * sent, and at most one failure, delay, made-up reply or edit comes back. Between frames come
 * stray input, dropped connections and spells out of focus. Every choice draws on the dice handed
 * in, so the order of the draws decides which faults a seed brings.
 */
#include "tools/playtest/fault_injector.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/runtime/frame.h"
#include "platform/runtime/log.h"

namespace zerrow {
namespace {

// The odds against each fault: for a request, and for a frame.
constexpr size_t kRequestOdds = 500;
// At 60 frames a second, 1 in 400 is a stray tap about every 7 seconds of game time, and 1 in
// 20000 is once in some five and a half minutes.
constexpr size_t kStrayTapOdds = 400;
constexpr size_t kBackKeyOdds = 1500;
constexpr size_t kRareOdds = 20000;

constexpr int kServerError = 500;
constexpr double kLongestAbsenceSeconds = 900;
constexpr double kLongestDelaySeconds = 6;

// Gives one value somewhere in the document a type that it should not have.
void Mistype(nlohmann::json& value, Dice& dice) {
  // Five times in six it goes down into a random child, so {"a":5} mostly becomes {"a":[5]}, and
  // otherwise "?". An empty container has no child to pick and becomes "?" at once.
  if (value.is_structured() && !value.empty() && !dice.OneIn(6)) {
    Mistype(*std::next(value.begin(), dice.Below(value.size())), dice);
  } else if (value.is_structured()) {
    value = "?";
  } else {
    value = nlohmann::json::array({value});
  }
}

}  // namespace

void FaultInjector::Arm() {
  _game.http().SetInterceptor([this](const HttpRequest& request) { return Interfere(request); });
}

int FaultInjector::Disarm() {
  _game.http().SetInterceptor({});
  return std::exchange(_count, 0);
}

bool FaultInjector::Strikes(size_t oneIn, std::string_view what) {
  if (!_dice.OneIn(oneIn)) return false;
  ++_count;
  WriteLog(LogLevel::Info, fmt::format("fault at frame {}: {}", _game.frames(), what));
  return true;
}

Interference FaultInjector::Interfere(const HttpRequest& request) {
  const auto strikes = [&](const char* what) {
    return Strikes(kRequestOdds, fmt::format("{} for {}", what, request.url));
  };
  // The kinds are tried in turn and the first hit wins: ten chances of 1 in 500 spoil about one
  // request in fifty.
  if (strikes("refused")) return Interference::Fail(HttpState::Error);
  if (strikes("connect time-out")) return Interference::Fail(HttpState::ConnectionTimedOut);
  if (strikes("time-out")) return Interference::Fail(HttpState::TimedOut);
  if (strikes("reply lost")) {
    return Interference::Fail(_dice.OneIn(2) ? HttpState::Error : HttpState::TimedOut, true);
  }
  if (strikes("slow reply")) return Interference::Delay(_dice.Share() * kLongestDelaySeconds);
  if (strikes("403")) return Interference::Reply(kHttpForbidden, R"({"code":4})");
  if (strikes("404")) return Interference::Reply(kHttpNotFound);
  if (strikes("500")) return Interference::Reply(kServerError, "<h1>Server Error</h1>");
  // Both edits run when the request is served, not here, so the injector must outlive the requests
  // under way, even after Disarm.
  if (strikes("truncated body")) {
    return Interference::Edit([this](HttpResponse& reply) {
      reply.body.resize(
          static_cast<size_t>(_dice.Share() * static_cast<double>(reply.body.size())));
    });
  }
  if (strikes("wrongly typed body")) {
    return Interference::Edit([this](HttpResponse& reply) { Garble(reply.body); });
  }
  return {};
}

void FaultInjector::Garble(std::string& body) {
  auto document = nlohmann::json::parse(body, nullptr, false);
  if (document.is_discarded()) return;
  Mistype(document, _dice);
  body = document.dump();
}

FaultInjector::Verdict FaultInjector::Meddle() {
  Runtime& runtime = _game.runtime();
  if (Strikes(kStrayTapOdds, "stray tap")) {
    runtime.PointerDown(Screen::Size() *
                        Vec2{static_cast<float>(_dice.Share()), static_cast<float>(_dice.Share())});
    runtime.PointerUp();
  }
  if (Strikes(kBackKeyOdds, "back key")) {
    runtime.BackKey(true);
    runtime.BackKey(false);
  }
  if (Strikes(kRareOdds, "hub dropped")) _game.backend().DropHubConnections();
  if (Strikes(kRareOdds, "focus lost")) {
    // Runs 61 frames out of focus, then moves the clock by up to 15 minutes in one jump. The
    // caller's next frame is the first with the focus back.
    _game.SetFocus(false);
    _game.Wait(1);
    _game.clock().Advance(_dice.Share() * kLongestAbsenceSeconds);
    runtime.SetFocus(true);
  }
  return Strikes(kRareOdds, "killed") ? Verdict::KillTheGame : Verdict::GoOn;
}

}  // namespace zerrow
