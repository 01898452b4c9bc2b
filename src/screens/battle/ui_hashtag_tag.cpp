/*
 * Makes hashtag chips and arranges them in rows. UIHashtagLayout creates its chips through
 * AddChip, keeps them in the order of adding and gives them their callbacks. Adding and removing
 * move nothing, so SortHashtag has to run afterwards to place the chips. A chip turns pointer
 * entry and clicks into callbacks, and Update limits how long after entry a click still counts.
 */
#include "screens/battle/ui_hashtag_tag.h"

#include <algorithm>

#include "core/global_define.h"
#include "core/player/player_controller.h"
#include "engine/clock.h"
#include "engine/resources.h"

namespace screens {

using tables::Tables;

TEMPLATE_TYPE(UIHashtag_tag);
TEMPLATE_TYPE(UIHashtagLayout);

QColor HashtagColor(int tagID) {
  const core::Color color = core::GlobalDefine::GetHashtagColor(tagID);
  return QColor::fromRgbF(color.r, color.g, color.b, color.a);
}

UIHashtag_tag* UIHashtag_tag::Create(QQuickItem* parent) {
  using enum tables::SystemLanguage;
  const auto language = core::Player().CurrentLanguage();
  const QString name = language == Chinese || language == ChineseSimplified ? "HanHashtag" : "Hashtag";
  return view::Instantiate<UIHashtag_tag>(engine::FindResource("UIComponent/Stickers/" + name + ".qml"), parent);
}

void UIHashtag_tag::SetText(int tagID) {
  ID = tagID;
  text = Tables().GetHashtagContentText(tagID);
}

void UIHashtag_tag::SetItemText(int tagID) {
  ID = tagID;
  text = Tables().GetItemContentText(tagID);
}

// Replaces all three callbacks, so one that is left out is cleared.
void UIHashtag_tag::Listen(IdCallback onClick, IdCallback onHover, engine::Callback onHoverExit) {
  OnClickCallback = std::move(onClick);
  HoverCallback = std::move(onHover);
  HoverExitCallback = std::move(onHoverExit);
  TakesPointer = true;
}

void UIHashtag_tag::OnPointerEnter() {
  isClick = true;
  clickTime = 0;
  // Hovering reports ItemID, while a click reports ID. AddItemHashTag fills in both; on a plain
  // hashtag ItemID stays 0.
  engine::Call(HoverCallback, ItemID);
}

void UIHashtag_tag::Update() {
  if (!isClick) return;
  clickTime += engine::DeltaTime();
  // A click 0.4 seconds after the pointer came in counts, one after 0.6 does not. Once the time is
  // up, only a new entry starts it again.
  isClick = clickTime <= 0.5f;
}

void UIHashtag_tag::OnClick() {
  if (isClick) engine::Call(OnClickCallback, ID);
}

UIHashtag_tag& UIHashtagLayout::AddChip(int tagID, bool ShowClose) {
  UIHashtag_tag& chip = *HashtagList.emplace_back(UIHashtag_tag::Create(this));
  chip.SetText(tagID);
  chip.CloseX = ShowClose;
  chip.color = HashtagColor(tagID);
  return chip;
}

void UIHashtagLayout::AddHashtag(int tagID, UIHashtag_tag::IdCallback onClick, bool ShowClose) {
  AddChip(tagID, ShowClose).Listen(std::move(onClick));
}

void UIHashtagLayout::AddItemHashTag(int ItemID, UIHashtag_tag::IdCallback onClick, bool ShowClose,
                                     UIHashtag_tag::IdCallback onHover, engine::Callback onHoverExit) {
  UIHashtag_tag& chip = AddChip(Tables()._ItemTable.at(ItemID).HashtagID, ShowClose);
  chip.ItemID = ItemID;
  chip.Listen(std::move(onClick), std::move(onHover), std::move(onHoverExit));
}

void UIHashtagLayout::RemoveHashtag(int tagID) {
  const auto chip = std::ranges::find(HashtagList, tagID, &UIHashtag_tag::ID);
  if (chip == HashtagList.end()) return;
  (*chip)->Destroy();
  HashtagList.erase(chip);
}

void UIHashtagLayout::RemoveAll() {
  // The list is emptied first, so it never holds a chip that has been destroyed.
  for (UIHashtag_tag* chip : std::exchange(HashtagList, {})) chip->Destroy();
}

bool UIHashtagLayout::HasHashtag(int tagID) const {
  return std::ranges::count(HashtagList, tagID, &UIHashtag_tag::ID) > 0;
}

std::vector<int> UIHashtagLayout::GetBattleTags() const {
  std::vector<int> ids;
  for (const UIHashtag_tag* chip : HashtagList) ids.push_back(chip->ID);
  return ids;
}

void UIHashtagLayout::SortHashtag() {
  constexpr qreal kGap = 20, kMargin = 150;
  // At least one row, even if rows is 0, because the smallest and largest width are taken from
  // this list.
  std::vector<qreal> widths(std::max(1, rows.value()));
  std::vector<size_t> rowOfChip;
  for (UIHashtag_tag* chip : HashtagList) {
    // Ties go to the lower row number. With two rows and chips 100, 60 and 50 wide, the first goes
    // to row 0 (120 with its gap), the second to row 1 (80), and the third also to row 1 (150).
    const size_t row = rowOfChip.emplace_back(std::ranges::min_element(widths) - widths.begin());
    chip->setPosition(offset.value() + QPointF(widths[row], -row_spacing * qreal(row)));
    widths[row] += chip->width() + kGap;
  }
  setWidth(std::max(std::ranges::max(widths), viewWidth.value()) + kMargin);
  // Centring needs the final widths, hence a second pass. For the rows of 120 and 150 in a view of
  // 400, the layout is 550 wide and the rows shift by 215 and 200.
  for (size_t i = 0; i < HashtagList.size(); ++i) {
    HashtagList[i]->setX(HashtagList[i]->x() + (width() - widths[rowOfChip[i]]) / 2);
  }
}

}  // namespace screens

#include "moc_ui_hashtag_tag.cpp"
