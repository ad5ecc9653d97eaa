/*
 * Hands the program runner the game's options and a function that checks the scene name, then
 * makes the host and runs the engine on it.
 */
#include "app/game.h"
#include "platform/desktop/desktop_host.h"
#include "platform/launch/program.h"

int main(int argc, char** argv) {
    app::Launch launch;
    const auto play = [&launch](const platform::GameOptions& options) {
        launch.CheckScene(options);
        const auto host = platform::CreateDesktopHost("Strumwell", options.network);
        app::Game(*host, options, launch).Run();
    };
    return platform::RunProgram({"strumwell", "Strumwell, a rhythm game.", {launch.SceneOption()}, play}, argc, argv);
}
