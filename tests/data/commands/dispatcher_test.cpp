/*
 * Checks how a lobby report reaches its listeners. A Widget registers its bindings and writes each
 * call it receives into a string, so the tests can compare which methods ran and in what order.
 * Raise sends one report that carries true.
 */
#include "../player/player_fixture.h"

namespace SW {
namespace {

class Widget : public Component, public IPlayDataCallbackBase {
public:
    // Covers the awkward bindings: the raised code is listed twice, another code is never raised
    // here, and TakesInt does not fit the bool that is sent.
    PlayDataBindings BindPlayData() override {
        return {LOBBY::CHANGE_OFFLINE_DATA,
                LOBBY::CHANGE_OFFLINE_DATA,
                PlayDataCode(static_cast<PlayData::Protocol::MAJOR>(2), 10),
                WITH_VALUES(LOBBY::CHANGE_OFFLINE_DATA, Widget::TakesBool),
                WITH_VALUES(LOBBY::CHANGE_OFFLINE_DATA, Widget::TakesInt),
                WITH_VALUES(LOBBY::CHANGE_OFFLINE_DATA, Widget::TakesNothing)};
    }
    bool ValidPlayDataRecvState() const override { return isReady; }
    void PlayDataResultCallback(PlayDataCode, short) override {
        heard += "result;";
        onResult();
    }
    void TakesBool(bool value) { heard += base::ToString(value) + ";"; }
    void TakesInt(int) { heard += "int;"; }
    void TakesNothing() { heard += "nothing;"; }

    bool isReady = true;
    std::string heard;
    // Runs in the middle of a report, which lets a test add a listener while the others are still
    // being called.
    Action onResult;
};

class Dispatcher : public PlayerFixture {
protected:
    static Widget& NewWidget() {
        Widget& widget = engine::NewObject("Widget").Add<Widget>();
        widget.AddPlayDataBaseCallback();
        return widget;
    }
    static void Raise() { PlayDataManager::Lobby().ChangeOffLineData(true); }
};

TEST_F(Dispatcher, CallsMatchingMethodsOnceAndThenTheResult) {
    Widget& widget = NewWidget();
    // The second registration must not double the calls.
    widget.AddPlayDataBaseCallback();
    Raise();
    EXPECT_EQ(widget.heard, "True;nothing;result;");
    EXPECT_THAT(Log(), testing::HasSubstr("TakesIntParameter Error"));
}

TEST_F(Dispatcher, SkipsListenersThatAreBusyRemovedOrDestroyed) {
    Widget &busy = NewWidget(), &removed = NewWidget(), &destroyed = NewWidget(), &last = NewWidget();
    busy.isReady = false;
    removed.RemovePlayDataBaseCallback();
    destroyed.Owner().Destroy();
    Step();
    Raise();
    // The destroyed widget is left out, since its reference must not be read after the object is
    // gone.
    EXPECT_EQ(busy.heard + removed.heard, "");
    EXPECT_EQ(last.heard, "True;nothing;result;");
}

TEST_F(Dispatcher, ReachesAListenerThatIsAddedDuringTheReport) {
    Widget &destroyed = NewWidget(), &opener = NewWidget(), &next = NewWidget();
    Widget* opened = nullptr;
    opener.onResult = [&] { opened = &NewWidget(); };
    destroyed.Owner().DestroyNow();
    Raise();
    EXPECT_THAT(next.heard, testing::EndsWith("result;"));
    // A listener that joins during the report gets the result but none of the calls with values.
    EXPECT_EQ(opened->heard, "result;");
}

}  // namespace
}  // namespace SW
