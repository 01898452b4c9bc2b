/*
 * Turns tile maps into JSON text and back, and draws ids from a tile area's pool. Loading goes
 * through the `Read` overloads, one for each kind of value, and a single unsound value rejects the
 * whole map. Saving goes through the matching `Written` overloads. Both sides walk a tile through
 * `TileMembers`, which keeps the keys they use the same.
 */
#include "map/map_data.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/global_define.h"
#include "engine/files.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/runtime.h"

namespace map {
namespace {

// Keeps a tile's tag within an int, wherever the map is shifted.
constexpr int kFarthestTile = 100000;

QString FileOf(int id) { return engine::Format("Json/Map_{0:00000}.json", id); }

// The one list of a tile's stored fields, for reading and writing alike. A field added here is
// both saved and loaded, and the order here is the order in the file.
void TileMembers(auto& tile, auto member) {
  member("Coordinate_X", tile.Coordinate_X);
  member("Coordinate_Y", tile.Coordinate_Y);
  member("tileFunctionType", tile.tileFunctionType);
  member("groundViewType", tile.groundViewType);
  member("GroundViewName", tile.GroundViewName);
  member("ObjectName", tile.ObjectName);
  member("Parameter", tile.Parameter);
  member("Viewer", tile.Viewer);
  member("isTileFunctionDone", tile.isTileFunctionDone);
}

// Each reader is false for a value of another kind.
bool Read(const QJsonValue& json, QString& text) {
  text = json.toString();
  return json.isString();
}

bool Read(const QJsonValue& json, bool& flag) {
  flag = json.toBool();
  return json.isBool();
}

template <class Number>
requires std::is_same_v<Number, int> || std::is_enum_v<Number>
bool Read(const QJsonValue& json, Number& number) {
  // `toInt()` gives 0 for a fraction or a number beyond an int, so the comparison below rejects
  // both: 3.0 is read as 3, while 3.5 is compared with 0 and fails.
  number = static_cast<Number>(json.toInt());
  return json.isDouble() && json.toDouble() == json.toInt();
}

bool Read(const QJsonValue& json, QVector3D& position) {
  // A coordinate that is absent or no number reads as 0; only a value that is no object is
  // refused.
  position = QVector3D(json[u"x"].toDouble(), json[u"y"].toDouble(), json[u"z"].toDouble());
  return json.isObject();
}

bool Read(const QJsonValue& json, TileData& tile) {
  bool sound = json.isObject();
  TileMembers(tile, [&](const char* key, auto& value) {
    const QJsonValue member = json[QLatin1String(key)];
    // A missing member keeps its default, so `{"Coordinate_X":2}` is a tile at (2, 0) with green
    // grass. After the first unsound member no other is read.
    sound = sound && (member.isUndefined() || Read(member, value));
  });
  const auto inReach = [](int coordinate) { return -kFarthestTile <= coordinate && coordinate <= kFarthestTile; };
  // An enum read from a number can hold any int, so the ground type is held to its range here, 0
  // to 3.
  return sound && inReach(tile.Coordinate_X) && inReach(tile.Coordinate_Y) &&
         tile.groundViewType >= GroundViewType::FileName && tile.groundViewType <= GroundViewType::Bush_Green;
}

template <class Entry>
bool Read(const QJsonValue& json, std::vector<Entry>& list) {
  // A failed entry stays in the list half read, which does no harm because `Parse` then discards
  // the map. A value that is no array skips the loop and fails at the end, while an empty array
  // passes.
  for (const QJsonValue entry : json.toArray()) {
    if (!Read(entry, list.emplace_back())) return false;
  }
  return json.isArray();
}

// Qt's own writer sorts the keys, and the file keeps them in the order of the fields.
QString Written(const QJsonValue& value) {
  // A JSON document holds only an array or an object, so the value is wrapped in an array and the
  // brackets are cut off again: 5 becomes `[5]` and then `5`. Strings get their quotes and escapes
  // this way.
  return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).mid(1).chopped(1));
}

QString Written(const QVector3D& position) {
  return Written(QJsonValue(QJsonObject{{"x", position.x()}, {"y", position.y()}, {"z", position.z()}}));
}

QString Written(const TileData& tile) {
  QStringList members;
  TileMembers(tile, [&]<class Value>(const char* key, const Value& value) {
    using Plain = std::conditional_t<std::is_enum_v<Value>, int, Value>;
    // Enums are turned into an int first, the form in which the reader expects them.
    members << Written(QJsonValue(key)) + ':' + Written(QJsonValue(static_cast<Plain>(value)));
  });
  return '{' + members.join(',') + '}';
}

template <class Entry>
QString Written(const std::vector<Entry>& list) {
  QStringList entries;
  for (const Entry& entry : list) entries << Written(entry);
  return '[' + entries.join(',') + ']';
}

}  // namespace

QVector3D TilePosition(int x, int y) {
  const core::TilePosition position = core::GlobalDefine::GetTilePosition(x, y);
  return {position.x, position.y, position.z};
}

// Missing keys are no error: `{}` gives a map with id 0 and no tiles. There may be more background
// positions than names, but not fewer, since the builder looks up a position for every name.
std::optional<MapData> MapData::Parse(const QByteArray& text) {
  const QJsonDocument json = QJsonDocument::fromJson(text);
  const auto member = [&](QStringView key, auto& value) { return json[key].isUndefined() || Read(json[key], value); };
  MapData md;
  const bool sound = json.isObject() && member(u"MapID", md.MapID) && member(u"tiles", md.tiles) &&
                     member(u"BackgoundObjectName", md.BackgoundObjectName) &&
                     member(u"BackgoundPosition", md.BackgoundPosition) &&
                     md.BackgoundPosition.size() >= md.BackgoundObjectName.size();
  return sound ? std::optional(std::move(md)) : std::nullopt;
}

std::optional<MapData> MapData::LoadMapDataFromJson(int id) {
  const auto text = engine::ReadResource(FileOf(id));
  auto md = text ? Parse(*text) : std::nullopt;
  // No text means that the file was not read; text without a map means that `Parse` refused it.
  if (!md) engine::LogError("The map file " + FileOf(id) + (text ? " is malformed" : " is missing"));
  return md;
}

bool MapData::SaveMapDataToJson(const MapData& md) {
  const QString path = engine::DataDir() + "/Resources/" + FileOf(md.MapID);
  // All four values go into a single `arg` call, which replaces in one pass. In chained calls, a
  // name containing "%2" would be taken for a placeholder.
  const QString text = QString(R"({"MapID":%1,"tiles":%2,"BackgoundObjectName":%3,"BackgoundPosition":%4})")
                           .arg(QString::number(md.MapID), Written(md.tiles), Written(md.BackgoundObjectName),
                                Written(md.BackgoundPosition));
  // The folder is made first, as it may not exist yet.
  if (QDir().mkpath(QFileInfo(path).path()) && engine::WriteFileAtomically(path, text.toUtf8())) return true;
  engine::LogError("The map cannot be written to " + path);
  return false;
}

int TileAreaCache::PopTileID() {
  if (TileID.empty()) return 0;
  // Relies on the upper bound being left out of the draw, because `begin() + size()` is no
  // element.
  const auto drawn = TileID.begin() + engine::RandomInt(0, static_cast<int>(TileID.size()));
  const int id = *drawn;
  // Each entry is drawn at most once: a pool of 4 and 9 gives both in random order, then 0.
  TileID.erase(drawn);
  return id;
}

}  // namespace map
