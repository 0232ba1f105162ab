#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// An HTTP or HTTPS GET that moves on once a frame. Destroying it cancels it.
class HttpRequest {
public:
    explicit HttpRequest(const std::string& url, float timeoutSeconds = 30);
    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    bool isDone() const;
    // 0..1
    float progress() const;
    // Empty unless it failed; a status of 400 or more is a failure.
    const std::string& error() const;
    int status() const;
    const std::vector<std::uint8_t>& bytes() const;
    std::string text() const;

private:
    struct Transfer;

    std::unique_ptr<Transfer> transfer;
};

} // namespace engine
