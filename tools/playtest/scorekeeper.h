#pragma once

#include <string>

#include "tools/playtest/auto_player.h"

namespace zerrow {

class CrossSellingScript;
class MainScript;

// Watches a game being played and keeps the report: plays, features seen, stalls and mismatches.
class Scorekeeper {
 public:
  explicit Scorekeeper(HeadlessGame& game);
  ~Scorekeeper();

  void AfterFrame();
  void Note(const std::string& name, int times = 1) { _report.seen[name] += times; }
  const AutoPlayReport& report() const { return _report; }

 private:
  void OnResponse(const std::string& url, const HttpResponse& response);
  void OnScene();
  void NoteResult();
  void NoteWhatShows();
  bool IsAtRest() const;
  void CompareWithBackend();
  void Complain(const std::string& what) const;

  HeadlessGame& _game;
  AutoPlayReport _report;
  uint64_t _lastProgress = 0;
  Ref<Node> _scene;
  Ref<MainScript> _slot;
  Ref<CrossSellingScript> _crossSelling;
  int _unfinishedSpins = 0;
  bool _resultArrived = false;
  uint32_t _showing = 0;  // a bit for each sight
};

}  // namespace zerrow
