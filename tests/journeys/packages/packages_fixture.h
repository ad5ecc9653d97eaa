// The game in its lobby, online, beside a loopback content server that the packing tool has filled.
#pragma once

#include <map>
#include <mutex>

#include "base/files.h"
#include "engine/application.h"
#include "frame/encoding/encryption_utility.h"
#include "frame/packages/asset_package_manager.h"
#include "frame/utility/common_utility.h"
#include "pack_packages/server_layout.h"
#include "support/fixtures/journey_test.h"
#include "support/surroundings/loopback_server.h"

// Files go from `source`, where a test authors them, through the packing tool into `site`, from
// which the server answers. A test may author more files or change these until Enter publishes
// them.
class ContentServer : public support::JourneyTest {
protected:
    ContentServer() {
        // The server is a member, so it already runs and has its address when this body begins.
        const std::string url = '"' + server.Url() + '"';
        setup.options.network = platform::NetworkMode::On;
        // The list has six places: the first four stay empty and the last two lead to the loopback
        // server.
        setup.options.settings = {"contentServerUrls=[\"\",\"\",\"\",\"\"," + url + "," + url + "]"};

        Author("packages.json", R"({"packages": [{"name": "Media/Songs", "dependencies": ["UI.hd"]},
                                                 {"name": "UI.hd"}, {"name": "UI.sd"}, {"name": "Thema/IngameBg/Default"}]})");
        Author("Media/Songs/Notes.txt", "la la");
        Author("Media/Songs/Notes/second.txt", "di da");
        Author("UI.hd/a.txt", "sharp");
        Author("UI.sd/a.txt", "soft");
        Author("Thema/IngameBg/Default/a.txt", "hills");
        Author("DownloadList.csv", "index,assetBundleName\nint,string\n1,Media/Songs\n2,UI.hd\n");
        Author("CheckUserListData.csv", "TarneID\nstring\ntester\n");
    }

    // Changes the source alone; the server sees nothing of it until Publish has run.
    void Author(const std::string& path, const std::string& bytes) { base::ReplaceFile(source / path, bytes); }
    void Publish() { pack_packages::Pack(source.Path(), site.Path(), platform::LoadSettings(setup.options)); }
    // Answers a file's requests with this in place of the published file.
    void Replace(const std::string& name, support::ServerResponse response) {
        // Answer reads the same map on the server's threads.
        const std::scoped_lock lock(_mutex);
        _replaced[kFolder + name] = std::move(response);
    }
    // Gives bytes the file encryption that the game expects, for tests that put their own file in
    // a package's place.
    static std::string Encrypted(const std::string& bytes) {
        return EncryptionUtility::EncryptData(bytes, EncryptType::File).value();
    }

    void Enter() {
        // The site is filled before the game starts, so that its first request already finds the
        // files.
        Publish();
        Start();
        StepUntilScene("Lobby");
    }
    void EnterWithManifest() {
        Enter();
        // The manifest comes first and the download list second, each run to its end before the
        // next begins.
        Finish(Cache().ManifestFileInfoDownLoad(Errors()));
        Finish(Cache().DownloadListDataLoad(Errors()));
    }
    static RoutineHandle Begin(Routine routine) { return SWUtility::CommonUtility::StartCoroutine(std::move(routine)); }
    void Finish(RoutineHandle routine) {
        // The game advances frame by frame while it waits, since the routine moves on only with
        // the frames.
        StepUntil([routine] { return !routine.IsRunning(); });
    }
    void Finish(Routine routine) { Finish(Begin(std::move(routine))); }

    static SW::AssetPackageManager& Cache() { return SW::AssetPackageManager::Instance(); }
    SW::AssetPackageManager::OnError Errors() {
        return [this](const std::string& error) { errors.push_back(error); };
    }
    // Compares whole targets, so "ui.hd" counts requests for exactly "/Global/Android/ui.hd".
    long RequestsFor(const std::string& name) const {
        return std::ranges::count(server.Requests(), kFolder + name, &support::ServerRequest::target);
    }

    std::vector<std::string> errors;
    support::TempFolder source, site;

private:
    static constexpr const char* kFolder = "/Global/Android/";

    support::ServerResponse Answer(const support::ServerRequest& request) {
        const std::scoped_lock lock(_mutex);
        // A replacement wins over the published file, even where no such file exists.
        if (_replaced.contains(request.target)) return _replaced[request.target];
        // Dropping the leading slash makes the target relative to the site. A file that cannot be
        // read gives 404 with an empty body.
        const auto file = base::ReadFile(site / request.target.substr(1));
        return {file ? 200 : 404, file.value_or("")};
    }

    std::mutex _mutex;
    std::map<std::string, support::ServerResponse> _replaced;

protected:
    // Last, so that its threads end first.
    support::LoopbackServer server{[this](const auto& request) { return Answer(request); }};
};
