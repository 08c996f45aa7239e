#pragma once
// A stand-in for the update service, for tests only: a TCP server on
// 127.0.0.1 at an ephemeral port, run on its own thread. It answers one
// connection per scripted reply, in order, records what each request sent,
// bounds every wait, and stops by itself when its script is done or when
// nobody connects within a few seconds. A reply marked `held` is sent only
// once the test releases it (or not at all when the client closes first),
// so a test can look at the program while an exchange is known to be
// waiting, without measuring any time.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct LoopbackReply {
    // Trickle: one byte of `bytes` after another, a pause between each,
    // until the client gives up or the bytes run out.
    enum class Mode { Answer, CloseAtOnce, Silent, Trickle };
    Mode mode = Mode::Answer;
    std::string bytes;       // what the service sends before closing
    bool slowReader = false; // reads the request in small sips with pauses
    int delayMs = 0;         // a pause after reading the request, before answering
    bool held = false;       // answers only once Release() lets it (or the client closes)
};

struct LoopbackRequest {
    std::string head;    // "WSP", the kind code and the four length bytes
    std::string payload; // the packed text
    std::chrono::steady_clock::time_point accepted; // when the connection came in
};

class LoopbackUpdateServer {
public:
    explicit LoopbackUpdateServer(std::vector<LoopbackReply> script) : m_script(std::move(script)) {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        if (m_script.size() > 0 && m_script.front().slowReader) {
            int small = 4096;
            setsockopt(m_listener, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        }
        bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        listen(m_listener, 4);
        m_thread = std::thread([this] { Serve(); });
    }
    ~LoopbackUpdateServer() {
        m_thread.join();
        close(m_listener);
    }
    LoopbackUpdateServer(const LoopbackUpdateServer&) = delete;
    LoopbackUpdateServer& operator=(const LoopbackUpdateServer&) = delete;

    std::string Port() const { return std::to_string(m_port); }
    // How many requests have come in so far; does not wait for the server.
    std::size_t Received() const { return m_received.load(); }
    // Lets the next held reply go.
    void Release() {
        {
            std::lock_guard<std::mutex> lock(m_heldMutex);
            ++m_releases;
        }
        m_heldChanged.notify_all();
    }
    // Waits for the server to finish, then gives what it received.
    std::vector<LoopbackRequest> Requests() {
        if (m_thread.joinable())
            m_thread.join();
        m_thread = std::thread([] {});
        return m_requests;
    }

private:
    static constexpr int kWaitMs = 3000;
    static constexpr int kTrickleMs = 100;
    static constexpr int kHeldGuardMs = 60000; // a hang guard only

    // Until the test releases the reply; false when the client closed first
    // or the hang guard ran out.
    bool WaitForRelease(int client) {
        const auto guard = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHeldGuardMs);
        std::unique_lock<std::mutex> lock(m_heldMutex);
        while (m_releases <= m_heldAnswered) {
            if (std::chrono::steady_clock::now() > guard)
                return false;
            m_heldChanged.wait_for(lock, std::chrono::milliseconds(20));
            pollfd entry{client, POLLIN, 0};
            char byte;
            if (poll(&entry, 1, 0) > 0 && recv(client, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0)
                return false; // the client gave up
        }
        ++m_heldAnswered;
        return true;
    }

    static bool Ready(int socketId, short events) {
        pollfd entry{socketId, events, 0};
        return poll(&entry, 1, kWaitMs) > 0;
    }

    static bool ReadExactly(int socketId, std::string& into, std::size_t count, bool slow) {
        char block[4096];
        while (count > 0) {
            if (!Ready(socketId, POLLIN))
                return false;
            const ssize_t got = recv(socketId, block, std::min(count, slow ? std::size_t{512} : sizeof block), 0);
            if (got <= 0)
                return false;
            into.append(block, static_cast<std::size_t>(got));
            count -= static_cast<std::size_t>(got);
            if (slow)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    void Serve() {
        for (const LoopbackReply& reply : m_script) {
            if (!Ready(m_listener, POLLIN))
                return;
            const int client = accept(m_listener, nullptr, nullptr);
            if (client < 0)
                return;
            if (reply.mode != LoopbackReply::Mode::CloseAtOnce) {
                LoopbackRequest request;
                request.accepted = std::chrono::steady_clock::now();
                if (ReadExactly(client, request.head, 10, reply.slowReader)) {
                    const auto* b = reinterpret_cast<const unsigned char*>(request.head.data()) + 6;
                    const std::uint32_t length = b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t{b[3]} << 24;
                    ReadExactly(client, request.payload, length, reply.slowReader);
                }
                m_requests.push_back(request);
                ++m_received;
                if (reply.held && !WaitForRelease(client)) {
                    close(client);
                    continue;
                }
                if (reply.delayMs > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
                if (reply.mode == LoopbackReply::Mode::Trickle) {
                    for (char byte : reply.bytes) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(kTrickleMs));
                        if (!Ready(client, POLLOUT) || send(client, &byte, 1, MSG_NOSIGNAL) != 1)
                            break;
                    }
                } else if (reply.mode == LoopbackReply::Mode::Silent) {
                    // Says nothing until the client gives up and closes.
                    char sink[64];
                    while (Ready(client, POLLIN) && recv(client, sink, sizeof sink, 0) > 0) {
                    }
                } else {
                    std::size_t sent = 0;
                    while (sent < reply.bytes.size() && Ready(client, POLLOUT)) {
                        const ssize_t n = send(client, reply.bytes.data() + sent, reply.bytes.size() - sent,
                                               MSG_NOSIGNAL);
                        if (n <= 0)
                            break;
                        sent += static_cast<std::size_t>(n);
                    }
                }
            }
            close(client);
        }
    }

    std::vector<LoopbackReply> m_script;
    std::vector<LoopbackRequest> m_requests;
    std::atomic<std::size_t> m_received{0};
    std::mutex m_heldMutex;
    std::condition_variable m_heldChanged;
    int m_releases = 0;
    int m_heldAnswered = 0;
    int m_listener = -1;
    int m_port = 0;
    std::thread m_thread;
};

// A port on 127.0.0.1 that is bound but never listened on, held for the
// life of the object: a connection there is refused at once.
class RefusingLoopbackPort {
public:
    RefusingLoopbackPort() {
        m_socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~RefusingLoopbackPort() { close(m_socket); }
    RefusingLoopbackPort(const RefusingLoopbackPort&) = delete;
    RefusingLoopbackPort& operator=(const RefusingLoopbackPort&) = delete;

    std::string Port() const { return std::to_string(m_port); }

private:
    int m_socket = -1;
    int m_port = 0;
};
