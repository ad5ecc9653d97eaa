// A bare scene with the persistent objects, faded in, and an empty canvas to build on.
#pragma once

#include "engine/core/scenes.h"
#include "engine/draw/canvas/draw_list.h"
#include "frame/boot/game_manager.h"
#include "support/fixtures/journey_test.h"
#include "ui/layout/layout.h"
#include "ui/overlay/scene_fixtures.h"

class ToolkitTest : public support::JourneyTest {
protected:
    ToolkitTest() {
        setup.launch.scene = "Lobby";
        prepare = [this] { Global<engine::Scenes>().Register("Lobby", [this] { BuildScene(); }); };
        Start();
        FadeIn();
    }

    void FadeIn() {
        fixtures.fade->FadeIn();
        StepUntil([this] { return !fixtures.fade->IsFade(); });
    }
    // The centre of a widget, as the driver counts positions.
    static Vec2 CentreOf(ui::Node widget) {
        const Vec2 centre = engine::ScreenRect(*widget).Center();
        return {centre.x, engine::screen::kHeight - centre.y};
    }
    void Tap(ui::Node widget) { Game().Tap(CentreOf(widget)); }

    ui::SceneFixtures fixtures;
    Ref<Object> canvas;

private:
    void BuildScene() {
        SW::GameManager::Instance();
        ui::BuildPersistentObjects();
        fixtures = ui::BuildSceneFixtures();
        canvas = ui::ScreenCanvas("Test");
        canvas->Add<SW::SceneBase>("Lobby", SW::SceneType::Lobby);
    }
};
