// The one clock: the length of the current frame, game time and its scale, and the device's date.
#pragma once

#include <QDateTime>
#include <optional>

namespace engine {

inline constexpr float kFrameSeconds = 1.0f / 60;

// Game time of the current frame, that is, real time multiplied by the scale.
float DeltaTime();
float UnscaledDeltaTime();
double GameTime();
float TimeScale();
void SetTimeScale(float scale);

// Dates are what the device's clock reads and belong to no zone. They are carried as UTC so that no arithmetic on
// them meets a daylight-saving gap: make them with `MakeDate`, or derive them from `Now`.
QDateTime Now();
void SetNow(const QDateTime& now);
QDateTime MakeDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// Reads "2022-02-01T10:00:00".
std::optional<QDateTime> ParseDate(const QString& text);

// For the runtime and the frame loop. The date of a stepped clock moves only with the frames.
void ResetClock(bool stepped, const std::optional<QDateTime>& now);
void AdvanceClock(float realSeconds);

}  // namespace engine
