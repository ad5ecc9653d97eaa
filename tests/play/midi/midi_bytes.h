// Small MIDI files, written as hexadecimal text.
#pragma once

#include <sstream>
#include <string>

inline std::string Hex(const std::string& text) {
    std::istringstream words(text);
    std::string bytes;
    for (int byte = 0; words >> std::hex >> byte;) bytes += static_cast<char>(byte);
    return bytes;
}

inline std::string MidiHeader(const std::string& formatAndTrackCount = "00 01 00 01") {
    return "MThd" + Hex("00 00 00 06 " + formatAndTrackCount + " 01 E0");
}

// The length field stays zero however long the events are. A zero delta and the end-of-track event
// are added here, so callers leave them out.
inline std::string MidiTrack(const std::string& events) {
    return "MTrk" + Hex("00 00 00 00 " + events + " 00 FF 2F 00");
}
