// The hero's character sheet: attributes and their points, the worn equipment, and who the subscribers are.
#pragma once

#include "screens/home/equipment_info.h"
#include "screens/home/ui_select_player_icon.h"
#include "ui/item_template.h"
#include "ui/ui_controller_basic.h"

namespace screens {

struct HeroStat {
  Q_GADGET
  VALUE_FIELD(int, attribute)
  VALUE_FIELD(int, value)
  VALUE_FIELD(bool, isPending)

 public:
  bool operator==(const HeroStat&) const = default;
};

struct InfoEquipSlot {
  Q_GADGET
  VALUE_FIELD(int, type)
  VALUE_FIELD(bool, isWorn)
  VALUE_FIELD(QUrl, picture)
  VALUE_FIELD(QString, name)
  VALUE_FIELD(QString, level)
  VALUE_FIELD(bool, isNew)

 public:
  bool operator==(const InfoEquipSlot&) const = default;
};

struct SelectEquimentItem {
  Q_GADGET
  VALUE_FIELD(ui::ItemTemplate, cell)
  VALUE_FIELD(bool, isWorn)
};

struct SubscriberShare {
  Q_GADGET
  VALUE_FIELD(int, type)
  VALUE_FIELD(QString, name)
  VALUE_FIELD(QString, percent)
  VALUE_FIELD(float, fill)
};

class UIHeroInfo : public ui::UIControllerBasic {
  Q_OBJECT

 public:
  enum PanelState { None, Profile, Equipment, Analysis };
  Q_ENUM(PanelState)
  // The sheet that lies over the page.
  enum Overlay { NoOverlay, EquipmentChoice, ModeChoice };
  Q_ENUM(Overlay)

  PAGE_STATE(PanelState, Panel)
  PAGE_STATE(Overlay, OpenOverlay)
  PAGE_STATE(QString, Name)
  PAGE_STATE(QString, Level)
  PAGE_STATE(screens::PlayerIconSelectItem, PlayerIcon)
  PAGE_STATE(screens::UISelectPlayerIcon*, selectIconPanel)
  // 1 at the top of the page and 0 at its bottom.
  PAGE_STATE(float, scrollPosition, 1)

  PAGE_LIST(screens::HeroStat, Stats)
  PAGE_STATE(int, UnallocatePoint)
  PAGE_STATE(bool, UnallocatePointConfirmButton)
  PAGE_STATE(bool, ResetButton)
  PAGE_STATE(bool, FreeResetUsed)
  PAGE_STATE(bool, HeroInfoReddot)

  PAGE_LIST(screens::InfoEquipSlot, EquipGid)
  PAGE_STATE(bool, EquipPageReddot)
  PAGE_STATE(QString, SelectPartTitle)
  PAGE_LIST(screens::SelectEquimentItem, SelectEquimentGrid)
  // Whether `Info` is described in place of the choice list.
  PAGE_STATE(bool, InfoPart)
  PAGE_STATE(screens::EquipmentInfo, Info)
  PAGE_STATE(QString, InfoLevel)
  PAGE_STATE(QString, InfoFunctionButtonText)
  // The piece chosen from the list is the one already worn.
  PAGE_STATE(bool, ChoseWornPiece)

  PAGE_STATE(QString, Subscriber)
  PAGE_LIST(screens::SubscriberShare, SubscriberRatio)
  PAGE_STATE(bool, AnalysisReddot)

 public:
  // Selects the profile at the end of the frame: follow it with `DelaySwitchPanel` for another panel.
  void Show() override;
  void SwitchPanel(PanelState state);
  void DelaySwitchPanel(PanelState state);
  void SetEquipmentPage();
  // Puts on a piece of the inventory, once the player has agreed where it changes the rune board.
  void Equip(tables::EquipmentType type, int index);

  Q_INVOKABLE void OnClickProfile() { SwitchPanel(Profile); }
  Q_INVOKABLE void OnClickEquipPanel() { SwitchPanel(Equipment); }
  Q_INVOKABLE void OnClickAnalysisPanel() { SwitchPanel(Analysis); }

  Q_INVOKABLE void AddBasicPoint(int attribute);
  Q_INVOKABLE void SubstractBasicPoint(int attribute);
  Q_INVOKABLE void OnConfirmLevelUp();
  Q_INVOKABLE void OnClickResetAttribute();
  Q_INVOKABLE void OnClickSelectIcon();
  Q_INVOKABLE void OnCloseSelectIcon();

  Q_INVOKABLE void OnClickEquipment(int type);
  Q_INVOKABLE void DirectShowInfo(int type);
  Q_INVOKABLE void OnClickNewEquipment(int InvetoryIndex);
  Q_INVOKABLE void OnClickInfoPrevious();
  Q_INVOKABLE void OnClickEquipOnInfo();
  Q_INVOKABLE void OnClickDisarm();
  Q_INVOKABLE void CloseSelectEquipment();

  Q_INVOKABLE void OnClickAnalysisInfo();
  Q_INVOKABLE void OnClickLevelReward();

 private:
  static constexpr int kWornPiece = -1;

  void SetProfile();
  void OnConfirmreset();
  void OnConfirmUseResetScroll();
  void SetAnalysis();
  void OpenChoice(tables::EquipmentType type);
  void ShowInfo(const core::EquipmentPtr& piece);
  void SetOverlay(Overlay overlay);
  engine::Routine Glide(bool toTop);

  tables::EquipmentType CurrentSelectEquipment = tables::EquipmentType::None;
  int CurrentEquipmentIndex = kWornPiece;
  engine::RoutineId glide_ = 0;
};

}  // namespace screens
