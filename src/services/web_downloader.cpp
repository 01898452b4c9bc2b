/*
 * Fetches a small text over HTTP in a routine that checks the request once a frame.
 */
#include "services/web_downloader.h"

#include "engine/callback.h"
#include "engine/http.h"
#include "engine/log.h"

namespace services {

engine::Routine WebDownloader::RetrieveVersion(QString url, std::function<void(bool, const QString&)> callback) {
  const engine::HttpRequest request(url);
  while (!request.isDone()) co_await engine::NextFrame{};
  const engine::HttpResponse& response = request.response();
  if (response.failed()) engine::LogInfo("Web downloader fail to get app version : " + response.error);
  // Runs on failure too, with false, so the caller need not watch for silence.
  engine::Call(callback, !response.failed(), QString::fromUtf8(response.body));
}

}  // namespace services
