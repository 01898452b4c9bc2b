// The built-in resources: the files of assets/, reached by paths such as "CSV/Item.csv".
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <initializer_list>
#include <optional>

namespace engine {

QString ResourcePath(const QString& path);

// The first of `path` + ending that exists, or an empty address.
QUrl FindResource(const QString& path, std::initializer_list<const char*> endings = {""});

std::optional<QByteArray> ReadResource(const QString& path);
// The bytes at the address of a built-in or bundled asset.
std::optional<QByteArray> ReadAsset(const QUrl& address);

}  // namespace engine
