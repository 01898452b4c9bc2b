/*
 * Runs the HTTP client against a test WebServer that can be told to fail in set ways. Get makes a
 * request, runs a frame and returns the response, so an outcome is judged by its error flags,
 * error text and body.
 */
#include "engine/http.h"

#include "support/engine_test.h"
#include "support/files.h"
#include "support/web_server.h"

namespace {

using test::WebServer;

class HttpTest : public test::EngineTest {
 protected:
  static engine::HttpResponse Get(const QString& url) {
    const engine::HttpRequest request(url);
    engine::RunFrames(1);
    return request.response();
  }
};

TEST_F(HttpTest, NetworkAndProtocolErrorsAreToldApartAndYieldNoBody) {
  WebServer server;
  // The length is given because the content holds a zero byte, where a plain C string would end.
  const QByteArray content("all \0 bytes", 11);
  server.Put("file", content);
  EXPECT_EQ(Get(server.root() + "file").body, content);

  test::OverrideSetting("HttpTimeoutMs", "1000");
  for (const auto fault : {WebServer::Fault::NotFound, WebServer::Fault::CutOff, WebServer::Fault::Silent}) {
    SCOPED_TRACE(static_cast<int>(fault));
    server.SetFault("file", fault);
    const engine::HttpResponse response = Get(server.root() + "file");
    EXPECT_EQ(response.isHttpError, fault == WebServer::Fault::NotFound);
    EXPECT_NE(response.isNetworkError, response.isHttpError);
    EXPECT_FALSE(response.error.isEmpty());
    EXPECT_TRUE(response.body.isEmpty());
  }
  EXPECT_TRUE(Get("not an address").isNetworkError);
}

TEST_F(HttpTest, AServerWithAnUntrustedCertificateIsNeverAsked) {
  WebServer server(WebServer::Scheme::SelfSignedHttps);
  server.Put("file", "content");
  const engine::HttpResponse response = Get(server.root() + "file");
  EXPECT_TRUE(response.isNetworkError);
  EXPECT_THAT(response.error.toStdString(), testing::HasSubstr("self-signed"));
  EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(HttpTest, AnAbandonedRequestHoldsNothingUp) {
  WebServer server;
  server.SetFault("file", WebServer::Fault::Silent);
  test::OverrideSetting("HttpTimeoutMs", "100000000");
  { const engine::HttpRequest atOnce(server.root() + "other"); }
  {
    // The loop waits until the server has the request, so that it is dropped midway. Should the
    // frame below still wait for it, the timeout would hold the test for over a day.
    const engine::HttpRequest underWay(server.root() + "file");
    while (!server.requests().contains("file")) QThread::msleep(1);
    EXPECT_FALSE(underWay.isDone());
  }
  engine::RunFrames(1);
}

}  // namespace
