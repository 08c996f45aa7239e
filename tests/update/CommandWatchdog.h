#pragma once
// A hang guard for tests of the update service's exchanges: it watches one
// configuration, and when the command run with it outlives `bound` it sets the
// configuration's cancel flag, which ends every wait on the network within a
// tenth of a second. The test then fails on Fired(): the guard had to end the
// command. Nothing measures how long a command took; a command that ends by
// itself within the bound passes however slowly the machine ran it.

#include "update/UpdateServiceConfig.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class CommandWatchdog {
public:
    CommandWatchdog(UpdateServiceConfig& config, std::chrono::milliseconds bound)
        : m_cancel(std::make_shared<std::atomic<bool>>(false)) {
        config.cancelled = m_cancel;
        m_thread = std::thread([this, bound] {
            std::unique_lock lock(m_mutex);
            if (!m_stop.wait_for(lock, bound, [this] { return m_done; })) {
                m_fired = true;
                m_cancel->store(true);
            }
        });
    }
    ~CommandWatchdog() { Stop(); }
    CommandWatchdog(const CommandWatchdog&) = delete;
    CommandWatchdog& operator=(const CommandWatchdog&) = delete;

    // Call when the command returned; true when the guard had to end it.
    bool Fired() {
        Stop();
        return m_fired;
    }

private:
    void Stop() {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_stop.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    std::shared_ptr<std::atomic<bool>> m_cancel;
    std::mutex m_mutex;
    std::condition_variable m_stop;
    bool m_done = false;
    bool m_fired = false; // written by the guard's thread before it ends, read after the join
    std::thread m_thread;
};
