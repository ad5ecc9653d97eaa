/*
 * Gets a player's picture from the package, from memory, from disk or by download, and hands it to
 * a callback. DownloadTexture tries the cache first and otherwise queues a request. One routine
 * works through the queue, and Deliver turns each finished transfer into a cached picture or an
 * error. Callbacks can run before the call returns, when the picture is at hand or the id is
 * refused, or frames later, so callers must be ready for both.
 */
#include "lobby/ranking/profile/profile_image_utility.h"

#include <deque>

#include "base/text/format.h"
#include "data/save/off_line_data_manager.h"
#include "engine/application.h"
#include "frame/extensions/texture_extension.h"
#include "frame/logging/common_debug.h"
#include "frame/utility/common_utility.h"
#include "lobby/ranking/profile/profile_image_cache.h"

namespace SW::ProfileImageUtility {
namespace {

constexpr float kPictureSize = 128;
constexpr float kDownloadSeconds = 30;

// Owns copies of all it needs, since the request may wait for many frames after its caller has
// returned.
struct Download {
    PictureKey key;
    std::string address;
    OnLoaded onLoaded;
    OnError onError;
};

// Shared by all requests. The handle tells whether a routine is already emptying the queue.
struct DownloadQueue {
    std::deque<Download> waiting;
    RoutineHandle routine;
};

engine::SpriteRef PackagedPicture(int index) {
    // Both 0 and 11, for instance, give picture 1.
    if (index < 1 || index > kDefaultPictures) index = 1;
    return engine::LoadSprite(base::Format("{0}/Img_profile_{1}", "Textures/ProfileImage", index));
}

void ShowPicture(engine::Image& image, engine::SpriteRef picture) {
    image.sprite = std::move(picture);
    // Without a picture the image is switched off altogether.
    image.SetEnabled(image.sprite != nullptr);
}

// Calls exactly one of the two callbacks. Nothing is stored until the bytes have proved to be a
// picture, so an error page sent in place of one does not get into the cache.
void Deliver(const Download& download, const platform::HttpTransfer& transfer) {
    const std::string& userID = download.key.userID;
    if (!transfer.Succeeded()) return download.onError(userID, transfer.error);
    const engine::TextureRef fetched = engine::Texture::Decode(transfer.body);
    if (!fetched) return download.onError(userID, "Texture Parsing Error!");

    const engine::SpriteRef picture = engine::MakeSprite(
        TextureExtension::ResizeTexture(*fetched, kPictureSize, kPictureSize, TextureExtension::FilterMode::Average));
    // The file gets the bytes as they came, while memory gets the picture resized to 128 by 128.
    PictureCache::Store(download.key, transfer.body);
    PictureCache::Instance().Add(download.key, picture);
    download.onLoaded(userID, picture);
}

Routine DownloadAll() {
    // Refers to the live queue, so requests that arrive during a download are served by the same
    // loop.
    auto& waiting = Global<DownloadQueue>().waiting;
    while (!waiting.empty()) {
        // Moved out before the first wait, so the request does not depend on what happens to the
        // queue meanwhile.
        const Download download = std::move(waiting.front());
        waiting.pop_front();
        // Looks in memory again, because an earlier request in the queue may have fetched the same
        // picture. Two requests for one player then cost a single transfer.
        if (const engine::SpriteRef picture = PictureCache::Instance().Find(download.key)) {
            download.onLoaded(download.key.userID, picture);
        } else {
            const auto transfer =
                engine::application::SendHttp({.url = download.address, .timeoutSeconds = kDownloadSeconds});
            co_await Until([transfer] { return transfer->IsDone(); });
            Deliver(download, *transfer);
        }
        co_await NextFrame();
    }
}

// A read error is reported through `onError`, but the null result still lets DownloadTexture queue
// a download. One request can therefore get an error first and a picture afterwards.
engine::SpriteRef FromDisk(const PictureKey& key, const OnError& onError) {
    try {
        engine::SpriteRef picture = PictureCache::ReadStored(key);
        // Puts the picture in memory, so the next request finds it without reading the file.
        if (picture) PictureCache::Instance().Add(key, picture);
        return picture;
    } catch (const std::runtime_error& error) {
        CommonDebug::Logf("ReadTextureFile Error! Message : {0}", error.what());
        onError(key.userID,
                base::Format("[ProfileImageUtility.DonwloadTexture] Error ! OffLineData정보에는 데이터가 있으나 이미지 "
                             "파일이 없음! Message : {0}",
                             error.what()));
        return nullptr;
    }
}

}  // namespace

void SetProfileImage(Ref<engine::Image> image, ProfileImageType type, const std::string& userID, int profileIndex,
                     const std::string& profileUrl) {
    if (type == ProfileImageType::None) return;
    // Has to come before the request: a cached picture arrives during the call below, and clearing
    // afterwards would wipe it out.
    ShowPicture(*image, LoadingImage());
    GetProfileImage(
        type, userID, profileIndex, profileUrl,
        Tie(image, [image](const std::string&, engine::SpriteRef picture) { ShowPicture(*image, std::move(picture)); }),
        Tie(image, [image](const std::string&, const std::string&) { ShowPicture(*image, PackagedPicture(1)); }));
}

engine::SpriteRef GetProfileImage(ProfileImageType type, const std::string& userID, int index,
                                  const std::string& address, OnLoaded onLoaded, OnError onError) {
    // A packaged picture needs no cache or queue, so the callback runs before the return.
    if (type == ProfileImageType::Default) {
        engine::SpriteRef picture = PackagedPicture(index);
        onLoaded(userID, picture);
        return picture;
    }
    // Neither callback is called for this type.
    if (type == ProfileImageType::None) return nullptr;
    // The id is encoded for use in an address, so a space in it becomes "%20". Just the Custom
    // type uses this address; SNSUrl takes the one passed in.
    const std::string own = engine::application::Settings().profileImageUrl + platform::PercentEncode(userID) + ".jpg";
    DownloadTexture(type, userID, type == ProfileImageType::Custom ? own : address, std::move(onLoaded),
                    std::move(onError));
    return nullptr;
}

void DownloadTexture(ProfileImageType type, const std::string& userID, const std::string& address, OnLoaded onLoaded,
                     OnError onError) {
    const PictureKey key{type, userID};
    // Checked before any lookup, as the key goes into a file name both when reading and when
    // storing.
    if (!key.IsSafe()) return onError(userID, "The user id cannot name a file");
    engine::SpriteRef picture = PictureCache::Instance().Find(key);
    if (!picture) picture = FromDisk(key, onError);
    if (picture) return onLoaded(userID, picture);

    auto& queue = Global<DownloadQueue>();
    queue.waiting.push_back({key, address, std::move(onLoaded), std::move(onError)});
    // The request is queued first, because a routine that finds the queue empty ends at once.
    // Starting one only when none is running keeps downloads from overlapping.
    if (!queue.routine.IsRunning()) queue.routine = SWUtility::CommonUtility::StartCoroutine(DownloadAll());
}

const std::vector<LoadedImage>& LoadImageList() {
    return PictureCache::Instance().images;
}

// Empties memory alone; stored files remain and can be read again.
void ClearLoadTexture() {
    PictureCache::Instance().images.clear();
}

void ClearDataFile() {
    OffLineDataManager::Instance().DeleteProfileImageData();
    std::error_code failure;
    // With an error code this does not throw, and a folder that does not exist is no failure.
    // Pictures in memory stay until ClearLoadTexture.
    std::filesystem::remove_all(PictureCache::Folder(), failure);
    if (failure) CommonDebug::Log("DeleteProfileImageFolder Error! Message : " + failure.message());
}

std::string ConvertToBytes(const engine::TextureRef& texture) {
    return texture ? platform::EncodeImage(texture->Pixels(), platform::ImageFormat::Jpeg) : "";
}

}  // namespace SW::ProfileImageUtility
