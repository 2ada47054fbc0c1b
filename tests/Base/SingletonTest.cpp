/*
 * Follows two kinds of single instance through their lives: a second Manager displaces the first,
 * while a Service moves itself out of the scene and is made on demand until the application quits.
 */
#include "Base/SingletonComponent.h"
#include "Base/SingletonDontDestory.h"
#include "Data/DataFixture.h"

namespace quintrel {
namespace {

using SingletonTest = DataFixture;

struct Manager : SingletonComponent<Manager> {};

struct Service : SingletonDontDestory<Service> {
    // Tells whether Instance() already finds the object while it is being created.
    void OnCreate() override { KnewItself = Instance() == this; }
    bool KnewItself = false;
};

TEST_F(SingletonTest, ASecondManagerReplacesTheFirst) {
    Node& root = App().GetWorld().SceneRoot();
    const Weak<Manager> first = &root.AddChild("First").Add<Manager>();
    Manager& second = root.AddChild("Second").Add<Manager>();
    // The displaced manager gets a frame to be destroyed in before the weak reference is tested.
    RunFrames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(Manager::Instance(), &second);
    EXPECT_TRUE(mLog.Contains("Two Instance"));
    second.Destroy();
    RunFrames(1);
    EXPECT_FALSE(Manager::Exists());
}

TEST_F(SingletonTest, AServiceIsFoundOrMadeUntilTheApplicationQuits) {
    World& world = App().GetWorld();
    // Asked before anything calls Instance(), which would make a service.
    EXPECT_FALSE(Service::ExitInstance());
    Service& placed = world.SceneRoot().AddChild("Placed").Add<Service>();
    EXPECT_EQ(Service::Instance(), &placed);
    EXPECT_TRUE(placed.GetNode().IsWithin(world.PersistentRoot()));
    placed.Destroy();
    RunFrames(1);
    EXPECT_TRUE(Service::Instance()->KnewItself);

    Restart();
    App().Quit();
    EXPECT_FALSE(Service::Instance());
}

}  // namespace
}  // namespace quintrel
