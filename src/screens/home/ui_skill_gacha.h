// The choice of one of the runes in an opened pack. The pack stays in the bag until the choice is confirmed.
#pragma once

#include <optional>
#include <vector>

#include "screens/battle/rune_face.h"
#include "ui/ui_controller_basic.h"

namespace screens {

struct ItemOptionComponent {
  Q_GADGET
  VALUE_FIELD(screens::RuneFace, Face)
  VALUE_FIELD(QString, Title)
  VALUE_FIELD(QString, Content)
  VALUE_FIELD(bool, Grid)  // the selection mark
};

class UISkillGacha : public ui::UIControllerBasic {
  Q_OBJECT
  PAGE_LIST(screens::ItemOptionComponent, ItemOption)
  PAGE_STATE(QUrl, PackImage)
  PAGE_STATE(bool, ConfirmButton)
  PAGE_STATE(bool, RerollButton)

 public:
  void ShowSelectActionCard(const std::vector<core::CardPtr>& candidate, int usedItemId, bool isRefreshPage,
                            engine::Callback callback);
  // The choice can be left only by confirming it.
  void OnPressBackButton() override {}

  Q_INVOKABLE void OnClickOption(int index);
  Q_INVOKABLE void OnConfirm();
  Q_INVOKABLE void OnClickReorll(int index) { Reroll(index); }
  // Rerolls in the next frame.
  void PrepareReroll(int index) { rerollIndex = index; }
  void Reroll(int index);
  Q_SIGNAL void rerolled(int index);

 protected:
  void Update() override;

 private:
  std::vector<core::CardPtr> offered_;
  int itemID = 0;
  std::optional<int> selectedOption;
  std::optional<int> rerollIndex;
  bool isRefreshPage = false;
  engine::Callback refreshCallback;
};

}  // namespace screens
