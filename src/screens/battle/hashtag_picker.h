// The sheet that lists themes, stage items, levels or offers, and closes when one is chosen. Its template is
// Stickers/PickerSheet.qml.
#pragma once

#include <QColor>
#include <functional>
#include <vector>

#include "engine/view/element.h"
#include "tables/level_rows.h"

namespace screens {

// A hashtag has a title on a colour; anything else has a picture.
struct PickerEntry {
  Q_GADGET
  VALUE_FIELD(int, ID)
  VALUE_FIELD(QString, operation)  // the name of its control
  VALUE_FIELD(QString, Title)
  VALUE_FIELD(QColor, Background)
  VALUE_FIELD(QUrl, ItemIcon)
  VALUE_FIELD(QString, Content)
  VALUE_FIELD(QString, CountText)

 public:
  // As a hashtag: a theme item, or a level.
  void SetTagContentByID(int id);
  void SetTagContentByBattle(int id);
  // As a picture: an item with its description, or with a level's name.
  void SetItemByID(int id);
  void SetBattleTagByID(int id);
  // A single piece shows no count.
  void SetCount(int Count);
};

class HashtagPicker : public view::Element {
  Q_OBJECT
  PAGE_STATE(bool, isSelectPanelShow)
  PAGE_STATE(QString, SelectTitle)
  PAGE_LIST(screens::PickerEntry, Entries)

 public:
  using Choice = std::function<void(int id)>;

  // The first two list what the bag holds, and answer with the item's id.
  void ShowThemes(Choice onChosen);
  void ShowItems(Choice onChosen);
  void ShowLevels(const std::vector<const tables::LevelTableData*>& levels, Choice onChosen);
  void ShowEntries(int titleID, std::vector<PickerEntry> entries, Choice onChosen);

  Q_INVOKABLE void OnClick(int id);
  Q_INVOKABLE void CloseSelectHashtagPanel() { isSelectPanelShow = false; }

 protected:
  void OnDisable() override { CloseSelectHashtagPanel(); }

 private:
  Choice OnClickCallback;
};

// A name in dark letters above its description.
QString PickerCaption(const QString& name, const QString& description);
// Its number of stages and its difficulty.
QString DescribeLevel(const tables::LevelTableData& level);

}  // namespace screens
