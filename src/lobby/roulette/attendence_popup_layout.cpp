/*
 * Builds the roulette popup: the prize wheel with its pointer, the start button and the board of
 * stamp boxes. Wheel and board both come from the attendance table, sorted by Index, and the start
 * of each sector is also kept as a peg for the Flapper, which watches the wheel's angle and swings
 * the pointer. The builders store the objects that later move or change in the popup's fields,
 * where the code of a turn finds them. Parts are added from back to front, so the order of the Put
 * calls matters.
 */
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "base/text/format.h"
#include "data/commands/attendence_utility.h"
#include "engine/core/time.h"
#include "lobby/roulette/attendence_popup_ui.h"
#include "lobby/roulette/wheel_angle.h"
#include "ui/layout/layout.h"
#include "ui/widgets/celebration.h"

namespace SW {
namespace {

using namespace ui;
using AttendanceRows = std::vector<const AttendanceInfoCSVData*>;

constexpr float kWheelSize = 530;
// Drawn a little smaller, for the room that the board's foot needs.
constexpr float kWheelScale = 0.92f;
constexpr float kWheelY = 166;
constexpr float kStartY = -196;
constexpr float kStartWidth = 420;
// The board leaves room beneath it for a toast.
constexpr float kBoardFoot = 120;
// The stamp boxes take 166 and the gap beneath them 24, which leaves 66 of the 256 for the board's
// title.
constexpr float kBoardHeight = 256;
constexpr float kStampBoxHeight = 166;
constexpr Color kWheelShade = Color::Hex(0x24104F);
// In the order of AttendanceRewardType, from Ap.
constexpr std::array kRewardArt{art::kHeart, art::kGold, art::kRuby};

struct SectorLook {
    Color face, ink;
};
// Taken in turn and repeated after four. Cream at every second place keeps the dark faces apart,
// and with an even number of sectors the last one is cream too, where it meets the first.
constexpr std::array<SectorLook, 4> kSectorLooks{{{theme::kTeal, theme::kWhite},
                                                  {theme::kCream, theme::kPlum},
                                                  {theme::kViolet, theme::kWhite},
                                                  {theme::kCream, theme::kPlum}}};

// The pointer, which each peg of the wheel pushes aside as it passes.
class Flapper : public Component {
public:
    void OnLateFrame() override {
        const float turned = wheel->localAngles.z;
        // Only a growing angle pushes the pointer. When InitRoulet sets the wheel back to 0, or
        // StopAngle drops the whole turns, the angle falls and no peg strikes.
        const bool isMoving = std::exchange(_lastTurned, turned) < turned;
        float pushed = 0;
        for (const float peg : pegs) {
            // The reach lies half before the peg and half after it. For a peg at 90, a wheel at 85
            // gives 13 and a push of about 4.9 degrees, 90 gives 8 and 13 degrees, and 97 gives 1
            // and about 24.4. At 99 the difference of -1 wraps to 359, so the peg has let go.
            const float ahead = WithinTurn(peg + kReach / 2 - turned);
            if (isMoving && ahead < kReach) pushed = kSwing * (1 - ahead / kReach);
        }
        // A push takes hold at once, but the way back is limited: from the full 26 degrees it
        // lasts a tenth of a second. As pushed is at least 0, the pointer never swings past its
        // rest.
        _swing = std::max(pushed, _swing - kReturnSpeed * engine::time::Delta());
        Owner().localAngles.z = -_swing;
    }

    Ref<Object> wheel;
    std::vector<float> pegs;

private:
    // Degrees of the wheel, degrees of the pointer, and those a second.
    static constexpr float kReach = 16, kSwing = 26, kReturnSpeed = 260;

