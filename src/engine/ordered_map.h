// A dictionary that walks its entries in the order in which their keys were first added.
#pragma once

#include <QHash>
#include <QString>
#include <initializer_list>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/log.h"

namespace engine {

// As with a vector, adding or erasing an entry ends pointers and references to the others.
template <class Key, class Value>
class OrderedMap {
 public:
  using value_type = std::pair<Key, Value>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  // A key listed twice keeps the place of its first entry but takes the value of its last, since
  // the pairs go through `operator[]` in turn.
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  // What `at` calls the dictionary when a key is missing.
  void setName(const QString& name) { name_ = name; }

  const Value* find(const Key& key) const {
    const auto position = positions_.find(key);
    return position == positions_.end() ? nullptr : &entries_[position->second].second;
  }
  // Reuses the const search; casting const away is allowed because this overload runs on a
  // non-const dictionary.
  Value* find(const Key& key) { return const_cast<Value*>(std::as_const(*this).find(key)); }
  bool contains(const Key& key) const { return positions_.contains(key); }

  const Value& at(const Key& key) const {
    if (const Value* value = find(key)) return *value;
    throw Error((name_.isEmpty() ? QStringLiteral("A dictionary") : name_) + " has no entry " + Describe(key));
  }
  Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

  // A replaced value keeps its place in the order.
  Value& operator[](const Key& key) {
    // The size is read before the append, so it is the index the new entry will get. A key already
    // present keeps its stored index and nothing is appended.
    const auto [position, added] = positions_.try_emplace(key, entries_.size());
    if (added) entries_.emplace_back(key, Value{});
    return entries_[position->second].second;
  }

  bool erase(const Key& key) {
    const auto position = positions_.find(key);
    if (position == positions_.end()) return false;
    // Copied out first, because erasing the map's entry ends `position`.
    const size_t index = position->second;
    positions_.erase(position);
    entries_.erase(entries_.begin() + index);
    // Entries behind the gap have moved down by one. With a, b, c at 0, 1, 2, erasing b leaves a
    // at 0 and turns c's 2 into 1.
    for (auto& [other, later] : positions_) later -= later > index;
    return true;
  }

  void clear() {
    entries_.clear();
    positions_.clear();
  }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  // Callers may change values through this, but not keys: `positions_` would still file the entry
  // under the old one.
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  // Order counts, so {a, b} differs from {b, a}; the name does not.
  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  static QString Describe(const Key& key) {
    if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>) {
      return QString::number(static_cast<qint64>(key));
    } else if constexpr (std::is_convertible_v<Key, QString>) {
      return key;
    } else {
      return "for that key";
    }
  }

  std::vector<value_type> entries_;
  // The index in `entries_` of each key. Both members hold the same keys, so a change to one needs
  // the matching change to the other.
  std::unordered_map<Key, size_t> positions_;
  QString name_;
};

}  // namespace engine
