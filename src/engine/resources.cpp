/*
 * Turns resource paths into files of the assets folder beside the program's own folder, and reads
 * them whole.
 */
#include "engine/resources.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace engine {

QString ResourcePath(const QString& path) {
  // Resolved once, on the first call, so the QCoreApplication must exist by then.
  static const QString root = QFileInfo(QCoreApplication::applicationDirPath() + "/../assets").canonicalFilePath();
  return root + '/' + path;
}

QUrl FindResource(const QString& path, std::initializer_list<const char*> endings) {
  for (const char* ending : endings) {
    const QString file = ResourcePath(path + ending);
    if (QFileInfo(file).isFile()) return QUrl::fromLocalFile(file);
  }
  return {};
}

std::optional<QByteArray> ReadResource(const QString& path) {
  return ReadAsset(QUrl::fromLocalFile(ResourcePath(path)));
}

std::optional<QByteArray> ReadAsset(const QUrl& address) {
  // Qt opens bundled files by a leading colon: `qrc:/a.png` becomes `:/a.png`.
  QFile file(address.isLocalFile() ? address.toLocalFile() : ':' + address.path());
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

}  // namespace engine
