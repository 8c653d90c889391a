#include <CLI/CLI.hpp>
#include <iostream>

#include "base/threads.h"
#include "engine/audio/audio_source.h"
#include "engine/input/event_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/stage.h"
#include "engine/window/window.h"
#include "platform/desktop/desktop_environment.h"
#include "platform/desktop/simulated_phone.h"
#include "server/local_server.h"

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

void Play(const std::filesystem::path& dataFolder, const std::string& serverUrl) {
    const auto phone = New<Platform::SimulatedPhone>(dataFolder, Platform::PhoneOptions{.Interactive = true});
    const auto server = serverUrl.empty() ? StartLocalServer(dataFolder / "server") : nullptr;
    phone->SetServerUrl(server ? server->BaseUrl() : serverUrl);

    Stage stage;
    const auto window = New<Window>("Quillo");
    window->SetIcon(*Sprite::Load("mascot_happy"));
    window->Input.Add(Bind(&EventSystem::Current(), &EventSystem::Feed));
    Audio::OpenDevice();

    phone->StartApp();
    stage.LoadScene("Bootstrapper");
    window->Run();
    // Closing the window paused the game, which may still be saving or sending something.
    MainThread::Settle(LongestFarewell);
}

}  // namespace
}  // namespace Velkor

int main(int argc, char** argv) {
    std::string dataFolder = Velkor::Platform::DesktopEnvironment::DefaultDataFolder();
    std::string serverUrl;
    CLI::App app("Quillo, a word game of categories.");
    app.add_option("--data", dataFolder, "The folder of the player's data.")->capture_default_str();
    app.add_option("--server", serverUrl, "The address of a game server, in place of the bundled one.");
    CLI11_PARSE(app, argc, argv);

    try {
        Velkor::Play(dataFolder, serverUrl);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "Quillo cannot run: " << error.what() << '\n';
        return 1;
    }
}
