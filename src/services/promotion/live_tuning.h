// The configuration records that ship with the build.
#pragma once

namespace KestrelFramework::LiveTuning {

class LiveTuning {
public:
    static void Init() {}
};

}  // namespace KestrelFramework::LiveTuning
