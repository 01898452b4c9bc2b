#include "engine/http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <functional>
#include <utility>

#include "engine/loop.h"
#include "engine/settings.h"

namespace engine {
namespace {

HttpResponse ResponseOf(QNetworkReply& reply) {
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status >= 400) return {.isHttpError = true, .error = "HTTP " + QString::number(status)};
  // Only the time limit cancels a request whose end is still of interest.
  if (reply.error() == QNetworkReply::OperationCanceledError) return {.isNetworkError = true, .error = "Timed out"};
  if (reply.error() != QNetworkReply::NoError) return {.isNetworkError = true, .error = reply.errorString()};
  if (status >= 300) return {.isHttpError = true, .error = "HTTP " + QString::number(status)};
  return {.body = reply.readAll()};
}

// A thread of its own keeps name lookup and the loading of certificates out of the frames.
class Transfer : public QThread {
 public:
  Transfer(QNetworkRequest request, std::shared_ptr<std::optional<HttpResponse>> response)
      : request_(std::move(request)), response_(std::move(response)) {}

 private:
  void run() override {
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(request_);
    connect(reply, &QNetworkReply::finished, reply, [this] { quit(); });
    exec();
    if (reply->isFinished()) PostToMainThread([slot = response_, response = ResponseOf(*reply)] { *slot = response; });
    pending_.Release();
  }

  const QNetworkRequest request_;
  const std::shared_ptr<std::optional<HttpResponse>> response_;
  PendingReply pending_;
};

}  // namespace

HttpRequest::HttpRequest(const QUrl& url) : response_(std::make_shared<std::optional<HttpResponse>>()) {
  QNetworkRequest request(url);
  request.setTransferTimeout(Setting("HttpTimeoutMs").toInt());
  transfer_ = std::make_unique<Transfer>(request, response_);
  transfer_->start();
}

HttpRequest::~HttpRequest() {
  transfer_->quit();
  transfer_->wait();
}

}  // namespace engine
