// A real web server on loopback that serves a temporary folder from a thread of its own. Making one points the
// running game's "WebRoot" at it.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <future>
#include <mutex>

class QTcpSocket;

namespace test {

class WebServer : private QThread {
 public:
  enum class Scheme { Http, SelfSignedHttps };
  // A test with a silent server shortens the setting "HttpTimeoutMs", which is real time.
  enum class Fault { None, NotFound, CutOff, Silent };

  explicit WebServer(Scheme scheme = Scheme::Http);
  ~WebServer() override;

  // Ends in "/".
  const QString& root() const { return root_; }
  QString folder() const { return folder_.filePath("public"); }

  void Put(const QString& path, const QByteArray& content) const;
  // For every request of a file with that name, in whatever folder.
  void SetFault(const QString& fileName, Fault fault);
  // The paths asked for so far, without their leading "/".
  QStringList requests() const;

 private:
  void run() override;
  void Answer(QTcpSocket& socket, const QString& path);

  const Scheme scheme_;
  QTemporaryDir folder_;
  std::promise<quint16> port_;
  QString root_;
  mutable std::mutex mutex_;
  QMap<QString, Fault> faults_;
  QStringList requests_;
};

}  // namespace test
