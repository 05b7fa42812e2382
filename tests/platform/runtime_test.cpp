/*
 * Checks the order in which the runtime does things: component callbacks, routines, tweens,
 * destruction and scene loads. Actors and witnesses write words to a shared trace, the tests move
 * time by hand with Step and Wait, and then they compare the trace. The last test builds its own
 * Runtime twice in one process, to show that nothing carries over from one run to the next.
 */
#include "tests/support/runtime_test.h"

#include <gmock/gmock.h>

#include "platform/animation/tween.h"
#include "platform/runtime/frame.h"
#include "platform/runtime/run_scoped.h"
#include "platform/runtime/single_instance.h"

namespace zerrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

// Writes its name down when the routine frame that holds it is destroyed.
struct Witness {
  Trace& trace;
  std::string name;
  ~Witness() { trace.push_back(name); }
};

class Actor : public Component {
 public:
  explicit Actor(Trace& trace) : _trace(trace) {}

  // Both arguments are taken by value, since the routine's frame lives on after the call that made
  // it.
  Routine Say(std::string word, Wait after) {
    co_await after;
    _trace.push_back(word);
  }

  // Builds depth + 1 routines, each waiting for the one inside it, and the innermost waits a
  // second. The witness tells when a frame is freed, even if its routine never reached the end.
  Routine Nest(int depth) {
    const Witness witness{_trace, "freed " + std::to_string(depth)};
    if (depth > 0) {
      co_await Nest(depth - 1);
    } else {
      co_await WaitSeconds(1);
    }
    _trace.push_back("ended " + std::to_string(depth));
  }

  Routine Chain() {
    // A routine runs up to its first wait as soon as it is started. Without this wait StopChain
    // would run before the test has stored the handle in chain.
    co_await NextFrame();
    co_await StopChain();
    _trace.push_back("chain went on");
  }

  Routine Forever(int* laps) {
    ++*laps;
    co_await NextFrame();
    // The new routine starts just before this one ends, so they replace each other instead of
    // nesting.
    StartRoutine(Forever(laps));
  }

  Routine CloseAndFinish() {
    // Destruction is put off, so the routine can go on past this line although its owner is
    // already condemned.
    Destroy(node());
    co_await Say("finished", WaitUntil([] { return true; }));
    co_await Say("too late", NextFrame());
  }

  RoutineHandle chain;

 protected:
  Trace& _trace;

 private:
  Routine StopChain() {
    chain.Stop();
    // Stopping the parent does not cut off the child that is running. It only keeps the parent
    // from being resumed.
    _trace.push_back("child went on");
    co_return;
  }
};

class Stepper final : public Actor {
 public:
  using Actor::Actor;

 private:
  void Awake() override { _trace.push_back("awake with " + std::to_string(node().childCount())); }
  void Start() override { _trace.push_back("start"); }
  void Update() override { _trace.push_back("update"); }
  void OnDestroy() override { _trace.push_back("destroy"); }
  void OnApplicationFocus(bool has) override { _trace.push_back(has ? "front" : "back"); }
};

class Service final : public SingleInstance<Service> {
 public:
  static constexpr char kTemplate[] = "Services/Service";
  // Belongs to one run, so the count starts at zero again with each new Runtime.
  static inline RunScoped<int> wakings{0};

 private:
  void Awake() override {
    // Register fails when an instance already exists, so a second copy is not counted.
    if (Register()) ++*wakings;
  }
};

class RoutineTest : public RuntimeTest {
 protected:
  // The frames hold witnesses that refer to the trace, so they must be freed while it still
  // exists. Members are destroyed only after this body.
  ~RoutineTest() override { runtime.scheduler().StopAll(); }

  Trace Take() { return std::exchange(trace, {}); }

  Trace trace;
  Actor& actor = canvas.AddChild("Actor").Add<Actor>(trace);
};

TEST_F(RoutineTest, AFrameRunsItsStepsInOrder) {
  Node& node = Template("T", [&](Node& root) {
                 root.Add<Stepper>(trace);
                 root.AddChild("Late");
               }).Instantiate();
  // Awake sees the child although it was added after the component: the whole tree is built first.
  EXPECT_THAT(Take(), ElementsAre("awake with 1"));

  MoveLocalX(node, 1, 0).OnComplete(node, [&] { trace.push_back("tween"); });
  actor.StartRoutine(actor.Say("first", NextFrame()));
  actor.StartRoutine(actor.Say("second", NextFrame()));
  actor.StartRoutine(actor.Say("at once", WaitUntil([] { return true; })));
  Step();
  // "at once" leads although it was started last, since a condition that already holds waits for
  // no frame. The other routines go on in the order they were started.
  EXPECT_THAT(Take(), ElementsAre("at once", "start", "update", "first", "second", "tween"));

  node.SetActive(false);
  Step(2);
  EXPECT_THAT(Take(), IsEmpty());
  node.SetActive(true);
  Step();
  Destroy(node);
  Step();
  // Waking the node again brings updates but no second start.
  EXPECT_THAT(Take(), ElementsAre("update", "destroy"));
}

