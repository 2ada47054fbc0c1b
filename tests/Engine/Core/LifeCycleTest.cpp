/*
 * Checks in which order objects, scenes and the application go through their steps, and what
 * outlives a load or a restart. Witness components write each callback into a diary, and the tests
 * compare the whole diary, so a step too many fails as surely as a missing one. A driver runs the
 * frames; its variant with two scenes adds a host and, if wanted, a screen that decides when pages
 * are ready.
 */
#include <gmock/gmock.h>

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/World.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Services/Store.h"
#include "Engine/Ui/Canvas.h"
#include "Support/Driver.h"
#include "Support/PagesScreen.h"
#include "Support/ScriptedActivity.h"

namespace quintrel {
namespace {

using testing::ElementsAre;

using Diary = std::vector<std::string>;

/// Writes down the steps that happen once, under the name that its builder gave it.
struct Witness : Component {
    // The diary is held by reference and written to even on destruction. The tests therefore
    // declare it before the driver, so that it outlives the nodes.
    explicit Witness(Diary& diary) : Entries(diary) {}

    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnApplicationQuit() override { Note("quit"); }
    // The name goes in front without a separator, so names bring their own colon. An unnamed
    // witness writes the bare step.
    void Note(std::string_view step) { Entries.push_back(fmt::format("{}{}", Name, step)); }

    Diary& Entries;
    std::string Name;
};

// Kept apart from the plain witness because these steps come with each frame and would swamp a
// diary that is about single events.
struct FrameWitness : Witness {
    using Witness::Witness;

    void OnUpdate() override { Note("update"); }
    void OnAnimate() override { Note("animate"); }
    void OnLateUpdate() override { Note("late"); }
    void OnLayout() override { Note("layout"); }

