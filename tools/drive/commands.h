// The driver's commands, which the tests use as well. README.md lists them.
#pragma once

#include <QJsonObject>
#include <QPointF>
#include <QString>
#include <QStringList>

namespace drive {

// Runs one line, such as "tap OnClickNews", and gives its answer: {"ok":true,…} or {"ok":false,"error":"…"}.
QJsonObject Run(const QString& line);

// Where a tap reaches the control NAME or NAME#K. Throws when none does.
QPointF Locate(const QString& target);

// What the command `state` reports.
QString GameStateName();
QStringList StackedPages();
QStringList ShownPages();
QStringList ControlNames();

}  // namespace drive
