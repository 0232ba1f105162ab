/*
 * Answers HTTP requests on a thread of its own, one client after another and one request per
 * connection. The test's thread stores ready-made answers by path, and the server's thread looks
 * them up and records what was asked. The lock guards both the answers and the record.
 */
#include "support/LoopbackServer.h"

#include <fmt/core.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

std::string head(int status, std::size_t length, const std::string& moreFields = {})
{
    // Each of moreFields must end with its own line break, since the blank line that closes the
    // head follows directly.
    return fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n", status, length,
                       moreFields);
}

std::string halfAnswer(const std::string& body)
{
    // The head promises the whole body: for "half of this" it says 12 bytes, and 6 are sent.
    return head(200, body.size()) + body.substr(0, body.size() / 2);
}

// Empty when the client hangs up or falls silent first.
std::string readTarget(int client)
{
    const timeval patience{.tv_sec = 5};
    // Without a limit, one silent client would hold up the only thread, and the destructor's join
    // with it.
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string request;
    for (char letter; !request.ends_with("\r\n\r\n"); request += letter)
        if (recv(client, &letter, 1, 0) != 1)
            return {};
    // "GET /a?b=1 HTTP/1.1" gives "/a?b=1", the part between the first two spaces.
    const std::size_t begin = request.find(' ') + 1;
    return request.substr(begin, request.find(' ', begin) - begin);
}

} // namespace

LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM, 0))
{
    // Clients that heed this variable connect directly even where a proxy is set.
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The address leaves the port at 0, so the system picks a free one and getsockname reads it
    // back.
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0)
        throw std::runtime_error("cannot listen on the loopback address");
    port = ntohs(address.sin_port);
    thread = std::thread(&LoopbackServer::acceptClients, this);
}

LoopbackServer::~LoopbackServer()
{
    // This wakes the thread from accept, which then fails and ends the loop. The descriptor is
    // closed only after the join, when the thread no longer uses it.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

std::string LoopbackServer::host() const
{
    return fmt::format("127.0.0.1:{}", port);
}

void LoopbackServer::serve(const std::string& path, const std::string& body, int status)
{
    setAnswer(path, {head(status, body.size()) + body});
}

void LoopbackServer::redirect(const std::string& path, const std::string& location)
{
    setAnswer(path, {head(302, 0, "Location: " + location + "\r\n")});
}

void LoopbackServer::cut(const std::string& path, const std::string& body)
{
    setAnswer(path, {halfAnswer(body)});
}

void LoopbackServer::stall(const std::string& path, const std::string& body)
{
    setAnswer(path, {halfAnswer(body), false});
}

std::vector<std::string> LoopbackServer::requests() const
{
    const std::scoped_lock held(lock);
    return received;
}

void LoopbackServer::setAnswer(const std::string& path, Answer answer)
{
    const std::scoped_lock held(lock);
    answers[path] = std::move(answer);
}

LoopbackServer::Answer LoopbackServer::answerTo(const std::string& target)
{
    if (target.empty())
        return {};
    const std::scoped_lock held(lock);
    received.push_back(target);
    const auto found = answers.find(target.substr(0, target.find('?')));
    return found == answers.end() ? Answer{head(404, 0)} : found->second;
}

void LoopbackServer::acceptClients()
{
    std::vector<int> stalled;
    for (int client; (client = accept(listener, nullptr, nullptr)) >= 0;) {
        const Answer answer = answerTo(readTarget(client));
        // Without the flag, a client that has already hung up could end the whole test process
        // with SIGPIPE.
        send(client, answer.text.data(), answer.text.size(), MSG_NOSIGNAL);
        if (answer.hangUp)
            close(client);
        else
            stalled.push_back(client);
    }
    for (const int client : stalled)
        close(client);
}
