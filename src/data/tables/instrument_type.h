// The instruments whose samples a song's tiles can play.
#pragma once

namespace SW {

enum class InstrumentType { CLASSIC_GUITAR, PIANO, MAX };

}  // namespace SW
