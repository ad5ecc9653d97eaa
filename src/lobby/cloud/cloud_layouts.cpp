/*
 * Builds the popup that compares the device's save with the cloud's, and the card and frame of the
 * save conflict popup. SaveCard makes the picture, heading, level and count lines used by both,
 * and returns the text references along with the card. The builders hand these to their popup or
 * item, which writes the values later.
 */
#include "lobby/cloud/conflict_ui.h"
#include "lobby/cloud/data_sync_pop.h"
#include "lobby/options/option_row.h"
#include "ui/layout/layout.h"

namespace SW {
namespace {

using namespace ui;

struct SaveCardParts {
    Column card;
    TextRef heading;
    SaveColumn texts;
};

// The card is made without a parent: BuildDataSyncPop adds it to a row, while BuildConflictItem
// turns it into an item of its own.
SaveCardParts SaveCard(std::string_view picture, const Caption& heading) {
    // The position of an icon is also the index into counts, so gold at 1 labels counts[1]. This
    // order must match the one in which SaveColumn fills its texts, or amounts would stand beside
    // the wrong icon.
    constexpr std::array kCountIcons{art::kRuby, art::kGold, art::kStar, art::kCrown};
    SaveCardParts parts{Column({.gap = 8, .padding = All(theme::kGap)})};
    const Column& card = parts.card;
    CardBehind(card);
    card.Add(Sized(68, 68, Picture(picture, theme::kPlum)));
    parts.heading = card.Add(LocalisedLabel(heading, theme::kDetail));
    parts.texts.userLv = card.Add(Label("", theme::kTitle));
    card.Add(Rule(theme::kLinen));
    for (std::size_t line = 0; line < kCountIcons.size(); ++line) {
        const Row row(card, {.gap = theme::kSmallGap, .padding = Sides(8), .height = 48});
        row.Add(Icon(kCountIcons.at(line), 40));
        parts.texts.counts.at(line) = row.AddGrowing(Label("", theme::kBody.Right()));
    }
    return parts;
}

}  // namespace

Ref<DataSyncPop> BuildDataSyncPop() {
    const auto [popup, panel] = PopupFrame<DataSyncPop>({.width = 660, .title = "OPTION_CLOUD_SAVE"});
    CloseButtonOn(popup->_mainUIGroup, BIND(popup, DataSyncPop::OnClickClose));
    const Column body(panel, {});

    const Row saves(body, {});
    const SaveCardParts device = SaveCard("options/device", "SAVE_DATA_DEVICE");
    const SaveCardParts cloud = SaveCard(icon::kCloud, "SAVE_DATA_CLOUD");
    saves.AddGrowing(device.card);
    saves.AddGrowing(cloud.card);
    popup->_localColumn = device.texts;
    popup->_cloudColumn = cloud.texts;

    const Row buttons(body, {});
    buttons.Add(PrimaryButton("SAVE_DATA_UPLOAD", BIND(popup, DataSyncPop::OnClickUpLoad), {"options/cloud/up"}));
    const Action download = BIND(popup, DataSyncPop::OnClickDownLoad);
    // The face image is kept together with two colours, so that the look of this button can change
    // after building. The upload button needs no such reference.
    popup->_downloadImage = buttons.Add(SecondaryButton("SAVE_DATA_DOWNLOAD", download, {"options/cloud/down"})).face;
    popup->_downloadColors = {theme::kViolet, theme::kDisabled};

    const Column automatic(body, {});
    CardBehind(automatic);
    const Row row =
        AddOptionRow(automatic, icon::kRetry, "SAVE_DATA_AUTO", BIND(popup, DataSyncPop::OnClickAutoSave)).row;
    popup->_autoSaveToggle = row.Add(BuildAnimatedSwitch());
    return popup;
}

Ref<ConflictItem> BuildConflictItem() {
    // The heading carries no text of its own here, as ConflictItem::Show writes the user ID into
    // it.
    const SaveCardParts parts = SaveCard(icon::kPerson, Plain());
    auto& item = parts.card.object->Add<ConflictItem>();
    item._userIdText = parts.heading;
    item._column = parts.texts;
    // The border and the check mark start hidden. Their owning objects are stored, not the images,
    // because UpdateSelect switches whole objects on and off.
    item._selectBorder = Put(item, Stretch(), Hidden(Picture(art::kOutline, theme::kTeal)))->Owner();
    item._checkMark = Put(item, AtTopRight(14, 14), Hidden(Icon(icon::kCheck, 36, theme::kTeal)))->Owner();
    // The button sits on the item itself, so a tap anywhere on the card selects it.
    MakeButton(item, BIND(item, ConflictItem::OnClickSelect));
    return item;
}

Ref<ConflictUI> BuildConflictUI() {
    const auto [popup, panel] = PopupFrame<ConflictUI>({.title = "SAVE_DATA_CONFLICT"});
    // Closing is not a plain dismissal here: the handler asks whether to quit the game.
    CloseButtonOn(popup->_mainUIGroup, BIND(popup, ConflictUI::OnClickClose));
    Column(panel, {}).Add(PrimaryButton("CONFIRM", BIND(popup, ConflictUI::OnClickConfirm)));
    return popup;
}

}  // namespace SW
