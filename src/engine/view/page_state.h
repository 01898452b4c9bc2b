// How an item class shows its state to its template, and makes itself known to templates.
#pragma once

#include <QAbstractListModel>
#include <QProperty>
#include <QQmlEngine>
#include <concepts>
#include <vector>

#include "engine/log.h"

// A property with an optional first value: assign it and the template follows. One that the template's own
// declaration sets must start with a small letter.
#define PAGE_STATE(Type, Name, ...)                                           \
  Q_PROPERTY(Type Name READ get_##Name WRITE set_##Name BINDABLE bind_##Name) \
 public:                                                                      \
  QProperty<Type> Name{view::FirstValue<Type>(__VA_ARGS__)};                  \
  Type get_##Name() const { return Name.value(); }                            \
  void set_##Name(Type value) { Name = std::move(value); }                    \
  QBindable<Type> bind_##Name() { return QBindable<Type>(&Name); }

// A list of Q_GADGET values for a Repeater or ListView, whose delegate sees one as `entry`.
#define PAGE_LIST(Type, Name)                                    \
  Q_PROPERTY(view::ListModelBase* Name READ get_##Name CONSTANT) \
 public:                                                         \
  view::ListModel<Type> Name;                                    \
  view::ListModelBase* get_##Name() { return &Name; }

// A field of a Q_GADGET value.
#define VALUE_FIELD(Type, Name)              \
  Q_PROPERTY(Type Name MEMBER Name CONSTANT) \
 public:                                     \
  Type Name{};

// In the class's source file and namespace: lets templates that `import Glimmercast` use the class by its name.
#define TEMPLATE_TYPE(Class) static const view::Registration<Class> kRegistered##Class(#Class)

namespace view {

template <class T>
T FirstValue(T value = {}) {
  return value;
}

class ListModelBase : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

 public:
  QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "entry"}}; }
  Q_SIGNAL void countChanged();
};

template <class T>
class ListModel : public ListModelBase {
 public:
  // Keeps the delegates that are still needed, so a refresh neither flickers nor moves the scroll position.
  void Assign(std::vector<T> entries) {
    const int count = static_cast<int>(entries.size());
    if (count < size()) Remove(count, size() - count);
    const int kept = size();
    for (int i = 0; i < kept; ++i) Set(i, std::move(entries[i]));
    if (count == kept) return;
    beginInsertRows({}, kept, count - 1);
    entries_.insert(entries_.end(), std::move_iterator(entries.begin() + kept), std::move_iterator(entries.end()));
    endInsertRows();
    countChanged();
  }

  void Set(int row, T entry) {
    if constexpr (std::equality_comparable<T>) {
      if (entries_.at(row) == entry) return;
    }
    entries_.at(row) = std::move(entry);
    dataChanged(index(row), index(row));
  }

  void Insert(int row, T entry) {
    beginInsertRows({}, row, row);
    entries_.insert(entries_.begin() + row, std::move(entry));
    endInsertRows();
    countChanged();
  }

  void Remove(int row, int count = 1) {
    beginRemoveRows({}, row, row + count - 1);
    entries_.erase(entries_.begin() + row, entries_.begin() + row + count);
    endRemoveRows();
    countChanged();
  }

  void Append(T entry) { Insert(size(), std::move(entry)); }
  void Clear() { Assign({}); }

  int size() const { return static_cast<int>(entries_.size()); }
  const T& at(int row) const { return entries_.at(row); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  int rowCount(const QModelIndex& = {}) const override { return size(); }
  QVariant data(const QModelIndex& at, int) const override { return QVariant::fromValue(entries_[at.row()]); }

 private:
  std::vector<T> entries_;
};

// Every call from a template passes through here, so a fault in an operation ends that call and nothing more.
template <class T>
class Fenced : public T {
 public:
  int qt_metacall(QMetaObject::Call call, int id, void** arguments) override {
    int rest = -1;
    engine::Guarded([&] { rest = T::qt_metacall(call, id, arguments); });
    return rest;
  }
};

// Types are collected while the program loads, and registered with the first window.
std::vector<std::function<void()>>& PendingRegistrations();

template <class T>
struct Registration {
  explicit Registration(const char* name) {
    PendingRegistrations().push_back([name] { qmlRegisterType<Fenced<T>>("Glimmercast", 1, 0, name); });
  }
};

}  // namespace view
