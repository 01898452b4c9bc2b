/*
 * Keeps a log of events in one file, a JSON object to a line, and reads it back. LogEvent appends
 * and first drops the older part when the file would outgrow its limit. The user id is shared
 * state: it is stamped on each event as it is written, so a change leaves earlier lines alone.
 */
#include "platform/analytics.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "engine/clock.h"
#include "engine/runtime.h"

namespace platform {
namespace {

constexpr qint64 kMaxFileSize = 256 * 1024;

QString currentUserId;

QString Folder() { return engine::DataDir() + "/hosted"; }
QString EventFile() { return Folder() + "/analytics.jsonl"; }

QByteArray ToLine(const QString& name, const std::vector<EventParameter>& parameters) {
  QJsonArray pairs;  // An object would lose the parameters' order.
  for (const EventParameter& parameter : parameters) {
    pairs.append(QJsonArray{parameter.name, std::visit([](const auto& v) { return QJsonValue(v); }, parameter.value)});
  }
  const QJsonObject event{
      {"event", name}, {"parameters", pairs}, {"time", engine::Now().toString(Qt::ISODate)}, {"user", currentUserId}};
  return QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n';
}

void DropOlderHalf(QFile& file) {
  // From a full 256 KiB file this keeps just under the last 128 KiB. The minimum keeps the start
  // from turning negative in a smaller file.
  file.seek(file.size() - std::min(file.size(), kMaxFileSize / 2));
  file.readLine();  // The cut falls inside a line.
  const QByteArray kept = file.readAll();
  file.resize(0);
  file.write(kept);
}

}  // namespace

void LogEvent(const QString& name, const std::vector<EventParameter>& parameters) {
  QFile file(EventFile());
  // Opening creates a missing file but not a missing folder.
  if (!file.exists()) QDir().mkpath(Folder());
  if (!file.open(QIODevice::ReadWrite | QIODevice::Append)) return;  // Statistics never disturb the game.
  const QByteArray line = ToLine(name, parameters);
  if (file.size() + line.size() > kMaxFileSize) DropOlderHalf(file);
  file.write(line);
}

void SetAnalyticsUserId(const QString& userId) {
  currentUserId = userId;
  // The id outlives a runtime within the process, so it is cleared for the next one.
  engine::AtRuntimeEnd([] { currentUserId.clear(); });
}

std::vector<AnalyticsEvent> LoggedEvents() {
  std::vector<AnalyticsEvent> events;
  QFile file(EventFile());
  if (!file.open(QIODevice::ReadOnly)) return events;
  while (!file.atEnd()) {
    const QJsonObject line = QJsonDocument::fromJson(file.readLine()).object();
    AnalyticsEvent event{line["event"].toString(), {}, line["user"].toString()};
    for (const QJsonValue pair : line["parameters"].toArray()) {
      EventParameter parameter{pair[0].toString(), pair[1].toInt()};
      // Text reads as 0 through toInt, so it replaces the number here and the value keeps its
      // type.
      if (pair[1].isString()) parameter.value = pair[1].toString();
      event.parameters.push_back(parameter);
    }
    events.push_back(event);
  }
  return events;
}

}  // namespace platform
