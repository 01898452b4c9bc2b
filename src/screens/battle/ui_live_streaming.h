// The frame of the live stream over a whole level: the viewers' comments and reactions, their number, the heart bar
// and the donations.
#pragma once

#include <QPointer>
#include <QStringList>
#include <deque>
#include <vector>

#include "battle/audience_state.h"
#include "screens/battle/live_comments.h"
#include "tables/enums.h"
#include "ui/ui_controller_basic.h"

namespace screens {

class UILiveStreaming : public ui::UIControllerBasic {
  Q_OBJECT
  PAGE_STATE(QQuickItem*, commentArea)
  PAGE_STATE(QQuickItem*, iconArea)
  PAGE_STATE(QQuickItem*, bulletCommentArea)
  PAGE_STATE(QQuickItem*, sensationArea)
  PAGE_STATE(QQuickItem*, effectView)

  // How far the chat is raised.
  PAGE_STATE(int, commentNode)
  PAGE_STATE(QString, viewer)
  PAGE_STATE(float, HeartBar)

 public:
  void Reset();
  void SetLiveStreamingState(bool isBattle);
  void SetPause(bool pause) { isPause = pause; }
  void PlayDonatePrefab(const QString& account, int money);
  void CreateSensationPointChange(int changeAmount);
  void AddComment(const battle::CommentComponent& cc);
  void CreateHeartIcon(int count, std::vector<tables::CommentIconType> iconType);
  static std::vector<tables::CommentIconType> GetIconType();

 protected:
  void Update() override;

 private:
  void TakeComment();
  void UpdateHeartBar();
  void AddBulletComment(const QUrl& source, const QString& text);
  void ArrangeBubbles();
  void RemoveOldestBubble();
  engine::Routine CreateIcons(int amount, int level, std::vector<tables::CommentIconType> kinds);

  std::deque<CommentObject*> commentObjectQueue;  // oldest first
  QStringList commentControl;                     // the latest flying texts
  QPointer<QQuickItem> DonateStiker;              // the latest banner
  int CurrentSensationalPoint = 0;
  float commentTime = 0;
  bool isPause = false;
};

UILiveStreaming& LiveOverlay();

}  // namespace screens
