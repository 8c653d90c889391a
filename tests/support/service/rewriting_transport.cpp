/*
 * Forwards calls to the real network and, for the JSON answers a subclass wants, decodes the body,
 * lets the subclass edit it and sends it on as plain JSON. Byte downloads pass through untouched.
 */
#include "support/service/rewriting_transport.h"

#include "server/answer_encoder.h"
#include "tamsel/service/base_crypto.h"
#include "tamsel/service/gzipper.h"
#include "tamsel/util/bytes.h"

namespace Velkor::Quillo::Service {

using namespace Tamsel::Service;

namespace {

struct Cipher : BaseCrypto {
    explicit Cipher(const std::string& key) : BaseCrypto(Guid::Parse(key)) {}
};

}  // namespace

Task<HttpResponse<Body>> RewritingTransport::PostJson(UriCode uriCode, HttpData data, ProgressSink progress) {
    auto response = co_await Network_->PostJson(uriCode, std::move(data), progress);
    // An answer without a body goes back here, before Plain would dereference it.
    if (!response.Data || !Wants(uriCode.Code)) co_return response;
    Server::Json answer = Server::Json::parse(Plain(response));
    if (!Rewrite(uriCode.Code, answer)) co_return response;
    // The header marks an encoded body; left in place, it would announce a plain one as encrypted.
    response.Headers.Remove(Server::AnswerEncoder::HeaderName);
    response.Data = Server::Dump(answer);
    co_return response;
}

Task<HttpResponse<Body>> RewritingTransport::GetBytes(UriCode uriCode, ProgressSink progress) {
    return Network_->GetBytes(uriCode, progress);
}

std::string RewritingTransport::Plain(const HttpResponse<Body>& response) const {
    std::string bytes = *response.Data;
    if (response.Headers.Find(Server::AnswerEncoder::HeaderName)) {
        // Decryption comes first, because the zipped data lies inside the encrypted bytes.
        bytes = GZipper::UnZip(Cipher(Bench_.Utils.TamselSettings->CipherKey).Decrypt(bytes));
    }
    return Tamsel::Util::ByteExtension::ToText(bytes);
}

}  // namespace Velkor::Quillo::Service
