// The analytics service: named events with parameters, and the user they belong to. The stand-in sends nothing
// anywhere: it appends the events, one JSON object a line, to a file of bounded size in the data folder.
#pragma once

#include <QString>
#include <variant>
#include <vector>

namespace platform {

// The service's standard events.
inline constexpr char kEventAppOpen[] = "app_open";
inline constexpr char kEventScreenView[] = "screen_view";
inline constexpr char kEventTutorialBegin[] = "tutorial_begin";
inline constexpr char kEventLevelStart[] = "level_start";
inline constexpr char kEventLevelEnd[] = "level_end";
inline constexpr char kEventLevelUp[] = "level_up";
inline constexpr char kEventEarnVirtualCurrency[] = "earn_virtual_currency";
inline constexpr char kEventSpendVirtualCurrency[] = "spend_virtual_currency";

struct EventParameter {
  QString name;
  std::variant<QString, int> value;

  bool operator==(const EventParameter&) const = default;
};

struct AnalyticsEvent {
  QString name;
  std::vector<EventParameter> parameters;
  QString userId;
};

void LogEvent(const QString& name, const std::vector<EventParameter>& parameters = {});

// Later events carry this id.
void SetAnalyticsUserId(const QString& userId);

// The events that the stand-in still holds, oldest first.
std::vector<AnalyticsEvent> LoggedEvents();

}  // namespace platform
