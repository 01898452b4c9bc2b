// Turns a photo of the gallery into a story: the player decorates it, shares it, waits and claims what it has earned.
#pragma once

#include <QPointer>

#include "screens/battle/hashtag_picker.h"
#include "screens/battle/sticker_canvas.h"
#include "tables/table_manager.h"
#include "ui/ui_controller_basic.h"

namespace screens {

// A card of the gallery.
struct GalleryPrefab {
  Q_GADGET
  VALUE_FIELD(QUrl, Background)
  VALUE_FIELD(QString, WaitingTime)
  VALUE_FIELD(QString, Coin)
  VALUE_FIELD(QString, Subscriber)
  VALUE_FIELD(bool, HotObject)
  VALUE_FIELD(bool, HighlightObject)
};

struct ShareDrop {
  Q_GADGET
  VALUE_FIELD(QUrl, picture)
  // Empty once the drop has come out.
  VALUE_FIELD(QString, probability)
};

class ShareStory : public ui::UIControllerBasic {
  Q_OBJECT

 public:
  enum ShareStoryStatus { None, Wait, Done };
  Q_ENUM(ShareStoryStatus)

  PAGE_STATE(QQuickItem*, sceneRoot)
  PAGE_STATE(screens::StickerCanvas*, tagObjectRoot)
  PAGE_STATE(screens::HashtagPicker*, selectHashtagPanel)

  PAGE_STATE(ShareStoryStatus, pageStatus, None)
  // A photo has been chosen and is not shared yet.
  PAGE_STATE(bool, SharePanel)
  PAGE_STATE(int, currentSelectIndex)
  PAGE_STATE(int, ItemTag)
  PAGE_STATE(int, ThemeTag)

  // What the photo promises, has earned so far or pays, by the state of the page.
  PAGE_STATE(QString, Subscriber)
  PAGE_STATE(QString, Coin)
  PAGE_LIST(screens::ShareDrop, Drops)
  PAGE_STATE(QString, TimeRemaining)
  PAGE_STATE(float, Progress)

  PAGE_STATE(bool, isGalaryShow)
  PAGE_LIST(screens::GalleryPrefab, Gallery)
  PAGE_STATE(int, EmptySlots)

 public:
  void Show() override;
  void Close() override;
  void OnPressBackButton() override;

  Q_INVOKABLE void OnClickGalary();
  Q_INVOKABLE void CloseGalary() { isGalaryShow = false; }
  Q_INVOKABLE void OnSelectShareStory(int index);
  Q_INVOKABLE void OnClickDeletePhoto(int index);
  Q_INVOKABLE void OnClickEmptyPhoto();

  Q_INVOKABLE void ShowSelectItemPanel();
  Q_INVOKABLE void ShowSelectThemePanel();
  Q_INVOKABLE void OnClickShare();
  Q_INVOKABLE void OnClickResult();

 protected:
  void componentComplete() override;
  void Update() override;

 private:
  using Photo = tables::ShareStoryTableData;

  void Init();
  void SwitchPanel(ShareStoryStatus status);
  void SetSharePanel(const Photo& photo);
  void ShowWait(const Photo& photo);
  void ShowResult();
  // The drops that `drops` names, with their chances until they have been rolled.
  void SetDrops(const Photo& drops);
  void ReConstructPreviousScene(const Photo& photo);
  void ResetPageAfterResult();
  void SetShareStoryBackgroundPrefab(const QString& name);

  void UpdateGalary();
  void ConfirmDeletePhoto(int deleteIndex);

  static void OnConfirmToStageSelect();
  void SetItemTag(int itemID);
  void SetThemeTag(int itemID);
  void SetAdditionalShareReward();

  QPointer<QQuickItem> scene_;
  Photo PredictData;
};

}  // namespace screens
