// The profile of an account: who its audience is and, for a person, their attributes and equipment.
#pragma once

#include "tables/table_manager.h"
#include "ui/ui_controller_basic.h"

namespace screens {

// The part of the audience that is of one kind.
struct AudienceShare {
  Q_GADGET
  VALUE_FIELD(QString, name)
  VALUE_FIELD(QString, percentage)
  // Measured against the largest part.
  VALUE_FIELD(float, fill)
};

struct ProfileSlot {
  Q_GADGET
  VALUE_FIELD(QString, part)
  VALUE_FIELD(QUrl, picture)
  VALUE_FIELD(bool, isEmpty)
};

class UIAudienceProfile : public ui::UIControllerBasic {
  Q_OBJECT

 public:
  enum AudiencePanelState { None, Attribute, Equipment, Analysis };
  Q_ENUM(AudiencePanelState)

  PAGE_STATE(QUrl, BannerImage)
  PAGE_STATE(QUrl, AvatarImage)
  PAGE_STATE(QString, Name)
  PAGE_STATE(QString, Level)
  PAGE_STATE(bool, Verified)
  PAGE_STATE(bool, IsPersonal)
  PAGE_STATE(AudiencePanelState, OpenPanel, None)
  PAGE_STATE(QString, TotalSubscriber)
  PAGE_LIST(screens::AudienceShare, SubscriberRatio)
  // HP, ATK, DEF, INT, LUK, CHR and HUM.
  PAGE_LIST(int, Attributes)
  PAGE_LIST(screens::ProfileSlot, Equip)
  // The popup that describes a piece of equipment.
  PAGE_STATE(bool, BlackBackground)
  PAGE_STATE(QUrl, InfoIcon)
  PAGE_STATE(QString, InfoTitle)
  PAGE_STATE(QString, InfoContent)

 public:
  using UIControllerBasic::Show;
  void Show(int accountID);

  Q_INVOKABLE void OnClickSwitchAttribute() { SwitchPanel(Attribute); }
  Q_INVOKABLE void OnClickSwitchEquipment() { SwitchPanel(Equipment); }
  Q_INVOKABLE void OnClickSitchAnalysis() { SwitchPanel(Analysis); }
  Q_INVOKABLE void OnClcikShowInfo(const QString& part);
  Q_INVOKABLE void OnClickCloseInfo() { BlackBackground = false; }

 private:
  void Init(int accountID);
  void SwitchPanel(AudiencePanelState state) { OpenPanel = state; }
  void FillAnalysis();
  void FillEquipment();

  tables::AccountProfileTableData cacheData;
};

void ShowProfile(int accountID);

}  // namespace screens
