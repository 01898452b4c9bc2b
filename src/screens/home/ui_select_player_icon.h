// The hero page's picker of the game mode, which is also the player's avatar.
#pragma once

#include "core/enums.h"
#include "engine/view/element.h"

namespace screens {

struct PlayerIconSelectItem {
  Q_GADGET
  VALUE_FIELD(int, mode)
  VALUE_FIELD(QUrl, icon)
  VALUE_FIELD(QString, title)
  VALUE_FIELD(QString, description)
  VALUE_FIELD(bool, isCurrent)

 public:
  static PlayerIconSelectItem Of(core::GameMode mode);

  bool operator==(const PlayerIconSelectItem&) const = default;
};

class UISelectPlayerIcon : public view::Element {
  Q_OBJECT
  PAGE_LIST(screens::PlayerIconSelectItem, selectArea)
  // Whether `Chosen` is described in place of the list.
  PAGE_STATE(bool, info)
  PAGE_STATE(screens::PlayerIconSelectItem, Chosen)

 public:
  void Show(engine::Callback onClose);

  Q_INVOKABLE void OnSelectIcon(int mode);
  Q_INVOKABLE void OnConfirmIcon();
  Q_INVOKABLE void OnClickPrevious() { info = false; }

 private:
  engine::Callback closeCallback;
  core::GameMode currentChooseMode = core::GameMode::Default;
};

}  // namespace screens