    // Takes both arguments by value, as the routine goes on after the call that made it has
    // returned.
    Routine NoteAfter(Wait wait, std::string step) {
        co_await wait;
        Note(step);
    }
};

/// Two scenes, and a host.
struct TwoScenes : Driver {
    // The base is left unopened so that scenes, host and screen can be filled in first. Open has
    // to come last, since it starts the application from this setup.
    explicit TwoScenes(std::function<void(Node&)> second = RootCanvas::AddTo,
                       std::vector<std::string> preload = {}, Display* screen = nullptr)
        : Driver(Unopened{}) {
        mSetup.Scenes = {{.Build = RootCanvas::AddTo},
                         {.Build = std::move(second), .Preload = std::move(preload)}};
        mSetup.Host = std::make_shared<ScriptedActivity>();
        mSetup.Screen = screen;
        Open();
    }
};

TEST(LifeCycle, AFrameRunsItsStepsInOrder) {
    Diary diary;
    TwoScenes driver;
    Node& node = driver.Canvas().AddChild("Object");
    auto& witness = node.Add<FrameWitness>(diary);
    App().OnHostMessage.Add([&](const HostMessage& message) { diary.push_back(message.Name); });
    App().GetHost()->Post("message");
    // Started in the opposite order to the one expected, so the diary shows the order of the frame
    // and not that of the calls. Each routine runs up to its first wait at once and writes nothing
    // yet.
    witness.StartRoutine(witness.NoteAfter(EndOfFrame(), "end of frame"));
    witness.StartRoutine(witness.NoteAfter(NextFrame(), "routine"));
    TweenScale(node, 2, 1).OnUpdate([&] { diary.emplace_back("tween"); });
    // Asked for before the frame, the destruction still lets the node take part in all of it and
    // comes last.
    node.Destroy();

    // The weak handle turns false once the node is gone, which shows that the node lives up to the
    // frame and not beyond it.
    const Weak<Node> handle = &node;
    EXPECT_TRUE(handle);
    driver.Frames();
    EXPECT_FALSE(handle);
    EXPECT_THAT(diary, ElementsAre("create", "message", "start", "update", "routine", "tween", "animate",
                                   "late", "layout", "end of frame", "destroy"));
}

TEST(LifeCycle, CreationWaitsForTheBuilderAndForTheFirstActivation) {
    Diary diary;
    Driver driver;
    // The names are set after Add, yet "shown:create" carries one: creation waits until the
    // builder has returned.
    const Template recipe{"Pair", [&](Node& root) {
                              root.Add<Witness>(diary).Name = "shown:";
                              root.AddChild("Hidden").SetActive(false).Add<Witness>(diary).Name = "hidden:";
                          }};
    Node& pair = Instantiate(recipe, driver.Canvas());
    driver.Frames();
    // The exchange empties the diary as it is compared, so each stage sees only its own entries.
    EXPECT_THAT(std::exchange(diary, {}), ElementsAre("shown:create", "shown:start"));

    // Switched on twice before a frame runs, the child is still created and started just once.
    pair.Find("Hidden")->SetActive(true).SetActive(false).SetActive(true);
    driver.Frames(2);
    EXPECT_THAT(std::exchange(diary, {}), ElementsAre("hidden:create", "hidden:start"));

    // A clone is as new, and what was never created hears of no destruction.
    Clone(pair, driver.Canvas()).Destroy();
    driver.Frames();
    // The child of the original is active by now, but that of the clone is hidden again and writes
    // nothing. The visible part is even started, although it was destroyed before its first frame.
    EXPECT_THAT(diary, ElementsAre("shown:create", "shown:start", "shown:destroy"));
}

TEST(LifeCycle, OnlyKeptObjectsSurviveALoad) {
    Diary diary;
    TwoScenes driver([&](Node& scene) { scene.Add<Witness>(diary).Name = "new:"; });
    driver.Canvas().AddChild("Old").Add<Witness>(diary).Name = "old:";
    const Weak<Node> kept = &driver.Canvas().AddChild("Kept");
    kept->KeepAcrossScenes();
    driver.Frames();
    diary.clear();

    App().LoadSceneAsync(1);
    // The call only begins the load; the old scene is still the current one when it returns.
    EXPECT_EQ(App().SceneIndex(), 0);
    driver.WaitUntil([] { return !App().IsLoadingScene(); }, "the load");
    // The old scene is torn down before the new one is built. The kept node has no witness, so
    // only the weak handle speaks for it.
    EXPECT_THAT(diary, ElementsAre("old:destroy", "new:create"));
    EXPECT_TRUE(kept);
}

TEST(LifeCycle, ALoadWaitsForThePagesThatItPreparesButNotForever) {
    PagesScreen screen;
    screen.Ready = false;
    TwoScenes driver(RootCanvas::AddTo, {"Atlas/TubeAtlas"}, &screen);

    App().LoadSceneAsync(1);
    // Ten frames are a sixth of a second, well within the half second that a load waits. The pages
    // are asked for once, not again with each frame.
    driver.Frames(10);
    EXPECT_THAT(screen.Asked, testing::SizeIs(1));
    EXPECT_TRUE(App().IsLoadingScene());
    screen.Ready = true;
    driver.Frames();
    EXPECT_FALSE(App().IsLoadingScene());

    // Pages that never come hold up the scene for half a second.
    screen.Ready = false;
    App().LoadSceneAsync(1);
    // The checks lie on both sides of the limit, at 0.4 and 0.6 seconds.
    driver.Wait(0.4f);
    EXPECT_TRUE(App().IsLoadingScene());
    driver.Wait(0.2f);
    EXPECT_FALSE(App().IsLoadingScene());
}

TEST(Application, ARestartForgetsAllStateButTheStoreAndASeedRepeats) {
    // A type that only this test knows, so no other code can have set its state. After the restart
    // it is built afresh with its default of 0.
    struct Counter {
        int Value = 0;
    };
    Diary diary;
    Driver driver;
    driver.Canvas().Add<Witness>(diary);
    App().State<Counter>().Value = 7;
    App().GetStore().SetInt("Stage", 9);
    // Compared with the first draw after the restart. Another draw before either of the two would
    // shift the sequence and break the match.
    const int drawn = App().GetRandom().Range(0, 1'000'000);

    driver.Restart();
    EXPECT_THAT(diary, ElementsAre("create", "blur", "quit", "destroy"));
    EXPECT_EQ(App().State<Counter>().Value, 0);
    EXPECT_EQ(App().GetStore().GetInt("Stage"), 9);
    EXPECT_EQ(App().GetRandom().Range(0, 1'000'000), drawn);
}

TEST(Application, WhileSuspendedOnlyTheOverlayRuns) {
    Diary game, card;
    Driver driver;
    Node& board = driver.Canvas().AddChild("Board");
    Node& overlay = driver.Canvas().AddChild("Card");
    board.Add<Witness>(game);
    overlay.Add<FrameWitness>(card);
    // Gets creation and start out of the way, so that the cleared diaries hold only what happens
    // from the suspension on.
    driver.Frames();
    game.clear();
    card.clear();
    TweenScale(board, 2, 0.5f);

    App().Suspend(overlay);
    App().SetFocus(false);
    // Twice the length of the tween, so the board would be at its full scale if its time ran on.
    driver.Wait(1);
    App().SetFocus(true);
    EXPECT_EQ(board.Scale.x, 1);
    EXPECT_THAT(card, testing::Contains("update"));

    App().Resume();
    // The suspended second did not count, so the tween needs its whole half second now. The board
    // has still heard of both changes of focus.
    driver.Wait(0.5f);
    EXPECT_EQ(board.Scale.x, 2);
    EXPECT_THAT(game, ElementsAre("blur", "focus"));
}

TEST(Event, IsRaisedOverASnapshotAndDropsTheDead) {
    Diary diary;
    Event<> event;
    auto mortal = std::make_unique<Entity>();
    // The first raise goes over the two handlers present when it began: the one added meanwhile
    // has to wait, and the one whose owner has just died is skipped. The second raise runs "first"
    // again and then the handler added in the first round, while the one it adds itself is not
    // reached.
    event.Add([&] {
        diary.emplace_back("first");
        event.Add([&] { diary.emplace_back("added"); });
        mortal.reset();
    });
    event.Add(*mortal, [&] { diary.emplace_back("dead"); });
    event.Raise();
    event.Raise();
    EXPECT_THAT(diary, ElementsAre("first", "first", "added"));
}

}  // namespace
}  // namespace quintrel
