/*
 * Destroys, deactivates and reloads objects at awkward moments, often from inside their own hooks,
 * and reads the resulting order from the journal. Probes act first and write afterwards, so an
 * entry also shows that the component could still be used after its reaction. Destroy() waits for
 * the end of the frame, while DestroyNow() takes effect at once. The later tests cover what hangs
 * on objects: references, tweens, callbacks and scenes.
 */
#include "engine/core/build.h"
#include "engine/core/core_fixture.h"
#include "engine/core/scenes.h"
#include "engine/tween/tween.h"

namespace core_test {
namespace {

using base::Ref;
using engine::Global;
using engine::Object;
using engine::Scenes;
using testing::ElementsAre;
using testing::IsEmpty;
using Lifetimes = CoreTest;

void DestroyOwnerNow(Probe& probe) {
    probe.Owner().DestroyNow();
}

TEST_F(Lifetimes, AnObjectDestroyedWhileWakingIsNeverEnabledAndItsChildNeverWakes) {
    Ref<Object> parent;
    // Hooks wait until the whole block has run. Otherwise the parent would be gone after its wake,
    // before the child could be added to it.
    engine::Build([&] {
        parent =
            NewProbe("parent", {{"wake", DestroyOwnerNow}, {"enable", {}}, {"first", {}}, {"destroy", {}}}).Owner();
        parent->AddChild("child").Add<Probe>(journal, Probe::Reactions{{"wake", {}}, {"destroy", {}}});
        NewProbe("next", {{"wake", {}}});
    });
    EXPECT_FALSE(parent);
    Step(2);
    // The destroy entry comes first because the parent is destroyed within its wake reaction, and
    // the wake is written only after that.
    EXPECT_THAT(journal, ElementsAre("parent.destroy", "parent.wake", "next.wake"));
}

TEST_F(Lifetimes, AnObjectThatDeactivatesItselfWhileWakingWakesOnce) {
    Object& object =
        NewProbe("a", {{"wake", [](Probe& probe) { probe.Owner().SetActive(false); }}, {"enable", {}}, {"first", {}}})
            .Owner();
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("a.wake"));
    // Activation brings the enable and first-frame hooks that were held back, but no second wake.
    object.SetActive(true);
    Step();
    EXPECT_THAT(journal, ElementsAre("a.enable", "a.first"));
}

TEST_F(Lifetimes, AnyHookMayDestroyItsObjectOrItsParent) {
    for (const std::string hook : {"enable", "first", "fixed", "frame", "late", "disable", "destroy"}) {
        for (const bool viaParent : {false, true}) {
            SCOPED_TRACE(hook + (viaParent ? " destroys the parent" : " destroys its object"));
            const Ref<Object> parent = engine::NewObject("parent");
            const Ref<Object> child = parent->AddChild("child");
            const auto destroy = [victim = viaParent ? parent : child](Probe&) {
                // For the disable and destroy hooks the victim may already be on its way out, so
                // the reference is checked before use.
                if (victim) victim->DestroyNow();
            };
            child->Add<Probe>(journal, Probe::Reactions{{hook, destroy}});
            Step(2);
            // Needed for the disable and destroy hooks, which would not be heard otherwise; after
            // the other hooks the child is already gone.
            if (child) child->Destroy();
            Step();
            EXPECT_FALSE(child);
            EXPECT_EQ(static_cast<bool>(parent), !viaParent);
            EXPECT_THAT(TakeJournal(), ElementsAre("child." + hook));
        }
    }
}

TEST_F(Lifetimes, AReferenceStaysAbsentWhenItsSlotIsUsedAgain) {
    const Ref<Object> old = engine::NewObject("old");
    old->Destroy();
    EXPECT_TRUE(old);
    Step();
    engine::NewObject("new");
    EXPECT_FALSE(old);
    EXPECT_THROW(old->SetActive(true), base::AbsentReference);
}

TEST_F(Lifetimes, TweensAndCallbacksDieSilentlyWithTheirObject) {
    Probe& probe = NewProbe("a", {{"called", {}}});
    const base::Action call = BIND(probe, Probe::Heard, std::string("called"));
    engine::tween::Scale(probe.Owner(), base::Vec3(2), 0.1f).Then([this] { journal.emplace_back("tween"); });
    // Its first update destroys the object, which ends this tween and the scaling before Then can
    // run. The bound call goes silent as well, and only the callback tied to no object is heard.
    engine::tween::Value(probe.Owner(), 0.0f, 1.0f, 0.1f, [&probe](float) { DestroyOwnerNow(probe); });
    engine::tween::After(0.1f, call);
    engine::tween::After(0.1f, [this] { journal.emplace_back("free"); });
    StepSeconds(0.5f);
    call();
    EXPECT_THAT(journal, ElementsAre("free"));
    EXPECT_EQ(engine::tween::RunningCount(), 0);
}

TEST_F(Lifetimes, ASceneThatReloadsItselfIsWhollyGoneBeforeItsNextCopyWakes) {
    auto& scenes = Global<Scenes>();
    int copies = 0;
    scenes.Register("Again", [&] {
        const auto reloadOnce = [&](Probe&) {
            // The count is raised before the probe is made, so the first copy sees 1 and asks for
            // the reload, and the second sees 2 and stops there.
            if (copies == 1) scenes.Load("Again");
        };
        NewProbe(std::to_string(++copies), {{"wake", reloadOnce}, {"destroy", {}}});
    });
    scenes.unloaded.Add([this](const std::string&) { journal.emplace_back("unloaded"); });
    scenes.activeSceneChanged.Add([this](const std::string&, const std::string&) { journal.emplace_back("changed"); });
    scenes.loaded.Add([this](const std::string&) { journal.emplace_back("loaded"); });
    const Ref<Object> kept = engine::NewObject("kept");
    kept->KeepAcrossScenes();

    scenes.Load("Again");
    // Load only asks for the scene; it is built in a later step.
    EXPECT_THAT(journal, IsEmpty());
    Step(4);
    EXPECT_THAT(journal,
                ElementsAre("1.wake", "changed", "loaded", "1.destroy", "unloaded", "2.wake", "changed", "loaded"));
    EXPECT_TRUE(kept);
}

TEST_F(Lifetimes, AnAsynchronousLoadHoldsUntilItIsAllowed) {
    auto& scenes = Global<Scenes>();
    scenes.Register("Next", [] {});
    EXPECT_FALSE(scenes.LoadAsync("Unknown"));
    const auto load = scenes.LoadAsync("Next");
    load->allowActivation = false;
    Step(5);
    // A load that is held back waits at 0.9 and leaves the active scene as it was. One step after
    // permission finishes it.
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_EQ(scenes.ActiveName(), "");
    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(scenes.ActiveName(), "Next");
}

}  // namespace
}  // namespace core_test
