#include <CLI/CLI.hpp>
#include <iostream>

#include "base/files.h"
#include "base/threads.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/input/event_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/stage.h"
#include "engine/window/window.h"
#include "platform/desktop/desktop_environment.h"
#include "platform/desktop/simulated_phone.h"
#include "server/local_server.h"
#include "tamsel/core/app_settings.h"
#include "tamsel/core/tamsel_settings.h"
#include "tamsel/jalvo/json.h"

namespace Velkor {
namespace {

/// Pictures are cached by their address, so the server keeps one port whenever it can.
constexpr int UsualServerPort = 8750;
constexpr std::chrono::seconds LongestFarewell(2);

std::unique_ptr<Server::LocalServer> StartLocalServer(const std::filesystem::path& dataFolder) {
    try {
        return std::make_unique<Server::LocalServer>(Server::ServerOptions{UsualServerPort, dataFolder});
    } catch (const IoError&) {
        return std::make_unique<Server::LocalServer>(Server::ServerOptions{0, dataFolder});
    }
}

/// Read from the settings file, so that an installed game also shows that it finds its files.
std::string VersionText() {
    const std::filesystem::path file = AssetRoots().front() / "tamsel/appsettings.json";
    Tamsel::Core::AppSettings settings(Tamsel::Jalvo::Json::Parse(Files::Read(file)));
    const auto game = settings.Get<Tamsel::Core::TamselSettings>();
    return game->ProductName + " " + game->Version + " (build " + std::to_string(game->BuildNumber) + ")";
}

void Play(const std::filesystem::path& dataFolder, const std::string& serverUrl) {
    const auto phone = New<Platform::SimulatedPhone>(dataFolder, Platform::PhoneOptions{.Interactive = true});
    const auto server = serverUrl.empty() ? StartLocalServer(dataFolder / "server") : nullptr;
    phone->SetServerUrl(server ? server->BaseUrl() : serverUrl);

    Stage stage;
    Assets::PrefetchDocuments();
    const auto window = New<Window>("Quillo");
    window->SetIcon(*Sprite::Load("mascot_happy"));
    window->Input.Add(Bind(&EventSystem::Current(), &EventSystem::Feed));
    Audio::OpenDevice();

    phone->StartApp();
    // Nothing is on the screen yet to lend its frames, so the first scene is built over frames of its own.
    Assets::LoadSceneOnceBuilt("Bootstrapper");
    window->Run();
    // Closing the window paused the game, which may still be saving or sending something.
    MainThread::Settle(LongestFarewell);
}

}  // namespace
}  // namespace Velkor

int main(int argc, char** argv) {
    std::string dataFolder;
    std::string serverUrl;
    bool showVersion = false;
    CLI::App app("Quillo, a word game of categories.");
    app.add_option("--data", dataFolder,
                   "The folder of the player's data; \"quillo\" in the user's data folder by default.");
    app.add_option("--server", serverUrl, "The address of a game server, in place of the bundled one.");
    app.add_flag("--version", showVersion, "Show the game's version and quit.");
    CLI11_PARSE(app, argc, argv);

    try {
        if (showVersion) {
            std::cout << Velkor::VersionText() << '\n';
            return 0;
        }
        // Without a home folder only a named one will do, which the message says.
        if (dataFolder.empty()) dataFolder = Velkor::Platform::DesktopEnvironment::DefaultDataFolder();
        Velkor::Play(dataFolder, serverUrl);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "Quillo cannot run: " << error.what() << '\n';
        return 1;
    }
}
