// The region map through which every level is entered, with its filter and the entries to events and daily quests.
#pragma once

#include <QVariantList>
#include <optional>
#include <vector>

#include "engine/ordered_map.h"
#include "tables/enums.h"
#include "ui/ui_controller_basic.h"

namespace screens {

// The button of one kind of level in one region.
struct RegionButton {
  Q_GADGET
  VALUE_FIELD(int, region)
  VALUE_FIELD(int, levelType)
  VALUE_FIELD(QString, kind)  // the level type's name
  VALUE_FIELD(bool, locked)
  // Its place in the region's row of buttons, and the length of that row.
  VALUE_FIELD(int, place)
  VALUE_FIELD(int, rowLength)

  bool operator==(const RegionButton&) const = default;
};

class UIStageSelect : public ui::UIControllerBasic {
  Q_OBJECT
  // From the template, in the map's units: where each region's buttons stand, by region number, and the height that
  // is in the middle of the view.
  PAGE_STATE(QVariantList, regionSpots)
  PAGE_STATE(qreal, viewCentre)

  PAGE_LIST(screens::RegionButton, Buttons)
  PAGE_STATE(bool, FilterPage)
  // The names of the level types that the filter lets through.
  PAGE_STATE(QStringList, FiltersOn)
  PAGE_STATE(bool, FilterAll)
  // The names of the running events.
  PAGE_STATE(QStringList, EventButtons)
  PAGE_STATE(bool, DailyQuestDot)

 public:
  UIStageSelect();

  void Show() override;
  // A daily or weekly reset may have taken a stream or an event away, or brought one.
  void UpdatePage() override;
  void OnPressBackButton() override;
  void ShowAvailableLabel();
  void UpdateUIAfterPopup();

  Q_INVOKABLE void OnClickRegion(int type, int levelType);
  Q_INVOKABLE void ShowStoryBlock();
  Q_INVOKABLE void OnClickEventReward();
  Q_INVOKABLE void OnClickDailyQuest();
  Q_INVOKABLE void OnClickLive() { Close(); }

  Q_INVOKABLE void OnClickFilter() { FilterPage = true; }
  Q_INVOKABLE void OnClickFilterClose();
  Q_INVOKABLE void OnClickFilterAll();
  Q_INVOKABLE void OnClickFilterStory() { Toggle({tables::LevelType::STORY}); }
  Q_INVOKABLE void OnClickFilterWeekly() { Toggle({tables::LevelType::WEEKLYMISSION}); }
  Q_INVOKABLE void OnClickFilterDaily() { Toggle({tables::LevelType::DAILYMISSION}); }
  Q_INVOKABLE void OnClickFilterVostrel() { Toggle({tables::LevelType::SIDESTORY}); }
  Q_INVOKABLE void OnClickFilterPride() { Toggle({tables::LevelType::PRIDEPARADE}); }
  Q_INVOKABLE void OnClickFilterPandemic() { Toggle({tables::LevelType::PANDEMIC}); }
  Q_INVOKABLE void OnClickFilterNewyear() {
    Toggle({tables::LevelType::NEWYEARSTORY, tables::LevelType::EVENTDAILYMISSION});
  }

  // Asks the template to bring that height of the map to the middle of the view.
  Q_SIGNAL void scrollRequested(qreal centre);
  // The same for a spot of the map, which a zoomed map may also have to bring in from the side.
  Q_SIGNAL void spotRequested(QPointF spot);

 private:
  void Toggle(std::initializer_list<tables::LevelType> types);
  void UpdateFilterTag();
  // An entry for each event that runs today.
  void ShowRunningEvents();
  // The region of the newest open story, 0 for none.
  int PlacePins();
  void ShowTutorial();
  // Whether the map shows an open button, of that kind when one is given; then the first is brought to the middle of
  // the view at once.
  bool BringIntoView(std::optional<tables::LevelType> kind);
  engine::Routine MoveTo(qreal goal, float seconds);

  engine::OrderedMap<tables::LevelType, bool> FilterTags;
  engine::RoutineId glide_ = 0;
};

}  // namespace screens
