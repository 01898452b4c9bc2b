// Writing a file so that it is either wholly the new one or wholly the old one.
#pragma once

#include <QByteArray>
#include <QString>

namespace engine {

// False when the file could not be written; an earlier one is then untouched, and `error` is told why.
[[nodiscard]] bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

}  // namespace engine
