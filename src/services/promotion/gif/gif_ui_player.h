// Plays a GIF file on an image, in game time.
#pragma once

#include <string>
#include <vector>

#include "engine/draw/images/image.h"
#include "frame/vocabulary.h"

namespace KestrelGames::GifCrossPromo {

class GifUIPlayer : public Component {
public:
    void Play(const std::string& path);
    // The frame that shows stays.
    void Stop();
    bool IsPlaying() const { return playRoutine.IsRunning(); }
    // Takes the image of its own object.
    void Reset() { image = Owner().Get<engine::Image>(); }

    Ref<engine::Image> image;
    bool loop = true;

private:
    struct Frame {
        engine::SpriteRef sprite;
        // In seconds.
        float delay = 0;
    };

    Routine PlayFile(std::string path);
    Routine DecodeAndShow(std::string path);

    RoutineHandle playRoutine;
    std::vector<Frame> cachedFrames;
};

}  // namespace KestrelGames::GifCrossPromo
