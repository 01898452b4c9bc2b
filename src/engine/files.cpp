#include "engine/files.h"

#include <QSaveFile>

namespace engine {

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
  QSaveFile file(path);
  // `commit` overlooks an error in writing out its buffer, and would put a cut file in place of the good one.
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit())
    return true;
  if (error) *error = file.errorString();
  return false;
}

}  // namespace engine
