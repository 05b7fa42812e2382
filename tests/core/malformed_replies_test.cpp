/*
 * Damages the start-up replies one value at a time and checks that the game still loads or shows a
 * failure. A clean run supplies the real reply, CollectPlaces lists the JSON pointers in it, and
 * each place is overwritten with each odd value before a fresh restart. The damage is served once,
 * so a start-up that rejects it gets a good reply when it asks again.
 */
#include <nlohmann/json.hpp>

#include "shell/popup_manager.h"
#include "tests/support/game_test.h"

namespace zerrow {
namespace {

using Json = nlohmann::json;

// Every place in a document, with one element standing for each array.
void CollectPlaces(const Json& value, const Json::json_pointer& at,
                   std::vector<Json::json_pointer>& places) {
  places.push_back(at);
  if (value.is_array() && !value.empty()) CollectPlaces(value[0], at / 0, places);
  if (!value.is_object()) return;
  for (const auto& member : value.items()) CollectPlaces(member.value(), at / member.key(), places);
}

class MalformedReplies : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(MalformedReplies, NoValueOfAStartUpReplyKeepsTheGameFromLoading) {
  GoHome();
  const Json reply = Json::parse(game.http().Logged(GetParam()).at(0).response.value().body);
  std::vector<Json::json_pointer> places;
  CollectPlaces(reply, Json::json_pointer(), places);

  for (const auto& place : places) {
    // Null, a wrong type, a negative, the largest 32-bit integer and a number beyond every integer
    // type.
    for (const Json& value : {Json(), Json("?"), Json(-1), Json(INT32_MAX), Json(1e300)}) {
      SCOPED_TRACE(place.to_string() + " = " + value.dump());
      Json damaged = reply;
      // The first place is the empty pointer, so here the whole document is replaced.
      damaged[place] = value;
      game.Restart();
      game.http().InterceptOnce(GetParam(), Interference::Reply(200, damaged.dump()));
      // A damaged user code ends in a popup, which is as good: the player is told.
      ASSERT_TRUE(game.WaitUntil([] {
        return !GameManager::IsInstanceNull() &&
               (state().gameIsLoaded || popups().IsShowingFailure());
      }));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, MalformedReplies,
                         testing::Values("api/settings", "getStatus", "getinitstatus", "v2/game"));

}  // namespace
}  // namespace zerrow
