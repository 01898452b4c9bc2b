// Plain GET requests. Certificates are checked, and a server that stays silent for the setting "HttpTimeoutMs" is
// given up on.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

class QThread;

namespace engine {

struct HttpResponse {
  bool isNetworkError = false;  // no whole answer: unreachable, untrusted, cut off or timed out
  bool isHttpError = false;     // an answer whose status is not a success
  QString error{};
  QByteArray body{};

  bool failed() const { return isNetworkError || isHttpError; }
};

// Starts when it is made and is abandoned when it is destroyed. A routine waits for it frame by frame:
//   HttpRequest request(url);
//   while (!request.isDone()) co_await NextFrame{};
class HttpRequest {
 public:
  explicit HttpRequest(const QUrl& url);
  ~HttpRequest();

  bool isDone() const { return response_->has_value(); }
  const HttpResponse& response() const { return response_->value(); }

 private:
  std::shared_ptr<std::optional<HttpResponse>> response_;
  std::unique_ptr<QThread> transfer_;
};

}  // namespace engine
