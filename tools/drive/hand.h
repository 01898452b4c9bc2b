// Plays gestures into the window as real pointer and key events, stepping the clock while they last. Points are in
// canvas units.
#pragma once

#include <QPointF>
#include <QString>

namespace drive {

void Press(QPointF point);
void MovePointer(QPointF point);
void Release(QPointF point);

void Hold(QPointF point, double seconds);
void Drag(QPointF from, QPointF to, double seconds);
// Two fingers around `centre` go from `from` to `to` units apart while they turn clockwise by `degrees`.
void Pinch(QPointF centre, double from, double to, double degrees);

// Into the first input field on screen. Throws when there is none.
void Type(const QString& text);
void PressEscape();

}  // namespace drive
