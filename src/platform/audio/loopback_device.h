// The mixing library's device that renders into memory, with its buffers and sources. Private to the mixer.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "platform/audio/mixer.h"
#include "platform/audio/sound_file.h"

namespace platform {

class LoopbackDevice {
public:
    LoopbackDevice();
    LoopbackDevice(const LoopbackDevice&) = delete;
    LoopbackDevice& operator=(const LoopbackDevice&) = delete;
    ~LoopbackDevice();

    // Directs the library's calls at this device; a process may have several.
    void Select() const;
    void Render(std::span<float> samples) const;

private:
    struct Handles;
    std::unique_ptr<Handles> _handles;
};

class DeviceSound final : public Sound {
public:
    DeviceSound(std::shared_ptr<const LoopbackDevice> device, const PcmLayout& layout);
    DeviceSound(const DeviceSound&) = delete;
    DeviceSound& operator=(const DeviceSound&) = delete;
    ~DeviceSound() override;

    float Length() const override { return _length; }
    // Gives it its samples, once, before it is played: `write` fills all the bytes it is handed, or returns false.
    bool Write(const std::function<bool(std::span<std::byte>)>& write);

private:
    friend class DeviceSource;

    std::shared_ptr<const LoopbackDevice> _device;
    unsigned _buffer = 0;
    PcmLayout _layout;
    float _length;
    bool _mono;
};

// Plays one sound. Its device must be selected for every call.
class DeviceSource {
public:
    explicit DeviceSource(std::shared_ptr<const DeviceSound> sound);
    DeviceSource(const DeviceSource&) = delete;
    DeviceSource& operator=(const DeviceSource&) = delete;
    ~DeviceSource();

    // Also starts the source, or holds it at pitch 0.
    void Apply(const VoiceSettings& settings);
    // Brings its gain to where its note's end has come, and stops it once the note has died away.
    void FollowEnd();
    bool IsLetGo() const { return _end.IsLetGo(); }
    void Seek(float seconds);
    float Position() const;
    bool IsSounding() const;
    bool HasEnded() const;

private:
    int State() const;

    void ApplyGain(float seconds);

    std::shared_ptr<const DeviceSound> _sound;
    unsigned _source = 0;
    float _volume = 1;
    NoteEnd _end;
};

}  // namespace platform
