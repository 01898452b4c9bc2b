// The poll of a story. Its result is fixed; the record keeps only that the player has voted.
#pragma once

#include "engine/view/element.h"

namespace screens {

class VoteDialog : public view::Element {
  Q_OBJECT
  PAGE_STATE(QString, Content)
  PAGE_STATE(QString, LeftOption)
  PAGE_STATE(QString, RightOption)
  PAGE_STATE(QString, LeftPercentage)
  PAGE_STATE(QString, RightPercentage)
  // The widths of the two bars, as parts of the whole.
  PAGE_STATE(float, Left, 0.5f)
  PAGE_STATE(float, Right, 0.5f)
  PAGE_STATE(bool, ShowsResult)

 public:
  void Init(int content, int leftContent, int rightContent, int leftPercentage, int rightPercentage, int dataIndex);
  Q_INVOKABLE void OnClickOption();

 protected:
  void Update() override;

 private:
  void SetDialogStatus();
  void SetOptionByDefault() { CalcOption(1); }
  // From the even split at 0 to the result at 1.
  void CalcOption(float progress);

  bool isInteract = false;
  int dataIndex = 0;
  int leftPercentageNum = 0;
  int rightPercentageNum = 0;
  float animationTime = 0;
};

}  // namespace screens
