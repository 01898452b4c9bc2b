// An item on screen that is also a component: active exactly while it is visible, with steps, routines and an
// animator. Its template answers the animator's triggers and flags with `Clip`s.
#pragma once

#include <QQuickItem>
#include <QSet>
#include <QUrl>

#include "engine/component.h"
#include "engine/view/page_state.h"

namespace view {

class Element : public QQuickItem, public engine::Component {
  Q_OBJECT

 public:
  Element();

  void SetActive(bool active) override { setVisible(active); }

  Q_INVOKABLE void SetTrigger(const QString& name) { triggered(name); }
  Q_INVOKABLE void SetBool(const QString& name, bool value);
  Q_SIGNAL void triggered(const QString& name);
  Q_SIGNAL void flagChanged(const QString& name, bool value);

  // The end hook of a clip: destroys the element at the end of the frame.
  Q_INVOKABLE void OnEnterDestroy() { Destroy(); }

 protected:
  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  void FollowVisibility();

  QSet<QString> flags_;
};

// Makes a copy of a template under `parent`, which owns it. `properties` are set before the template's bindings
// first run. Throws when the template is missing or broken.
QQuickItem* InstantiateItem(const QUrl& source, QQuickItem* parent, const QVariantMap& properties = {});

template <class T = QQuickItem>
T* Instantiate(const QUrl& source, QQuickItem* parent, const QVariantMap& properties = {}) {
  QQuickItem* item = InstantiateItem(source, parent, properties);
  if (T* typed = dynamic_cast<T*>(item)) return typed;
  delete item;
  throw engine::Error(source.fileName() + " is not a " + T::staticMetaObject.className());
}

}  // namespace view