TEST_F(RoutineTest, ParentsGoOnInTheFrameInWhichTheirChildEnds) {
  actor.StartRoutine(actor.Nest(1));
  // One second is sixty steps, so after 59 nothing has ended.
  Step(59);
  EXPECT_THAT(trace, IsEmpty());
  Step();
  // A child's frame is freed before its parent goes on, and all of it happens in one frame.
  EXPECT_THAT(trace, ElementsAre("ended 0", "freed 0", "ended 1", "freed 1"));
}

TEST_F(RoutineTest, AnOwnerDestroyedMidWaitEndsItsRoutinesChildrenFirst) {
  const Ref<Actor> watched = actor;
  const RoutineHandle handle = actor.StartRoutine(actor.Nest(2));
  Event<> event;
  event.AddListener(actor, [&] { trace.push_back("heard"); });

  Destroy(actor.node());
  // The owner lives until the next frame, and only then are its routines freed. The event comes
  // later and must no longer reach the listener bound to it.
  EXPECT_TRUE(watched);
  Wait(2);
  event.Invoke();
  EXPECT_THAT(trace, ElementsAre("freed 0", "freed 1", "freed 2"));
  EXPECT_FALSE(watched);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnerAndFinishItsSteps) {
  actor.StartRoutine(actor.CloseAndFinish());
  Step(3);
  EXPECT_THAT(trace, testing::Contains("finished"));
  EXPECT_EQ(canvas.Find("Actor"), nullptr);
}

TEST_F(RoutineTest, ARoutineStoppedByItsOwnChildDoesNotGoOn) {
  actor.chain = actor.StartRoutine(actor.Chain());
  Step(3);
  EXPECT_THAT(trace, ElementsAre("child went on"));
  EXPECT_EQ(runtime.scheduler().size(), 0u);
}

TEST_F(RoutineTest, ARoutineThatRestartsItselfRunsOnceAFrameAndDoesNotPileUp) {
  int laps = 0;
  actor.StartRoutine(actor.Forever(&laps));
  Step(1000);
  // The first lap runs inside StartRoutine, the other thousand one per step.
  EXPECT_EQ(laps, 1001);
  EXPECT_EQ(runtime.scheduler().size(), 1u);
}

TEST_F(RoutineTest, GameTimeStandsStillInTheBackground) {
  actor.node().Add<Stepper>(trace);
  Step();
  Take();
  const double before = Time::Now();
  runtime.SetFocus(false);
  Wait(5);
  runtime.SetFocus(true);
  // No "update" between the two: components stand still in the background as well.
  EXPECT_THAT(trace, ElementsAre("back", "front"));
  EXPECT_EQ(Time::Now(), before);
}

TEST_F(RuntimeTest, ALoadShowsProgressAndKeepsOnlyWhatAskedToSurvive) {
  runtime.resources().AddTemplate(Service::kTemplate, [](Node& root) { root.Add<Service>(); });
  runtime.resources().AddScene("Dropped", [](Node&) {});
  runtime.resources().AddScene("Next", [](Node& root) { root.AddChild("Copy").Add<Service>(); });
  const Service* first = &Service::instance();
  const Ref<Node> old = canvas;

  const auto dropped = Scenes::LoadAsync("Dropped");
  // Asking for a second scene ends the first load at once, without a single step.
  const auto load = Scenes::LoadAsync("Next");
  EXPECT_TRUE(dropped->isDone);
  Step(4);
  EXPECT_THAT(load->progress, testing::AllOf(testing::Gt(0), testing::Lt(0.9f)));
  // The old scene stays alive while the new one is loading.
  EXPECT_TRUE(old);

  Wait(0.5);
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(Scenes::ActiveName(), "Next");
  EXPECT_FALSE(old);
  EXPECT_EQ(&Service::instance(), first);
  // The new scene brings its own Service, which gives way to the one that survived.
  EXPECT_EQ(Scenes::ActiveRoot().Find("Copy"), nullptr);
}

TEST(RuntimeShutdown, ANewRunStartsFromNothingAndRepeatsItsSeed) {
  std::vector<int> draws[2];
  for (std::vector<int>& drawn : draws) {
    Runtime runtime({.seed = 7});
    EXPECT_TRUE(Service::IsInstanceNull());
    runtime.resources().AddTemplate(Service::kTemplate, [](Node& root) { root.Add<Service>(); });
    Service::instance();
    EXPECT_EQ(*Service::wakings, 1);
    // The upper bound is exclusive, so the draws run from -2 to 2. A hundred of them are enough to
    // meet both ends.
    for (int i = 0; i < 100; ++i) drawn.push_back(Random::Range(-2, 3));
  }
  EXPECT_EQ(draws[0], draws[1]);
  EXPECT_EQ(std::ranges::min(draws[0]), -2);
  EXPECT_EQ(std::ranges::max(draws[0]), 2);
}

}  // namespace
}  // namespace zerrow
