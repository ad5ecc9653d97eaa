// A renderer that draws nothing, and counts the atlas pages that it is given.
#pragma once

#include <memory>

#include "platform/host/host.h"

namespace support {

class CountingRenderer final : public platform::Renderer {
public:
    // Only atlas pages have mipmaps.
    std::unique_ptr<platform::DeviceTexture> Upload(const platform::DevicePicture& picture) override {
        auto texture = std::make_unique<Counted>();
        if (picture.HasMipmaps()) {
            ++pagesRead;
            texture->share = _share;
        }
        return texture;
    }
    base::Vec2 Begin(base::Color /*background*/) override { return platform::kScreenPixels; }
    void Draw(const platform::DeviceTexture*, std::span<const platform::DeviceVertex>, const base::Rect&) override {}
    platform::Bitmap ReadPixels() override { return {}; }
    void Present() override {}

    long PagesHeld() const { return _share.use_count() - 1; }
    int pagesRead = 0;

private:
    struct Counted : platform::DeviceTexture {
        std::shared_ptr<int> share;
    };
    std::shared_ptr<int> _share = std::make_shared<int>();
};

}  // namespace support
