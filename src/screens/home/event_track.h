// The reward track of a limited-time event, and what happens when an event's page is opened.
#pragma once

#include "screens/home/reward_track.h"
#include "tables/enums.h"

namespace screens {

class EventTrack : public RewardTrack {
  Q_OBJECT
  PAGE_STATE(QString, Title)
  PAGE_STATE(QUrl, Banner)
  // How many boxes the gacha button would list.
  PAGE_STATE(int, GachaCount)

 public:
  Q_INVOKABLE void OnClickNormalGacha();

 protected:
  // Shows the page, and the first time also starts the event's story. Without the downloaded art it offers the
  // download instead and answers false.
  bool Open(tables::EventRewardType type);
  static void ShowHelp(tables::EventRewardType type);
  int Score() const;

  virtual engine::OrderedMap<int, int> GachaItems() const;
  virtual int ShortfallText(Lane lane) const = 0;

  Track ReadTrack() const override;
  bool Claim(int level, Lane lane) override;
  void ShowRefused(int level, Lane lane) override;
  void Update() override;

  tables::EventRewardType eventRewardType = tables::EventRewardType::None;
};

}  // namespace screens
