/*
 * Fills one sheet with themes, items, levels or entries made elsewhere, and passes the chosen id
 * to a callback. The Show methods turn table rows into PickerEntry values and hand them to
 * ShowEntries, which replaces the title, the list and the callback together before it opens the
 * sheet. OnClick then closes the sheet and calls whichever callback was set last.
 */
#include "screens/battle/hashtag_picker.h"

#include "core/item_bag_manager.h"
#include "screens/battle/ui_hashtag_tag.h"
#include "services/image_loader.h"
#include "ui/texts.h"

namespace screens {
namespace {

using tables::ItemFunctionType;
using tables::Tables;

constexpr int kThemesTitle = 10, kItemsTitle = 15, kLevelsTitle = 16, kLevelSummary = 49, kNothingHeld = 115;

core::ItemCounts Held(ItemFunctionType type) { return core::ItemBagManager::Get().GetFunctionTypeItem(type); }

// The reference holds only until the next call, since a growing vector may move its entries; fill
// one entry before adding another.
PickerEntry& AddEntry(std::vector<PickerEntry>& entries, const char* operation) {
  return entries.emplace_back(PickerEntry{.operation = operation});
}

}  // namespace

TEMPLATE_TYPE(HashtagPicker);

QString PickerCaption(const QString& name, const QString& description) {
  return "<color=#313131>" + name + "</color>\n" + description;
}

QString DescribeLevel(const tables::LevelTableData& level) {
  return ui::Text(kLevelSummary, level.BasicStageCount, level.BasicLevel);
}

void PickerEntry::SetTagContentByID(int id) {
  const tables::ItemTableData& row = Tables()._ItemTable.at(id);
  ID = id;
  Title = Tables().GetItemContentText(row.NameID);
  Background = HashtagColor(row.HashtagID);
  Content = Tables().GetItemContentText(row.IntroID);
}

// One id does three jobs here: it names the hashtag, picks its colour and finds the level's row. A
// theme item instead keeps its own id and takes its colour from the row's HashtagID.
void PickerEntry::SetTagContentByBattle(int id) {
  ID = id;
  Title = Tables().GetHashtagContentText(id);
  Background = HashtagColor(id);
  Content = DescribeLevel(Tables()._LevelTable.at(id));
}

void PickerEntry::SetItemByID(int id) {
  const tables::ItemTableData& row = Tables()._ItemTable.at(id);
  ID = id;
  ItemIcon = services::ImageLoader::LoadItemImage(id);
  Content = PickerCaption(Tables().GetItemContentText(row.NameID), Tables().GetItemContentText(row.IntroID));
}

void PickerEntry::SetBattleTagByID(int id) {
  ID = id;
  ItemIcon = services::ImageLoader::LoadItemImage(id);
  Content = PickerCaption(Tables().GetHashtagContentText(id), {});
}

// A count of 1 or less gives an empty text, 2 gives "x2".
void PickerEntry::SetCount(int Count) { CountText = Count >= 2 ? "x" + QString::number(Count) : QString(); }

void HashtagPicker::ShowThemes(Choice onChosen) {
  std::vector<PickerEntry> entries;
  for (const auto& [id, count] : Held(ItemFunctionType::Hashtag))
    AddEntry(entries, "OnClickTheme").SetTagContentByID(id);
  ShowEntries(kThemesTitle, std::move(entries), std::move(onChosen));
}

void HashtagPicker::ShowItems(Choice onChosen) {
  std::vector<PickerEntry> entries;
  // The order of this list is the order on the sheet: stage items come before quest items.
  for (const ItemFunctionType type : {ItemFunctionType::Stage, ItemFunctionType::Quest}) {
    for (const auto& [id, count] : Held(type)) {
      PickerEntry& entry = AddEntry(entries, "OnClickItem");
      entry.SetItemByID(id);
      entry.SetCount(count);
    }
  }
  ShowEntries(kItemsTitle, std::move(entries), std::move(onChosen));
}

void HashtagPicker::ShowLevels(const std::vector<const tables::LevelTableData*>& levels, Choice onChosen) {
  std::vector<PickerEntry> entries;
  for (const tables::LevelTableData* level : levels)
    AddEntry(entries, "OnClickBattleTag").SetTagContentByBattle(level->Id);
  ShowEntries(kLevelsTitle, std::move(entries), std::move(onChosen));
}

void HashtagPicker::ShowEntries(int titleID, std::vector<PickerEntry> entries, Choice onChosen) {
  // The notice for an empty list shares the title's text field, so nine line breaks push it down
  // into the empty space.
  SelectTitle = ui::Text(titleID) + (entries.empty() ? QString(9, '\n') + ui::Text(kNothingHeld) : QString());
  Entries.Clear();  // which also scrolls the list to its top
  Entries.Assign(std::move(entries));
  OnClickCallback = std::move(onChosen);
  isSelectPanelShow = true;
}

void HashtagPicker::OnClick(int id) {
  // Closing comes first because the callback may open the sheet again for a further choice;
  // closing afterwards would hide that new list.
  CloseSelectHashtagPanel();
  engine::Call(OnClickCallback, id);
}

}  // namespace screens

#include "moc_hashtag_picker.cpp"
