/*
 * Finds packaged sprites by path, reading an atlas index the first time a folder near it is asked
 * for. The global Atlases keeps both the sprites and the folders already tried, and lookups open
 * the folder through it before they search. Each page is registered with AtlasPages, and its
 * sprites share that one texture.
 */
#include "engine/draw/images/sprite.h"

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "engine/draw/images/atlas_pages.h"
#include "engine/resources.h"

namespace engine {
namespace {

// "popup/buttons/ok" gives "popup/buttons"; a path without a slash gives an empty folder.
std::string_view FolderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return path.substr(0, slash == std::string_view::npos ? 0 : slash);
}

Sprite ReadSprite(const std::string& name, const nlohmann::json& entry, const TextureRef& page) {
    // A missing key makes at() throw, so a damaged entry ends the load with an exception and not
    // with a half-filled sprite.
    const auto texels = entry.at("texels").get<std::array<float, 4>>();
    const auto border = entry.at("border").get<std::array<float, 4>>();
    const auto pair = [&](const char* key) {
        return base::Vec2(entry.at(key).at(0).get<float>(), entry.at(key).at(1).get<float>());
    };
    // Texels divided by the page's size become shares of it: a width of 256 on a page 1024 wide is
    // 0.25.
    const base::Vec2 pageSize(page->Width(), page->Height());
    return {.name = std::filesystem::path(name).filename(),
            .texture = page,
            .uv = {texels[0] / pageSize.x, texels[1] / pageSize.y, texels[2] / pageSize.x, texels[3] / pageSize.y},
            .size = pair("size"),
            .pivot = pair("pivot"),
            .border = {border[0], border[1], border[2], border[3]}};
}

// The sprites of the atlases whose index has been read, by path.
class Atlases {
public:
    // A folder of sprites is an atlas, or else a file of views in the atlas above it.
    void OpenAround(std::string_view folder) {
        // "popup/buttons/ok" may be "ok" in the atlas "popup/buttons" or "buttons/ok" in the atlas
        // "popup", so both are opened.
        Open(std::string(folder));
        Open(std::string(FolderOf(folder)));
    }

    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;

private:
    void Open(const std::string& folder) {
        // The folder is noted before its index is read, so one without an index is not looked for
        // again, and one with an index does not get its sprites made twice.
        if (!base::IsSafeRelativeName(folder) || !_opened.insert(folder).second) return;
        const std::filesystem::path home = Global<Resources>().Folder() / "Art" / folder;
        const auto index = base::ReadFile(home / "atlas.json");
        // No index is an ordinary outcome, since OpenAround tries two folders for each request.
        if (!index) return;
        for (const nlohmann::json& entry : nlohmann::json::parse(*index)) {
            const TextureRef page =
                Global<AtlasPages>().Add(home / entry.at("file").get<std::string>(), entry.at("width").get<int>(),
                                         entry.at("height").get<int>());
            for (const auto& [name, sprite] : entry.at("sprites").items()) {
                sprites[folder + '/' + name] = std::make_shared<Sprite>(ReadSprite(name, sprite, page));
            }
        }
    }

    std::set<std::string> _opened;
};

}  // namespace

std::shared_ptr<Sprite> Sprite::LoadResource(std::string_view path) {
    auto& atlases = Global<Atlases>();
    atlases.OpenAround(FolderOf(path));
    const auto found = atlases.sprites.find(path);
    return found == atlases.sprites.end() ? nullptr : found->second;
}

SpriteRef LoadSprite(std::string_view path) {
    return LoadResource<Sprite>(path);
}

std::vector<SpriteRef> LoadSprites(std::string_view folder) {
    auto& atlases = Global<Atlases>();
    atlases.OpenAround(folder);
    std::vector<SpriteRef> found;
    for (const auto& [path, sprite] : atlases.sprites) {
        // Opening a folder can bring in sprites from deeper folders or the atlas above. For
        // "popup", this keeps "popup/ok" and drops "popup/buttons/ok".
        if (FolderOf(path) == folder) found.push_back(sprite);
    }
    return found;
}

SpriteRef MakeSprite(TextureRef texture, base::Vec2 pivot) {
    if (!texture) return nullptr;
    // Measured before the texture is moved into the sprite, after which the pointer is null.
    const base::Vec2 size(texture->Width(), texture->Height());
    return std::make_shared<Sprite>(Sprite{.texture = std::move(texture), .size = size, .pivot = pivot});
}

}  // namespace engine
