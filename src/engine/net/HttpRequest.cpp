/*
 * Runs HTTP transfers through libcurl without blocking the frame. Each request sets up its own
 * easy handle and joins a multi handle that the requests share; NetSystem::poll then moves the
 * transfers on, with `receive` adding to the body and `finish` recording the end. The multi handle
 * lives only while something holds it, and a request makes no progress between polls.
 */
#include "engine/net/HttpRequest.h"

#include "engine/net/NetSystem.h"

#include <curl/curl.h>

#include <algorithm>

namespace engine {
namespace {

// Redirects are held to these too, so none can lead to a local file.
constexpr const char* webProtocols = "http,https";
constexpr long mostRedirects = 8;

// curl keeps pointers to this, so it must not move while the transfer lives. It sits in the
// heap-held Transfer, which is why an HttpRequest itself can move.
struct Response {
    std::vector<std::uint8_t> body;
    std::string error;
    bool done = false;
};

// Shared by the requests that exist.
std::weak_ptr<CURLM> runningTransfers;

std::shared_ptr<CURLM> joinTransfers()
{
    std::shared_ptr<CURLM> transfers = runningTransfers.lock();
    if (!transfers)
        runningTransfers = transfers = {curl_multi_init(), curl_multi_cleanup};
    return transfers;
}

// Called for each piece that arrives; returning anything but `size` makes curl abort the transfer.
std::size_t receive(char* data, std::size_t, std::size_t size, void* response)
{
    std::vector<std::uint8_t>& body = static_cast<Response*>(response)->body;
    body.insert(body.end(), data, data + size);
    return size;
}

// curl writes through an untyped pointer, so `Value` must be exactly what it stores for `what`:
// long for a status, curl_off_t for a length.
template <class Value>
Value infoOf(CURL* handle, CURLINFO what)
{
    Value value{};
    curl_easy_getinfo(handle, what, &value);
    return value;
}

void finish(CURL* handle, CURLcode result)
{
    Response& response = *static_cast<Response*>(infoOf<void*>(handle, CURLINFO_PRIVATE));
    response.done = true;
    // A 404 still counts as CURLE_OK, so the status is looked at separately; the body received is
    // kept either way.
    if (result != CURLE_OK)
        response.error = curl_easy_strerror(result);
    else if (const long status = infoOf<long>(handle, CURLINFO_RESPONSE_CODE); status >= 400)
        response.error = "HTTP status " + std::to_string(status);
}

} // namespace

struct HttpRequest::Transfer {
    Response response;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    std::shared_ptr<CURLM> transfers = joinTransfers();

    // The easy handle must leave the shared one before either is cleaned up, which also cancels an
    // unfinished transfer.
    ~Transfer() { curl_multi_remove_handle(transfers.get(), handle.get()); }
};

HttpRequest::HttpRequest(const std::string& url, float timeoutSeconds) : transfer(std::make_unique<Transfer>())
{
    CURL* handle = transfer->handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, webProtocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, webProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, mostRedirects);
    // Zero would mean no limit to curl, so the shortest is 1 ms.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeoutSeconds * 1000)));
    // Cancelling must not make the frame wait for a slow name look-up.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer->response);
    curl_easy_setopt(handle, CURLOPT_PRIVATE, &transfer->response);
    // A handle that never joined would never finish, so the request is done at once, with an
    // error.
    if (const CURLMcode result = curl_multi_add_handle(transfer->transfers.get(), handle); result != CURLM_OK)
        transfer->response = {.error = curl_multi_strerror(result), .done = true};
}

// Defaulted here, where Transfer is complete. A moved-from request has no transfer, so it may only
// be assigned to or destroyed.
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

bool HttpRequest::isDone() const
{
    return transfer->response.done;
}

float HttpRequest::progress() const
{
    if (isDone())
        return 1;
    // Not above zero while the length is unknown, which keeps progress at 0 until the end; 250 of
    // 1000 bytes gives 0.25.
    const auto expected = infoOf<curl_off_t>(transfer->handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    return expected > 0 ? std::min(1.f, static_cast<float>(bytes().size()) / static_cast<float>(expected)) : 0;
}

const std::string& HttpRequest::error() const
{
    return transfer->response.error;
}

int HttpRequest::status() const
{
    return static_cast<int>(infoOf<long>(transfer->handle.get(), CURLINFO_RESPONSE_CODE));
}

const std::vector<std::uint8_t>& HttpRequest::bytes() const
{
    return transfer->response.body;
}

std::string HttpRequest::text() const
{
    return {bytes().begin(), bytes().end()};
}

void NetSystem::poll()
{
    const std::shared_ptr<CURLM> transfers = runningTransfers.lock();
    if (!transfers)
        return;
    int remaining = 0;
    curl_multi_perform(transfers.get(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(transfers.get(), &remaining))
        if (message->msg == CURLMSG_DONE)
            finish(message->easy_handle, message->data.result);
}

} // namespace engine
