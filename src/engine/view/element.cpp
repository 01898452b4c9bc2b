#include "engine/view/element.h"

#include <QQmlComponent>

#include "engine/view/window.h"

namespace view {

TEMPLATE_TYPE(Element);

Element::Element() { Component::SetActive(false); }

void Element::SetBool(const QString& name, bool value) {
  if (flags_.contains(name) == value) return;
  if (value) {
    flags_.insert(name);
  } else {
    flags_.remove(name);
  }
  flagChanged(name, value);
}

void Element::componentComplete() {
  QQuickItem::componentComplete();
  FollowVisibility();
}

void Element::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemVisibleHasChanged || change == ItemSceneChange) FollowVisibility();
}

// An item outside the window is being built or taken apart, and its hooks could reach a page that is half gone.
void Element::FollowVisibility() {
  if (window() && isComponentComplete()) Component::SetActive(isVisible());
}

QQuickItem* InstantiateItem(const QUrl& source, QQuickItem* parent, const QVariantMap& properties) {
  QQmlComponent& component = Window::Get().Template(source);
  QObject* object = component.beginCreate(component.engine()->rootContext());
  auto* item = qobject_cast<QQuickItem*>(object);
  if (item) {
    // Qt 6.4 builds a template's meta-object on demand, and without it the first binding fails to follow page state.
    item->metaObject();
    component.setInitialProperties(item, properties);
    item->setParent(parent);
    item->setParentItem(parent);
  }
  if (object) component.completeCreate();
  if (item) return item;
  delete object;
  throw engine::Error("The template " + source.fileName() + " gives no item. " + component.errorString());
}

}  // namespace view

#include "moc_element.cpp"
