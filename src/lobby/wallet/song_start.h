// The one way in which every screen starts a song. Once one has been started, the scene starts no other.
#pragma once

#include <string_view>

namespace SW::SongStart {

// A song has been started in this scene, which is about to go.
bool IsUnderWay();

// Whether a song can be paid for now. Without AP it shows the box that leads to the AP shop.
bool CheckAp();
// Chooses the song, spends one AP unchecked and reports the start; the scene's AP widget then changes the scene.
// `location` is the "PlayStart_Location" of the analytics event.
bool Spend(int musicIndex, std::string_view location);
// CheckAp and Spend: what a play button does. All of these give whether they went ahead.
bool Play(int musicIndex, std::string_view location);
// Uses up one of the song's highlight plays of the day instead of AP, and changes the scene itself.
bool PlayHighlight(int musicIndex);

// Fades out to the in-game scene.
void EnterSong();
void Report(int musicIndex, std::string_view location, std::string_view event = "PlayMusic_Start");
// Opens the AP shop that the scene's layout has placed, wherever it stands.
void OpenApShop();

}  // namespace SW::SongStart