    float _lastTurned = 0;
    float _swing = 0;
};

AttendanceRows RowsOf(AttendanceFormat format) {
    AttendanceRows rows;
    for (const AttendanceInfoCSVData& row : SWUtility::AttendenceUtility::AttendanceInfoTableData()) {
        // The rows are pointed to, not copied, so the pointers hold only while the table's
        // elements stay where they are.
        if (row.rewardFormat == format) rows.push_back(&row);
    }
    std::ranges::sort(rows, {}, &AttendanceInfoCSVData::Index);
    return rows;
}

void PutRewardArt(Node parent, const Place& place, AttendanceRewardType type, float size) {
    // Unsigned on purpose: a type before Ap wraps round to a huge index, so the one comparison
    // below turns away types on both sides of the range, and they get no picture.
    const auto index = static_cast<std::size_t>(type) - static_cast<std::size_t>(AttendanceRewardType::Ap);
    if (index < kRewardArt.size()) Put(parent, place, Icon(kRewardArt[index], size));
}

// A layer whose top is under the pointer when the wheel stands at `degrees`.
Ref<Object> TurnedTo(Node wheel, float degrees) {
    const Ref<Object> layer = Group(wheel, "Sector");
    // A layer at -90 inside a wheel at 90 adds up to 0, so its top points straight up.
    layer->localAngles.z = -degrees;
    return layer;
}

// Drawn from the table, so it always shows what it pays.
void AddSectors(Node wheel, Flapper& flapper) {
    for (std::size_t number = 0; const AttendanceInfoCSVData* row : RowsOf(AttendanceFormat::Roulette)) {
        const SectorLook look = kSectorLooks[number++ % kSectorLooks.size()];
        // A sector from 330 to 30 spans 60: a sixth of the face is filled, starting at 330, and
        // its prize sits at 360, which is the top of the wheel.
        const float span = SectorSpan(row->RouletMinDegree, row->RouletMaxDegree);
        const ImageRef face =
            Put(TurnedTo(wheel, row->RouletMinDegree), Stretch(), Picture("roulette/face", look.face));
        face->mode = engine::Image::Mode::Filled;
        face->fill = engine::Image::Fill::Clockwise;
        face->fillAmount = span / kFullTurn;

        const Ref<Object> prize = TurnedTo(wheel, row->RouletMinDegree + span / 2);
        PutRewardArt(prize, AtCentre(0, 192), row->rewardType, 72);
        Put(prize, AtCentre(0, 128).Sized(88, 48),
            Label(std::to_string(row->rewardValue), theme::kTitle.Sized(38).In(look.ink)));
        flapper.pegs.push_back(row->RouletMinDegree);
    }
    // A second pass, after all the faces, so that no sector's face covers the spoke of its
    // neighbour.
    for (const float peg : flapper.pegs) Put(TurnedTo(wheel, peg), AtTop(3), Picture("roulette/spoke"));
}

void AddCenterReward(AttendencePopupUI& popup, Node stand) {
    const Ref<Object> reward = popup._centerRewardScaleGroup = Group(stand, "Reward");
    Put(reward, AtCentre(0, 40), Halo(520));
    // Gold just holds the place; SetCenterRewardAppear puts in the icon of the row.
    popup._centerRewardIconImg = Put(reward, AtCentre(0, 50), Icon(art::kGold, 190));
    popup._centerRewardValueTxt = Put(reward, AtCentre(0, -110).Inset(90), RewardCount(88));
    // Writes one sprite for each entry of kRewardArt, so the popup's array must be at least as
    // long. RewardIcon picks from it by type, which makes the order matter as well.
    std::ranges::transform(kRewardArt, popup._centerRewardIconSprites.begin(),
                           [](std::string_view path) { return engine::LoadSprite(path); });
    Put(reward, AtCentre(), Confetti());
}

void AddWheel(AttendencePopupUI& popup, Node panel) {
    const Ref<Object> stand = Put(panel, AtCentre(0, kWheelY), Box(kWheelSize, kWheelSize));
    // The parts are laid out for 530, and the scale shows them at about 488.
    stand->localScale = {kWheelScale, kWheelScale, 1};
    Put(stand, AtCentre(), Halo(1100, theme::kLavender));
    popup._ruletBodyTransform = Group(stand, "Wheel");
    popup._ruletLightSkeleton = Put(stand, AtCentre(), Figure("roulette/lights", Vec2(kWheelSize)));
    popup._ruletStarSkeleton = Put(stand, AtCentre(), Figure("roulette/star", Vec2(kWheelSize)));
    // Above the wheel and its lights but below the pointer and the reward, so the shade dims just
    // the wheel when FadeDivide brings it in.
    popup._divideBG = Put(stand, Stretch(), Picture("roulette/face", kWheelShade));

    auto& flapper = Put(stand, AtCentre(0, kWheelSize / 2 + 36), Box(1, 1))->Add<Flapper>();
    // The box around the picture is what turns, so the pointer swings about a point 20 above its
    // own middle.
    Put(flapper, AtCentre(0, -20), Picture("roulette/pointer"));
    flapper.wheel = popup._ruletBodyTransform;
    AddSectors(popup._ruletBodyTransform, flapper);
    AddCenterReward(popup, stand);
}

void AddStartButton(AttendencePopupUI& popup, Node panel) {
    const ButtonParts start =
        Put(panel, AtCentre(0, kStartY),
            ColouredButton(theme::kWhite, theme::kWhite, Plain(), BIND(popup, AttendencePopupUI::OnClickRuletStart),
                           {.width = kStartWidth}));
    popup._startBtnImg = start.face;
    popup._startBtntext = start.caption;
    // In the order of StartLook, which SetStartLook uses as the index.
    popup._startBtnSprites = {engine::LoadSprite("roulette/start/free"), engine::LoadSprite("roulette/start/ad"),
                              engine::LoadSprite("roulette/start/waiting")};

    const Row offer(start.face, Stretch({24, 24, 4, 12}), {.gap = theme::kSmallGap});
    offer.Add(Icon(icon::kVideo, 44));
    offer.Add(LocalisedLabel("ROULETTE_SPIN_AGAIN", theme::kHeading.In(theme::kWhite)));
    popup._adStartTextGroup = offer.object;
}

AttendencePopupUI::AttandenceIconInfo StampBox(const Row& boxes, const AttendanceInfoCSVData& row, int day) {
    const ImageRef box = boxes.Add(Sized(0, kStampBoxHeight, Rounded(theme::kLinen, theme::kSmallRadius)));
    // Reaches 4 beyond the box on each side, and the white laid 5 inside it leaves a teal ring
    // that marks the next day.
    const ImageRef next = Put(box, Stretch(-4), Rounded(theme::kTeal, theme::kSmallRadius + 4));
    Put(next, Stretch(5), Rounded(theme::kWhite, theme::kSmallRadius));
    Put(box, AtTop(8), Label(std::to_string(day), theme::kDetail));
    PutRewardArt(box, AtCentre(), row.rewardType, 64);
    Put(box, AtBottom(8).Inset(6), Label(base::Format("x {0}", row.rewardValue), theme::kBody.Sized(27)));
    // A pale veil for the days still to come. The stamp is added after it and so lies on top.
    const ImageRef future = Put(box, Stretch(), Rounded(theme::kLinen.WithAlpha(0.4f), theme::kSmallRadius));
    return {.getStampIconObject = ObjectOf(Put(box, AtCentre(), Picture("roulette/stamp"))),
            .getStampSkeleton = Put(box, AtCentre(), Figure("roulette/stamp", Vec2(1))),
            .disableBGImg = ObjectOf(future),
            .selectImg = ObjectOf(next)};
}

void AddBoard(AttendencePopupUI& popup) {
    // Hung on the popup and not on the panel, since OpenPop and Close move the board with a tween
    // of its own.
    const CardParts board = Put(popup, AtBottom(kBoardFoot).Inset(theme::kMargin),
                                Card({.height = kBoardHeight, .color = theme::kCream, .radius = theme::kPanelRadius}));
    popup._boardUIGroup = Hidden(Named("Board", board.object));
    Put(board, AtTop(20).Inset(theme::kLargeGap), LocalisedLabel("ROULETTE_BOARD", theme::kBody.In(theme::kPlum)));
    const Row boxes(board, AtBottom(24).Inset(theme::kMargin), {.gap = 14, .height = kStampBoxHeight});
    for (int day = 1; const AttendanceInfoCSVData* row : RowsOf(AttendanceFormat::Attendance)) {
        // A box's place in the list is its day less one; ShowStamp and SetAttandenceIcon find
        // boxes by that place.
        popup._attandenceIconGroups.push_back(StampBox(boxes, *row, day++));
    }
}

}  // namespace

Ref<AttendencePopupUI> BuildAttendencePopup() {
    auto [popup, panel] = StageFrame<AttendencePopupUI>();
    AddWheel(*popup, panel);
    StageTitle(panel, "ROULETTE_TITLE");
    AddStartButton(*popup, panel);
    popup->_closeBtnGroup = StageCloseButton(panel, BIND(popup, AttendencePopupUI::OnClickClose));
    AddBoard(*popup);
    return popup;
}

}  // namespace SW
