/*
 * Turns each asset folder into a Qt binary resource with rcc, signs it and writes it out. The
 * steps are kept repeatable, because the manifest number is derived from the bytes of the signed
 * bundle.
 */
#include "pack/packer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include "engine/bundles.h"
#include "engine/files.h"
#include "engine/log.h"
#include "services/bundle_manifest.h"

namespace pack {
namespace {

// Both parts are escaped because they go into XML, where a file name with an ampersand would break
// the list.
QString FileEntry(const QString& alias, const QString& path) {
  return "<file alias=\"" + alias.toHtmlEscaped() + "\">" + path.toHtmlEscaped() + "</file>";
}

QByteArray CompileResources(const QDir& folder) {
  const QTemporaryDir scratch;
  WriteFile(scratch.filePath("empty"), {});
  QStringList entries{FileEntry(".bundle", scratch.filePath("empty"))};  // a resource file cannot be empty
  for (QDirIterator file(folder.absolutePath(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
    const QString path = file.next();
    entries << FileEntry(folder.relativeFilePath(path), path);
  }
  // Directory order depends on the file system; sorting makes equal folders give equal lists.
  entries.sort();
  const QString list = scratch.filePath("bundle.qrc");
  WriteFile(list, QString("<RCC><qresource>" + entries.join('\n') + "</qresource></RCC>").toUtf8());

  // The first format holds no file dates, and every build of Qt can read zlib.
  QProcess rcc;
  rcc.start(RCC_PROGRAM, {"--binary", "--format-version", "1", "--compress-algo", "zlib", list});
  // Waits without a time limit, as a large folder may take long.
  if (!rcc.waitForFinished(-1) || rcc.exitStatus() != QProcess::NormalExit || rcc.exitCode() != 0) {
    throw engine::Error("rcc failed on " + folder.path() + ": " + QString::fromLocal8Bit(rcc.readAllStandardError()));
  }
  return rcc.readAllStandardOutput();
}

qint64 ChecksumOf(const QByteArray& bundle) {
  // The first four bytes of the hash as one number: 01 02 03 04 gives 16909060. The wider return
  // type keeps large values from turning negative.
  return qFromBigEndian<quint32>(QCryptographicHash::hash(bundle, QCryptographicHash::Sha256).constData());
}

}  // namespace

QByteArray PackBundle(const QString& name, const QString& folder, const QString& secretKey) {
  return engine::SignBundle(name, CompileResources(folder), secretKey);
}

void PackAll(const QString& source, const QString& output, const QString& secretKey) {
  // A missing subfolder merely gives a bundle without assets, so a mistyped source would otherwise
  // pass unnoticed.
  if (!QDir(source).exists()) throw engine::Error("There is no folder " + source);
  QJsonObject manifest;
  for (const auto& [name, key] : services::BundleManifest::kEntries) {
    const QByteArray bundle = PackBundle(name, source + '/' + name, secretKey);
    WriteFile(output + '/' + name, bundle);
    manifest[QLatin1String(key)] = ChecksumOf(bundle);
  }
  // Written last, so a failure in any bundle leaves the earlier manifest as it was.
  WriteFile(output + '/' + services::kManifestFile, QJsonDocument(manifest).toJson());
}

void WriteFile(const QString& path, const QByteArray& content) {
  QDir().mkpath(QFileInfo(path).path());
  if (!engine::WriteFileAtomically(path, content)) throw engine::Error("Cannot write " + path);
}

}  // namespace pack
