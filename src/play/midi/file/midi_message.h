// What all MIDI messages share, and the visitor that tells them apart.
#pragma once

#include <memory>

namespace MIDI {

class ChannelMessage;
class MetaMessage;
class SysCommonMessage;
class SysExMessage;
class SysRealtimeMessage;

class IMidiMessageVisitor {
public:
    virtual ~IMidiMessageVisitor() = default;
    virtual void Visit(const ChannelMessage&) {}
    virtual void Visit(const MetaMessage&) {}
    virtual void Visit(const SysCommonMessage&) {}
    virtual void Visit(const SysExMessage&) {}
    virtual void Visit(const SysRealtimeMessage&) {}
};

class IMidiMessage {
public:
    virtual ~IMidiMessage() = default;
    virtual int Status() const = 0;
    virtual void Accept(IMidiMessageVisitor& visitor) const = 0;
    virtual std::shared_ptr<IMidiMessage> Clone() const = 0;
};

// Gives a concrete message its Accept and Clone.
template <class Self, class Base = IMidiMessage>
class MessageOfKind : public Base {
public:
    void Accept(IMidiMessageVisitor& visitor) const override { visitor.Visit(static_cast<const Self&>(*this)); }
    std::shared_ptr<IMidiMessage> Clone() const override {
        return std::make_shared<Self>(static_cast<const Self&>(*this));
    }

private:
    friend Self;
    MessageOfKind() = default;
    MessageOfKind(const MessageOfKind&) = default;
};

// A message with the time it was heard.
template <class Message>
struct TimedMessage {
    Message message;
    int timeStamp = 0;
};
using ChannelMessageEventArgs = TimedMessage<ChannelMessage>;
using SysCommonEventArgs = TimedMessage<SysCommonMessage>;
using SysExEventArgs = TimedMessage<SysExMessage>;
using SysRealtimeEventArgs = TimedMessage<SysRealtimeMessage>;

// Gives the value, or throws std::out_of_range with the message when it is not in [lowest, highest].
int InRange(long long value, long long lowest, long long highest, const char* message);

}  // namespace MIDI
