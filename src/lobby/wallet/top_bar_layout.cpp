/*
 * Builds the top bar from left to right: level ring, AP, gold and ruby. WalletSlot makes the
 * common pill with its icon, and the callers add the texts and buttons and hand the parts to the
 * widgets, which fill them in later. The location and the bottom menu decide which buttons exist.
 */
#include "engine/draw/canvas/canvas.h"
#include "lobby/wallet/top_bar.h"
#include "ui/layout/layout.h"
#include "ui/numbers/levelup_gauge_animation.h"

namespace SW {
namespace {

using namespace ui;

constexpr float kLevelSize = 76;
constexpr float kSlotHeight = 54;
constexpr float kSlotIcon = 40;
constexpr float kPlusSize = 36;
constexpr theme::TextLook kCountLook = theme::kBody.Sized(28).In(theme::kWhite);

// A glint that crosses the face of the level ring.
void AddSweep(Node face) {
    const Ref<Object> window = Put(face, AtCentre(), Box(kLevelSize, kLevelSize));
    // The glint is a child of the turned window, so its path is tilted along with it.
    window->localAngles.z = -30;
    const ImageRef glint = Put(window, AtCentre().Sized(kLevelSize, kLevelSize * 0.8f),
                               Picture(art::kGlow, theme::kTeal.WithAlpha(0.55f)));
    glint->Owner().Add<LevelupGaugeAnimation>()._speed = 0.45f;
}

Ref<MyLevel> LevelWidget(const Row& bar, bool opensInfo) {
    auto& level = bar.Add(Named("MyLevel", Box(kLevelSize, kLevelSize)))->Add<MyLevel>();
    // Glint, gauge and number all sit in this group, so the pulse of a gain scales them together.
    level._scaleGroup = Group(level, "Scale");
    AddSweep(level._scaleGroup);
    level._gaugeImg = Put(level._scaleGroup, AtCentre(), RingGauge(kLevelSize)).fill;
    level._lvTxt = Put(level._scaleGroup, AtCentre().Inset(14), Label("", theme::kHeading.In(theme::kWhite)));
    // The handler opens the level popup, so the ring is a button in the lobby alone.
    if (opensInfo) MakeButton(level, BIND(level, MyLevel::OnClickLevel), 0.92f);
    return level;
}

// A pill with an icon at its left end.
template <class Widget, class Art>
Widget& WalletSlot(const Row& bar, float width, Art icon) {
    const ImageRef pill = bar.Add(Sized(width, kSlotHeight, Pill(theme::kNight)));
    auto& widget = Named(base::ShortTypeName(typeid(Widget)), pill)->Owner().template Add<Widget>();
    // The group holds just the icon, so scaling it leaves the count at rest.
    widget._scaleGroup = Put(pill, AtLeft(8), Box(kSlotIcon, kSlotIcon));
    Put(widget._scaleGroup, AtCentre(), icon);
    return widget;
}

// Keeps the count clear of the icon and the plus button. In the AP slot of 196 that leaves 196 -
// 56 - 50 = 90 with a plus; in the gold slot of 184, without one, it leaves 184 - 56 - 16 = 112.
Place CountRoom(bool hasPlus) {
    return Stretch({kSlotIcon + 16, hasPlus ? kPlusSize + 14 : 16, 8, 8});
}

Ref<Object> PlusButtonOn(Node slot, Action action) {
    return ObjectOf(
        Put(slot, AtRight(9), IconButton(icon::kPlus, std::move(action), {.size = kPlusSize, .face = theme::kTeal})));
}

Ref<MyAP> ApWidget(const Row& bar, MyApLocation location) {
    // The heart is made before its slot because it serves twice, as the slot's icon and as the
    // skeleton that MyAP animates.
    const Ref<engine::Skeleton> heart = Figure("lobby/heart", Vec2(kSlotIcon));
    auto& ap = WalletSlot<MyAP>(bar, 196, heart);
    ap._myApLocation = location;
    ap._heartSkeleton = heart;
    const bool hasPlus = location != MyApLocation::LevelUpPop;
    // Without a gap the two labels read as one text, such as "3" and "/5" as "3/5".
    const Row count(ap, CountRoom(hasPlus), {.gap = 0});
    ap._countTxt = count.Add(Label("", kCountLook));
    ap._maxApTxt = count.Add(Label("", kCountLook.Sized(24).In(theme::kLavender)));
    if (hasPlus) PlusButtonOn(ap, BIND(ap, MyAP::OnClickPlus));

    // Starts hidden; MyAP::SetUI shows it while a charge is due.
    const ImageRef timer = Put(ap, AtBottom(-19).Sized(84, 26), Hidden(Pill(theme::kPlum)));
    ap._remainTimeGroup = timer->Owner();
    ap._remainTimeTxt = Put(timer, AtCentre(), Label("", theme::kSmall.Sized(19).In(theme::kWhite)));
    return ap;
}

}  // namespace

TopBarParts BuildTopBar(Ref<Object> parent, MyApLocation location, Ref<BottomMenu> bottomMenu) {
    const ImageRef bar = Put(parent, AtTop().Sized(0, theme::kTopBarHeight), Named("TopBar", Blocker(theme::kInk)));
    const Row slots(bar, {.gap = 14});
    // Braces evaluate their entries in order, which puts the level before the AP in the row. As
    // arguments of an ordinary function call the two could be built in either order.
    TopBarParts parts{bar->Owner(), LevelWidget(slots, location == MyApLocation::Lobby), ApWidget(slots, location)};

    parts.gold = WalletSlot<MyGold>(slots, 184, Icon(art::kGold, kSlotIcon));
    parts.gold->_countTxt = Put(parts.gold, CountRoom(false), Label("", kCountLook));

    parts.ruby = WalletSlot<MyRuby>(slots, 184, Icon(art::kRuby, kSlotIcon));
    // The room and the button depend on the same menu, so the count gives way exactly when there
    // is a plus: 78 wide with it, 112 without.
    parts.ruby->_countTxt = Put(parts.ruby, CountRoom(static_cast<bool>(bottomMenu)), Label("", kCountLook));
    parts.ruby->_bottomMenu = bottomMenu;
    if (bottomMenu) parts.ruby->_plusBtnObj = PlusButtonOn(parts.ruby, BIND(parts.ruby, MyRuby::OnClickPlus));
    return parts;
}

}  // namespace SW
