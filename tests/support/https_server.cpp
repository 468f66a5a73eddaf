/*
 * Answers HTTPS requests on the loopback interface with replies that a callback makes from the
 * path. The constructor binds a port, makes a self-signed certificate and only then starts the
 * thread, which takes one connection at a time, reads one request and closes it. Clients verify
 * the server with the certificate file, which stays in the temporary folder until destruction.
 */
#include "support/https_server.h"

#include <csignal>
#include <sstream>

#include <fmt/format.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <unistd.h>

namespace vandrel {

HttpsServer::HttpsServer(std::function<Reply(const std::string&)> serve)
    : serve_(std::move(serve)),
      context_(SSL_CTX_new(TLS_server_method()), SSL_CTX_free),
      socket_(socket(AF_INET, SOCK_STREAM, 0)) {
  // A client that hangs up early would otherwise end the whole process with this signal on the
  // next write.
  std::signal(SIGPIPE, SIG_IGN);
  setenv("no_proxy", "*", true);

  // The port is left at 0, so the system picks a free one, which getsockname reads back below.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* any_address = reinterpret_cast<sockaddr*>(&address);
  if (bind(socket_, any_address, size) || listen(socket_, SOMAXCONN) ||
      getsockname(socket_, any_address, &size)) {
    throw std::runtime_error("cannot listen");
  }
  port_ = ntohs(address.sin_port);
  Certify();
  thread_ = std::thread([this] {
    for (int connection; (connection = accept(socket_, nullptr, nullptr)) >= 0; close(connection)) {
      Serve(connection);
    }
  });
}

HttpsServer::~HttpsServer() {
  // On Linux this makes the blocked accept fail, which ends the loop so that the join returns. The
  // descriptor is closed only then, when the thread no longer uses it.
  shutdown(socket_, SHUT_RDWR);
  thread_.join();
  close(socket_);
  std::filesystem::remove(ca_file_);
}

std::string HttpsServer::Url(const std::string& path, const std::string& host) const {
  return fmt::format("https://{}:{}{}", host, port_, path);
}

void HttpsServer::Certify() {
  const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::shared_ptr<X509> owned(X509_new(), X509_free);
  X509* certificate = owned.get();
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  // Issuer and subject are the same name, so the certificate can serve as the client's CA file.
  X509_set_issuer_name(certificate, name);
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
  X509_set_pubkey(certificate, key.get());
  X509_sign(certificate, key.get(), EVP_sha256());
  SSL_CTX_use_certificate(context_.get(), certificate);
  SSL_CTX_use_PrivateKey(context_.get(), key.get());

  ca_file_ = std::filesystem::temp_directory_path() / fmt::format("vandrel-{}.pem", port_);
  const std::shared_ptr<BIO> file(BIO_new_file(ca_file_.c_str(), "w"), BIO_free);
  PEM_write_bio_X509(file.get(), certificate);
}

void HttpsServer::Serve(int connection) const {
  const std::shared_ptr<SSL> tls(SSL_new(context_.get()), SSL_free);
  SSL_set_fd(tls.get(), connection);
  std::string request(4096, '\0');
  if (SSL_accept(tls.get()) <= 0 || SSL_read(tls.get(), request.data(), request.size()) <= 0)
    return;

  std::string method, path;
  // From "GET /ad/1.json HTTP/1.1" this takes "GET" and "/ad/1.json".
  std::istringstream(request) >> method >> path;
  const Reply reply = serve_(path);
  const std::string bytes = fmt::format(
      "HTTP/1.1 {} -\r\nLocation: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
      reply.Status, reply.Location, reply.Body.size(), reply.Body);
  SSL_write(tls.get(), bytes.data(), bytes.size());
  SSL_shutdown(tls.get());
}

}  // namespace vandrel
