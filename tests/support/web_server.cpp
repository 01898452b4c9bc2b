/*
 * Answers a request with a file from the public folder, or with the fault set for its name. The
 * socket work runs on the server's own thread, so the port is handed to the constructor through a
 * promise, and a mutex guards the faults and the request list, which the test uses from outside.
 */
#include "support/web_server.h"

#include <QFileInfo>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <memory>

#include "engine/log.h"
#include "support/files.h"

namespace test {
namespace {

void MakeCertificate(const QTemporaryDir& folder) {
  QProcess openssl;
  openssl.setWorkingDirectory(folder.path());
  openssl.startCommand(
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=127.0.0.1 "
      "-addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out certificate.pem");
  if (!openssl.waitForFinished() || openssl.exitCode() != 0) throw engine::Error("openssl made no certificate");
}

std::unique_ptr<QTcpServer> SecureServer(const QTemporaryDir& folder) {
  QSslConfiguration configuration;
  configuration.setLocalCertificate(QSslCertificate(ReadFile(folder.filePath("certificate.pem"))));
  configuration.setPrivateKey(QSslKey(ReadFile(folder.filePath("key.pem")), QSsl::Ec));
  configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
  auto server = std::make_unique<QSslServer>();
  server->setSslConfiguration(configuration);
  return server;
}

}  // namespace

WebServer::WebServer(Scheme scheme) : scheme_(scheme) {
  // The new thread reads these files when it sets up the server, so they must exist before
  // `start`.
  if (scheme == Scheme::SelfSignedHttps) MakeCertificate(folder_);
  std::future<quint16> port = port_.get_future();
  start();
  // `port.get()` blocks until `run` is listening, so the address is complete when the constructor
  // returns.
  root_ = QString("%1://127.0.0.1:%2/").arg(scheme == Scheme::Http ? "http" : "https").arg(port.get());
  OverrideSetting("WebRoot", root_);
}

// `run` uses the members, so the thread has to end before they are destroyed.
WebServer::~WebServer() {
  quit();
  wait();
}

void WebServer::Put(const QString& path, const QByteArray& content) const { WriteFile(folder() + '/' + path, content); }

void WebServer::SetFault(const QString& fileName, Fault fault) {
  const std::lock_guard lock(mutex_);
  faults_[fileName] = fault;
}

QStringList WebServer::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void WebServer::run() {
  const auto server = scheme_ == Scheme::Http ? std::make_unique<QTcpServer>() : SecureServer(folder_);
  // The server is the context object, so the lambda runs on this thread; the WebServer object
  // itself belongs to the thread that made it.
  connect(server.get(), &QTcpServer::pendingConnectionAvailable, server.get(), [&] {
    QTcpSocket* socket = server->nextPendingConnection();
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
      // A request may arrive in pieces; `peek` leaves them in the socket until the blank line that
      // ends the header is there.
      if (!socket->peek(socket->bytesAvailable()).endsWith("\r\n\r\n")) return;
      // `GET /a/b.svg HTTP/1.1` gives `a/b.svg`.
      Answer(*socket, QString::fromUtf8(socket->readAll()).section(' ', 1, 1).mid(1));
    });
  });
  server->listen(QHostAddress::LocalHost);
  port_.set_value(server->serverPort());
  exec();
}

void WebServer::Answer(QTcpSocket& socket, const QString& path) {
  const std::lock_guard lock(mutex_);
  requests_ << path;
  const QFileInfo file(folder() + '/' + path);
  const Fault fault = faults_.value(file.fileName(), Fault::None);
  // The request is on the list, but the socket stays open without a reply, so the client runs into
  // its own timeout.
  if (fault == Fault::Silent) return;

  const bool found = file.isFile() && fault != Fault::NotFound;
  const QByteArray body = found ? ReadFile(file.filePath()) : "There is no such file.";
  socket.write(found ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found");
  socket.write("\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n");
  // For a body of 9 bytes the header promises 9, and 4 are sent before the connection closes.
  socket.write(fault == Fault::CutOff ? body.first(body.size() / 2) : body);
  socket.disconnectFromHost();
}

}  // namespace test
