// The one place where the converter needs the running game, kept apart so that the tools link without it.

#include "frame/logging/log_system.h"
#include "play/midi/converter/guitar_converter.h"

namespace MIDI {

GuitarConverter::GuitarConverter()
    : GuitarConverter([](const std::string& fileName, const std::vector<std::string>& lines) {
          SW::LogSystem log(fileName + ".txt", "");
          for (const std::string& line : lines) log.Log(line);
      }) {}

}  // namespace MIDI
