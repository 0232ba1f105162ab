#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A real HTTP server on 127.0.0.1. A path is matched without its query, and an unknown one is answered with 404.
// It runs by the wall clock, so wait for it with EngineTest::stepUntil.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    // "127.0.0.1:port"
    std::string host() const;
    std::string url(const std::string& path) const { return "http://" + host() + path; }

    void serve(const std::string& path, const std::string& body, int status = 200);
    void redirect(const std::string& path, const std::string& location);
    // Both send half of the body. The first then hangs up, and the second falls silent.
    void cut(const std::string& path, const std::string& body = "half of this");
    void stall(const std::string& path, const std::string& body = "half of this");

    // Path and query of every request so far.
    std::vector<std::string> requests() const;

private:
    struct Answer {
        std::string text;
        bool hangUp = true;
    };

    void setAnswer(const std::string& path, Answer answer);
    Answer answerTo(const std::string& target);
    void acceptClients();

    int listener;
    int port = 0;
    mutable std::mutex lock;
    std::map<std::string, Answer> answers;
    std::vector<std::string> received;
    std::thread thread;
};
