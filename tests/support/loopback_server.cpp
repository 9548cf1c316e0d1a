/*
 * Runs a small HTTP or HTTPS server inside the test process and answers each GET through a
 * function supplied by the test. The constructor binds a free port, starts the listening thread
 * and returns only once the server is running, so Url can be used at once. Request targets are
 * recorded under a mutex, because handlers run on other threads than the test that reads them.
 */
#include "support/loopback_server.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

constexpr char kHost[] = "127.0.0.1";

std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
  // The server's TLS context holds its own references to key and certificate, so both may be
  // released here on return.
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1,
                             0);
  // Issuer and subject are the same name, and the certificate is signed with its own key: a client
  // that verifies certificates refuses it unless told to trust it.
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // Signing comes last because the signature covers the fields set above.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

// The order matters: members are destroyed in reverse, so the thread is joined before the server
// and the list it uses go away.
struct LoopbackServer::State {
  std::unique_ptr<httplib::Server> server;
  std::string origin;
  std::mutex mutex;
  std::vector<std::string> targets;
  std::jthread thread;
};

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> answer, Security security)
    : state_(std::make_unique<State>()) {
  // Clients that honour this variable connect directly even where a proxy is configured. It
  // applies to the whole process.
  setenv("no_proxy", kHost, /*overwrite=*/1);
  const bool secure = security != Security::None;
  state_->server = secure ? MakeSelfSignedServer() : std::make_unique<httplib::Server>();
  httplib::Server& server = *state_->server;
  server.set_keep_alive_max_count(1);  // an idle connection would hold up the destructor
  server.Get(".*", [this, answer](const httplib::Request& request, httplib::Response& response) {
    {
      // The lock ends before `answer` runs, so `answer` may itself call Targets, and a slow one
      // does not hold up other requests.
      const std::lock_guard lock(state_->mutex);
      state_->targets.push_back(request.target);
    }
    const Reply reply = answer({request.target, {request.params.begin(), request.params.end()}});
    response.status = reply.status;
    response.body = reply.body;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
  });
  const int port = server.bind_to_any_port(kHost);
  if (port < 0) throw std::runtime_error("cannot listen on the loopback interface");
  state_->origin = std::string(secure ? "https://" : "http://") + kHost + ":" + std::to_string(port);
  // The port is already bound, so the origin is known before listening starts.
  state_->thread = std::jthread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

// Stopping makes the listening call return; without it the join that follows, when state_ is
// destroyed, would wait forever.
LoopbackServer::~LoopbackServer() { state_->server->stop(); }

std::string LoopbackServer::Url(const std::string& path) const { return state_->origin + path; }

std::vector<std::string> LoopbackServer::Targets() const {
  const std::lock_guard lock(state_->mutex);
  return state_->targets;
}
