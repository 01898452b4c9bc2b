// How values of the saved record travel as Protocol Buffers fields. A saved type lists its members once, in
// `Members(wire, value)`; the Writer and the Reader each walk that list.
#pragma once

#include <QDateTime>
#include <QString>
#include <chrono>
#include <concepts>
#include <memory>
#include <optional>
#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>
#include <string>
#include <utility>
#include <vector>

#include "core/record/dates.h"
#include "engine/ordered_map.h"

namespace core::wire {

using Number = protozero::pbf_tag_type;
using Span = std::chrono::milliseconds;

// T, const or not, so that one list of members serves both directions.
template <class Value, class T>
concept Is = std::same_as<std::remove_const_t<Value>, T>;

template <class T>
concept Varint = std::integral<T> || std::is_enum_v<T>;

struct Malformed : protozero::exception {};

// A time span, or a date as its distance from 1970: a count of the largest unit that divides it.
struct Ticks {
  static Ticks From(Span span);
  static Ticks From(const QDateTime& date);
  // Both throw Malformed for an unknown unit or a value out of range.
  Span ToSpan() const;
  QDateTime ToDate() const;

  int64_t count = 0;
  int unit = 0;
};

void Members(auto& wire, Is<Ticks> auto& ticks) {
  wire(1, ticks.count);
  wire(2, ticks.unit);
}

// A pair, and so a dictionary's entry, writes both halves even when they are zero.
void Members(auto& wire, auto& pair) requires requires { pair.first, pair.second; }
{
  wire.Always(1, pair.first);
  wire.Always(2, pair.second);
}

class Writer {
 public:
  explicit Writer(std::string& bytes) : bytes_(bytes), out_(bytes) {}

  // A member at its zero value is left out.
  template <class T>
  void operator()(Number number, const T& value) {
    if (!IsZero(value)) Always(number, value);
  }

  void Always(Number number, Varint auto value) { out_.add_int32(number, static_cast<int32_t>(value)); }
  void Always(Number number, int64_t value) { out_.add_sint64(number, value); }
  void Always(Number number, float value) { out_.add_float(number, value); }
  void Always(Number number, Span value) { Always(number, Ticks::From(value)); }
  void Always(Number number, const QDateTime& value) { Always(number, Ticks::From(value)); }
  void Always(Number number, const QString& value) {
    const QByteArray text = value.toUtf8();
    out_.add_string(number, text.constData(), static_cast<size_t>(text.size()));
  }
  template <class T>
  void Always(Number number, const std::optional<T>& value) {
    if (value) Always(number, *value);
  }
  template <class T>
  void Always(Number number, const std::shared_ptr<T>& value) {
    if (value) Always(number, *value);
  }
  template <class T>
  void Always(Number number, const std::vector<T>& list) {
    for (const T& element : list) Always(number, element);
  }
  template <class K, class V>
  void Always(Number number, const engine::OrderedMap<K, V>& map) {
    for (const auto& entry : map) Always(number, entry);
  }
  template <class T>
  requires std::is_class_v<T>
  void Always(Number number, const T& record) {
    Nested(number, [&](Writer& inner) { Members(inner, record); });
  }

  // A message whose members `list` names.
  void Nested(Number number, auto list) {
    const size_t before = bytes_.size();
    {
      Writer inner(*this, number);
      list(inner);
    }
    // The library takes an empty message back, but here it means "present, with all its defaults".
    if (bytes_.size() == before) out_.add_message(number, "", 0);
  }

 private:
  Writer(Writer& parent, Number number) : bytes_(parent.bytes_), out_(parent.out_, number) {}

  template <class T>
  static bool IsZero(const T& value) {
    if constexpr (std::is_scalar_v<T> || std::same_as<T, Span> || std::same_as<T, QString>) {
      return value == T{};
    } else if constexpr (std::same_as<T, QDateTime>) {
      return !value.isValid() || value == MinDate();
    } else if constexpr (requires { value.first.has_value(); }) {
      return !value.first && !value.second;
    } else {
      return false;
    }
  }

  std::string& bytes_;
  protozero::pbf_writer out_;
};

// Reads one message into a constructed value. Throws a `protozero::exception` at anything malformed.
class Reader {
 public:
  explicit Reader(protozero::data_view bytes, int depth = 0) : in_(bytes), depth_(depth) {
    if (depth > kMaxDepth) throw Malformed();
  }

  // Offers each field to the members that `list` names, and skips those that none takes.
  void ReadAll(auto list) {
    while (in_.next()) {
      pending_ = in_.tag();
      list(*this);
      if (pending_ != 0) in_.skip();
    }
  }

  void operator()(Number number, auto& value) {
    if (Takes(number)) Read(value);
  }
  void Always(Number number, auto& value) { (*this)(number, value); }
  void Nested(Number number, auto list) {
    if (Takes(number)) Reader(Bytes(), depth_ + 1).ReadAll(list);
  }

 private:
  using Type = protozero::pbf_wire_type;

  // Cards nest through their supports, so damaged bytes could otherwise exhaust the stack.
  static constexpr int kMaxDepth = 32;

  bool Takes(Number number) {
    if (number != pending_) return false;
    pending_ = 0;
    return true;
  }
  protozero::pbf_reader& Field(Type type) {
    if (in_.wire_type() != type) throw Malformed();
    return in_;
  }
  protozero::data_view Bytes() { return Field(Type::length_delimited).get_view(); }
  Ticks ReadTicks() {
    Ticks ticks;
    Read(ticks);
    return ticks;
  }

  template <Varint T>
  void Read(T& value) {
    value = static_cast<T>(Field(Type::varint).get_int32());
  }
  void Read(int64_t& value) { value = Field(Type::varint).get_sint64(); }
  void Read(float& value) { value = Field(Type::fixed32).get_float(); }
  void Read(Span& value) { value = ReadTicks().ToSpan(); }
  void Read(QDateTime& value) { value = ReadTicks().ToDate(); }
  void Read(QString& value) {
    const protozero::data_view text = Bytes();
    value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  }
  template <class T>
  void Read(std::optional<T>& value) {
    Read(value.emplace());
  }
  template <class T>
  void Read(std::shared_ptr<T>& value) {
    value = std::make_shared<T>();
    Read(*value);
  }
  template <class T>
  void Read(std::vector<T>& list) {
    if constexpr (Varint<T>) {
      // We never pack a list, but the format lets any other writer do so.
      if (in_.wire_type() == Type::length_delimited) {
        for (int32_t element : in_.get_packed_int32()) list.push_back(static_cast<T>(element));
        return;
      }
    }
    Read(list.emplace_back());
  }
  template <class K, class V>
  void Read(engine::OrderedMap<K, V>& map) {
    std::pair<K, V> entry{};
    Read(entry);
    if constexpr (!std::is_scalar_v<V>) {
      if (!entry.second) return;
    }
    map[entry.first] = std::move(entry.second);
  }
  template <class T>
  requires std::is_class_v<T>
  void Read(T& record) {
    Reader(Bytes(), depth_ + 1).ReadAll([&](Reader& inner) { Members(inner, record); });
  }

  protozero::pbf_reader in_;
  int depth_;
  Number pending_ = 0;
};

}  // namespace core::wire
